# Checks that each of FILES (separated by ";") carries Debian's hardening: a stack protector, the checked
# forms of the C library's functions, read-only relocations bound at start, and a position-independent
# executable. hardening-check gives the same verdict where it is installed.
find_program(readelf readelf REQUIRED)

# Adds `what` to the list of what is missing when the readelf output does not match `pattern`.
function(require pattern what)
  if(NOT elf MATCHES "${pattern}")
    list(APPEND missing "${what}")
    set(missing "${missing}" PARENT_SCOPE)
  endif()
endfunction()

foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  execute_process(COMMAND "${readelf}" -hlW --dynamic --dyn-syms "${file}" OUTPUT_VARIABLE elf RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${file}")
  endif()
  set(missing)
  require("__stack_chk_fail@" "stack protector")
  require("__[a-z0-9]+_chk@" "fortified functions")
  require("GNU_RELRO" "read-only relocations")
  require("\\(FLAGS\\)[^\n]*BIND_NOW" "immediate binding")
  if(NOT name MATCHES "\\.so$")
    require("Type: +DYN" "position-independent executable")
  endif()
  if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "${name} lacks: ${missing}")
  endif()
endforeach()

# The toolchain's start files of Debian 12 carry no control-flow protection notes, so no program built
# there has them; the other checks must pass.
find_program(hardening_check hardening-check)
if(hardening_check)
  execute_process(COMMAND "${hardening_check}" --nocfprotection ${FILES} OUTPUT_VARIABLE report RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "hardening-check: ${report}")
  endif()
endif()
