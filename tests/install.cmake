# The installed game as a desktop user meets it: a fresh install into an empty prefix, its desktop
# entry and metainfo through the distributions' own validators, and the installed executable playing
# a level from a working folder that holds nothing of the game.
set(INSTALL_TEST_PREFIX ${CMAKE_BINARY_DIR}/install-test/prefix)
set(INSTALL_TEST_ELSEWHERE ${CMAKE_BINARY_DIR}/install-test/elsewhere)
add_test(NAME install_into_empty_prefix
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_BINARY_DIR}/install-test -DBUILD_DIR=${CMAKE_BINARY_DIR}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/desktop/fresh_install.cmake)
set_tests_properties(install_into_empty_prefix PROPERTIES FIXTURES_SETUP installed_game)

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME install_desktop_entry_valid
    COMMAND ${DESKTOP_FILE_VALIDATE} ${INSTALL_TEST_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${GAME_APP_ID}.desktop)
  set_tests_properties(install_desktop_entry_valid PROPERTIES FIXTURES_REQUIRED installed_game)
endif()
if(APPSTREAMCLI)
  add_test(NAME install_metainfo_valid
    COMMAND ${APPSTREAMCLI} validate --no-net ${INSTALL_TEST_PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/${GAME_APP_ID}.metainfo.xml)
  set_tests_properties(install_metainfo_valid PROPERTIES FIXTURES_REQUIRED installed_game)
endif()

# Every hicolor size the icon tool paints is installed as a PNG of that size.
add_test(NAME install_icons_in_every_size
  COMMAND ${CMAKE_COMMAND} -DICON_ROOT=${INSTALL_TEST_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor
          -DICON_NAME=${GAME_APP_ID} -P ${CMAKE_CURRENT_SOURCE_DIR}/desktop/check_icons.cmake)
set_tests_properties(install_icons_in_every_size PROPERTIES FIXTURES_REQUIRED installed_game)

add_test(NAME install_plays_a_level_from_elsewhere
  COMMAND ${INSTALL_TEST_PREFIX}/${CMAKE_INSTALL_BINDIR}/${GAME_INSTALL_NAME} --headless --autoplay 1 --seed 5
          --data-dir ${INSTALL_TEST_ELSEWHERE}/save)
set_tests_properties(install_plays_a_level_from_elsewhere PROPERTIES
  FIXTURES_REQUIRED installed_game
  WORKING_DIRECTORY ${INSTALL_TEST_ELSEWHERE}
  ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "\"completed\":1,.*\"ok\":true"
  FAIL_REGULAR_EXPRESSION "Level file .* is missing|could not be loaded|audio: no clips")

add_test(NAME app_version_is_the_projects COMMAND $<TARGET_FILE:game_app> --version)
set_tests_properties(app_version_is_the_projects PROPERTIES PASS_REGULAR_EXPRESSION "^Rock Roll Dungeon ${PROJECT_VERSION}\n")

# A recorded session of several levels with taps in the menus replays to the same end.
add_test(NAME app_replay_reproduces_a_recorded_session
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:game_app> -DROOT=${CMAKE_BINARY_DIR}/replay-test -DLEVELS=4 -DSEED=23
          -P ${CMAKE_CURRENT_SOURCE_DIR}/desktop/replay_session.cmake)
set_tests_properties(app_replay_reproduces_a_recorded_session PROPERTIES
  ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")

# A machine without sound: the game picks the silent output itself, and no sound library complains.
find_program(XVFB_RUN_QUIET xvfb-run)
if(XVFB_RUN_QUIET)
  file(WRITE ${CMAKE_BINARY_DIR}/quit_soon.txt "0.5 quit\n")
  add_test(NAME app_quiet_without_sound
    COMMAND ${CMAKE_COMMAND} -E env --unset=ALSOFT_DRIVERS --unset=SDL_AUDIODRIVER
            ${XVFB_RUN_QUIET} -a -s "-screen 0 1200x2000x24"
            $<TARGET_FILE:game_app> --windowed --size 540x960 --script ${CMAKE_BINARY_DIR}/quit_soon.txt
            --data-dir ${CMAKE_BINARY_DIR}/quiet-test-data)
  set_tests_properties(app_quiet_without_sound PROPERTIES
    LABELS gl
    PASS_REGULAR_EXPRESSION "audio: device"
    FAIL_REGULAR_EXPRESSION "ALSA lib|AL lib|\\(EE\\)|error:")
endif()

# `make package`: the Debian package with its dependencies from what the executable links.
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_DEB AND DPKG_SHLIBDEPS)
  add_test(NAME package_depends_on_the_linked_libraries
    COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DROOT=${CMAKE_BINARY_DIR}/package-test
            -DNAME=${GAME_INSTALL_NAME} -DAPP_ID=${GAME_APP_ID} -P ${CMAKE_CURRENT_SOURCE_DIR}/desktop/check_package.cmake)
endif()
