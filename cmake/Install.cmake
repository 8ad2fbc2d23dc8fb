# Installing and packaging: `cmake --install <build> --prefix P` lays the game out as a desktop expects
# (bin/, the bundle data under share/<name>/, the desktop entry, hicolor icons, AppStream metainfo),
# and `cpack -G DEB` wraps the same tree into a Debian package.
include(GNUInstallDirs)

configure_file(${CMAKE_SOURCE_DIR}/packaging/app.desktop.in ${CMAKE_BINARY_DIR}/packaging/${GAME_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/app.metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${GAME_APP_ID}.metainfo.xml @ONLY)

install(PROGRAMS $<TARGET_FILE:game_app> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${GAME_INSTALL_NAME})
# A renamed program is not a target to CMake's --strip; strip it ourselves when asked (CPack asks).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${GAME_INSTALL_NAME}\")
  endif()")
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/ DESTINATION ${GAME_DATA_INSTALL_DIR}
        PATTERN "*.stamp" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GAME_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${GAME_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${GAME_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor PATTERN "*.stamp" EXCLUDE)

set(CPACK_PACKAGE_NAME ${GAME_INSTALL_NAME})
set(CPACK_PACKAGE_VENDOR "Pebble Forge")
set(CPACK_PACKAGE_CONTACT "Pebble Forge <games@pebbleforge.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Roll the rock and paint every floor tile of the dungeon")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The package depends on exactly the shared libraries the executable links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
