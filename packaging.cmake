# Installation and the Debian package: the program, its desktop entry, icon and
# AppStream metadata, all named by KELLY_APP_ID.
include(GNUInstallDirs)

install(TARGETS kelly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${KELLY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${KELLY_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/${KELLY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Log-optimální sázení <kelly@logoptimal.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Log-optimální (Kellyho) sázení na strom možností")
set(CPACK_PACKAGE_DESCRIPTION
    "Popište sázku jako strom možností s kurzy a pravděpodobnostmi; program spočítá,\n\
na které možnosti vsadit, jakou část kapitálu na každou a kolik ponechat stranou.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dependencies from the linked libraries
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n") # the X11/Wayland plugins, Qt's Czech texts
include(CPack)
