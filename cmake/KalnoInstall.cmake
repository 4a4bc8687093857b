# Installation: the program and its engine in their own folder with a link on the command path, the shipped
# data, the desktop entry, the software centres' description, the file type and the icons. CPack builds a Debian package from the same rules.

install(TARGETS kalno Kalno10CE
        RUNTIME DESTINATION ${KALNO_INSTALL_PROGRAMDIR}
        LIBRARY DESTINATION ${KALNO_INSTALL_PROGRAMDIR})

file(RELATIVE_PATH kalno_program_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${KALNO_INSTALL_PROGRAMDIR}/kalno")
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(REMOVE \"\${bin}/kalno\")
  file(CREATE_LINK \"${kalno_program_from_bin}\" \"\${bin}/kalno\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/kalno -> ${kalno_program_from_bin}\")
")

install(FILES ${CMAKE_SOURCE_DIR}/section/data/steel_shapes.csb DESTINATION ${KALNO_INSTALL_DATADIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${KALNO_INSTALL_DATADIR}/examples
        FILES_MATCHING PATTERN "*.kn10d" PATTERN "*.kn10t" PATTERN "*.LRFD")

install(FILES ${CMAKE_SOURCE_DIR}/packaging/kalno.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kalno.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME example.kalno.kalno.metainfo.xml)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kalno-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kalno.xml)
install(FILES ${CMAKE_SOURCE_DIR}/app/ui/icons/kalno.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/app/ui/icons/kalno.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-kalno-input.svg)

# The manual page and the package's changelog are installed compressed, as Debian keeps them.
set(kalno_packaging ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${kalno_packaging})
foreach(page kalno.1 changelog)
  add_custom_command(OUTPUT ${kalno_packaging}/${page}.gz
                     COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${page} > ${kalno_packaging}/${page}.gz
                     DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${page} VERBATIM)
  list(APPEND kalno_packaging_files ${kalno_packaging}/${page}.gz)
endforeach()
add_custom_target(kalno_packaging_files ALL DEPENDS ${kalno_packaging_files})
install(FILES ${kalno_packaging}/kalno.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${kalno_packaging}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kalno)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalno)
set(CPACK_PACKAGE_VENDOR "Kalno developers")
set(CPACK_PACKAGE_CONTACT "Kalno developers <maintainers@users.noreply.c-seed-744fa772.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analysis of single piles and drilled shafts under lateral load")
# The extended description; CPack puts the summary line before it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "An engineer describes one pile, up to 20 sections of 19 structural types, and
the soil around it, up to 40 layers with p-y curve models, runs the analysis
and studies graphs and text reports. The engine solves the pile as a
finite-difference beam-column on nonlinear p-y springs, with five pile-head
conditions, axial and distributed loads, soil movements, LRFD load
combinations, the pile-head stiffness matrix, pushover and buckling analyses,
and moment-curvature and interaction diagrams of concrete, steel and
prestressed sections.
.
Input files use the keyword format .kn10d; files of earlier formats are read
and saved as .kn10d beside them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The library scan does not see what the program loads at run time: Qt's plugins for the X11 window system,
# the SVG icons and pictures and the printers, and the fonts the windows are laid out for. Each plugin gives
# the package that holds it where the package is built; the Wayland platform is recommended.
set(kalno_plugin_packages)
find_program(kalno_dpkg_query dpkg-query)
if(kalno_dpkg_query)
  foreach(plugin platforms/libqxcb.so iconengines/libqsvgicon.so imageformats/libqsvg.so
                 printsupport/libcupsprintersupport.so)
    set(kalno_plugin_file "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin}")
    execute_process(COMMAND ${kalno_dpkg_query} -S ${kalno_plugin_file} OUTPUT_VARIABLE kalno_owner
                    ERROR_QUIET RESULT_VARIABLE kalno_found)
    if(kalno_found EQUAL 0 AND kalno_owner MATCHES "^([^:,]+)")
      list(APPEND kalno_plugin_packages ${CMAKE_MATCH_1})
    else()
      message(WARNING "No package holds ${kalno_plugin_file}: the Debian package does not depend on it")
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES kalno_plugin_packages)
list(APPEND kalno_plugin_packages fonts-liberation)
list(JOIN kalno_plugin_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils, desktop-file-utils")
include(CPack)
