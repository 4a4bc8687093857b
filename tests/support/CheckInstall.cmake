# Installs the build into PREFIX and checks what a desktop and the program itself need of the layout.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

function(expect_file path)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

expect_file("${PROGRAMDIR}/kalno")
expect_file("${PROGRAMDIR}/libKalno10CE.so")
expect_file("${DATADIR}/steel_shapes.csb")
expect_file("${DATADIR}/examples/ElasticShaftSoftClayOverApiSand.kn10d")
expect_file("${SHAREDIR}/applications/kalno.desktop")
expect_file("${SHAREDIR}/mime/packages/kalno.xml")
expect_file("${SHAREDIR}/metainfo/example.kalno.kalno.metainfo.xml")
expect_file("${SHAREDIR}/icons/hicolor/scalable/apps/kalno.svg")
expect_file("${SHAREDIR}/icons/hicolor/scalable/mimetypes/application-x-kalno-input.svg")
expect_file("${SHAREDIR}/man/man1/kalno.1.gz")
expect_file("${SHAREDIR}/doc/kalno/changelog.gz")
expect_file("${SHAREDIR}/doc/kalno/copyright")

# The engine is private to the program: outside the folders the dynamic linker searches, whose libraries
# a package must register with ldconfig.
string(REGEX MATCH "^(usr/)?lib(32|64)?/" linker_path "${PROGRAMDIR}/")
if(linker_path)
  message(FATAL_ERROR "the engine library is installed under ${PROGRAMDIR}, on the linker's path")
endif()

# The copyright file is in the machine-readable format, and the manual page reads without warnings.
file(READ "${PREFIX}/${SHAREDIR}/doc/kalno/copyright" copyright)
if(NOT copyright MATCHES "^Format: https://www[.]debian[.]org/doc/packaging-manuals/copyright-format/1[.]0/\n"
   OR NOT copyright MATCHES "\nFiles: [*]\n" OR NOT copyright MATCHES "\nLicense: ")
  message(FATAL_ERROR "the copyright file is not in the machine-readable format")
endif()
find_program(man_program man)
if(man_program)
  execute_process(COMMAND "${man_program}" --warnings -l -Tutf8 "${PREFIX}/${SHAREDIR}/man/man1/kalno.1.gz"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "the manual page does not read cleanly: ${warnings}")
  endif()
endif()

# The command is a relative link to the program, so that the engine stands beside the program it runs.
if(NOT IS_SYMLINK "${PREFIX}/${BINDIR}/kalno")
  message(FATAL_ERROR "${BINDIR}/kalno is not a link")
endif()
file(REAL_PATH "${PREFIX}/${BINDIR}/kalno" target)
file(REAL_PATH "${PREFIX}/${PROGRAMDIR}/kalno" program)
if(NOT target STREQUAL program)
  message(FATAL_ERROR "${BINDIR}/kalno points to ${target}, not ${program}")
endif()

file(READ "${PREFIX}/${SHAREDIR}/applications/kalno.desktop" desktop)
file(READ "${PREFIX}/${SHAREDIR}/mime/packages/kalno.xml" mime)
if(NOT desktop MATCHES "MimeType=application/x-kalno-input;" OR NOT mime MATCHES "type=\"application/x-kalno-input\""
   OR NOT mime MATCHES "pattern=\"\\*\\.kn10d\"")
  message(FATAL_ERROR "the desktop entry and the file type do not name each other")
endif()
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND "${validate}" "${PREFIX}/${SHAREDIR}/applications/kalno.desktop" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refused the desktop entry")
  endif()
endif()
# The software centres' description names the desktop entry and the file type, and passes the validator.
file(READ "${PREFIX}/${SHAREDIR}/metainfo/example.kalno.kalno.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">kalno.desktop</launchable>"
   OR NOT metainfo MATCHES "<mediatype>application/x-kalno-input</mediatype>")
  message(FATAL_ERROR "the metainfo file does not name the desktop entry and the file type")
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND "${appstreamcli}" validate --no-net "${PREFIX}/${SHAREDIR}/metainfo/example.kalno.kalno.metainfo.xml"
                  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli refused the metainfo file: ${report}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
