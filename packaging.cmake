# Installation and the Debian package: the program, its desktop entry, icon and
# AppStream metadata, all named by KELLY_APP_ID; the manual pages in English
# and Czech; the user guide, the licence and the changelog.
include(GNUInstallDirs)

install(TARGETS kelly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Qt comes from the system: the installed program needs no search path of its own.
set_target_properties(kelly PROPERTIES INSTALL_RPATH "")
install(FILES data/${KELLY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${KELLY_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The raster size is the one the program's windows load from the theme.
install(FILES data/${KELLY_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES data/${KELLY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Compressed as Debian ships them: gzip -9 without a name or time stamp, so
# that two builds give the same bytes.
find_program(GZIP gzip REQUIRED)
function(kelly_gzip source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source} VERBATIM)
endfunction()
set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${compressed}/man/man1 ${compressed}/man/cs/man1 ${compressed}/doc)
kelly_gzip(${PROJECT_SOURCE_DIR}/data/man/kelly.1 ${compressed}/man/man1/kelly.1.gz)
kelly_gzip(${PROJECT_SOURCE_DIR}/data/man/kelly.cs.1 ${compressed}/man/cs/man1/kelly.1.gz)
kelly_gzip(${PROJECT_SOURCE_DIR}/data/debian/changelog ${compressed}/doc/changelog.gz)
add_custom_target(kelly_compressed_docs ALL DEPENDS
    ${compressed}/man/man1/kelly.1.gz ${compressed}/man/cs/man1/kelly.1.gz ${compressed}/doc/changelog.gz)
# Built with the program, so that installing after building `kelly` alone
# (as scripts/run does) finds every file it installs.
add_dependencies(kelly kelly_compressed_docs)

install(FILES ${compressed}/man/man1/kelly.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed}/man/cs/man1/kelly.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1)
set(KELLY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kelly)
install(FILES data/debian/copyright docs/navod.md ${compressed}/doc/changelog.gz DESTINATION ${KELLY_DOC_DIR})
# The guide's pictures, beside it as its links expect.
install(FILES docs/screenshots/main-window.png docs/screenshots/new-option-dialog.png
              docs/screenshots/strategy-window.png
        DESTINATION ${KELLY_DOC_DIR}/screenshots)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Log-optimální sázení <kelly@logoptimal.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Log-optimální (Kellyho) sázení na strom možností")
set(CPACK_PACKAGE_DESCRIPTION
    "Popište sázku jako strom možností s kurzy a pravděpodobnostmi.\n\
Program spočítá, na které možnosti vsadit, jakou část kapitálu\n\
na každou a kolik ponechat stranou.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dependencies from the linked libraries
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, hicolor-icon-theme") # the X11/Wayland plugins, Qt's Czech texts, the icon theme the icon is installed into
include(CPack)
