# Installation: the program and its engine in their own folder with a link on the command path, the shipped
# data, the desktop entry, the file type and the icons. CPack builds a Debian package from the same rules.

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
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kalno-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kalno.xml)
install(FILES ${CMAKE_SOURCE_DIR}/app/ui/icons/kalno.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/app/ui/icons/kalno.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
        RENAME application-x-kalno-input.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalno)
set(CPACK_PACKAGE_VENDOR "Kalno developers")
set(CPACK_PACKAGE_CONTACT "Kalno developers <kalno@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analysis of single piles and drilled shafts under lateral load")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Qt's platform plugins and the fonts the windows are laid out for are not found by the library scan.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, desktop-file-utils")
include(CPack)
