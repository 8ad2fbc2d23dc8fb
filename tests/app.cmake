# The executable's command line, checked as a user meets it.
set(GAME_EXE $<TARGET_FILE:game_app>)
add_test(NAME app_help COMMAND ${GAME_EXE} --help)
set_tests_properties(app_help PROPERTIES PASS_REGULAR_EXPRESSION "--autoplay")
foreach(bad "--size;abc" "--size;100x100" "--windowed;--fullscreen" "--autoplay;0" "--ads;sometimes" "--no-such-flag")
  string(REPLACE ";" "_" name "${bad}")
  add_test(NAME app_rejects${name} COMMAND ${GAME_EXE} ${bad})
  set_tests_properties(app_rejects${name} PROPERTIES WILL_FAIL TRUE)
endforeach()
# A path flag whose value is missing must not swallow the next flag as a file name, and a seed is a
# whole number (an unsigned parse would wrap "-1"); the message names the flag at fault.
foreach(bad "--record;--headless" "--dump-at-exit;--headless" "--data-dir;--headless" "--level-file;--headless"
            "--chaos;-1;--autoplay;1" "--chaos;18446744073709551616;--autoplay;1" "--seed;-1" "--editor;--level-file;x.txt"
            "--editor")
  string(REPLACE ";" "_" name "${bad}")
  list(GET bad 0 flag)
  add_test(NAME app_names_the_fault${name} COMMAND ${GAME_EXE} ${bad} --headless --data-dir ${CMAKE_BINARY_DIR}/app-test-data)
  set_tests_properties(app_names_the_fault${name} PROPERTIES PASS_REGULAR_EXPRESSION "^${flag}: |excludes --editor" TIMEOUT 30)
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/bad_script.txt "1 swipe up\n2 fly away\n")
add_test(NAME app_rejects_bad_script_line COMMAND ${GAME_EXE} --headless --script ${CMAKE_BINARY_DIR}/bad_script.txt --data-dir ${CMAKE_BINARY_DIR}/app-test-data)
set_tests_properties(app_rejects_bad_script_line PROPERTIES PASS_REGULAR_EXPRESSION "line 2: unknown command 'fly'")
# A recording that cannot be written (a full disk) stops the run at once, not silently at its end.
add_test(NAME app_reports_a_recording_it_cannot_write
  COMMAND sh -c "\"$0\" --headless --record /dev/full --data-dir \"$1\" 2>&1; echo \"exit $?\""
    ${GAME_EXE} ${CMAKE_BINARY_DIR}/app-test-data)
set_tests_properties(app_reports_a_recording_it_cannot_write PROPERTIES
  PASS_REGULAR_EXPRESSION "cannot write the recording /dev/full: No space left on device.*exit [1-9]" TIMEOUT 30)
# A headless script with no quit line runs until stopped; the run says so at once rather than seem hung.
file(WRITE ${CMAKE_BINARY_DIR}/no_quit_script.txt "1 swipe up\n")
add_test(NAME app_warns_of_a_headless_script_without_quit
  COMMAND timeout 3 ${GAME_EXE} --headless --script ${CMAKE_BINARY_DIR}/no_quit_script.txt --data-dir ${CMAKE_BINARY_DIR}/no-quit-data)
set_tests_properties(app_warns_of_a_headless_script_without_quit PROPERTIES
  PASS_REGULAR_EXPRESSION "no_quit_script.txt: no quit line; the headless run goes on until it is stopped")

# The whole level set, played headless through the game controller as a player would. Sanitizer
# builds run unoptimised and many times slower, so they play the first levels only.
if(GAME_SANITIZE)
  set(AUTOPLAY_LEVELS 40)
else()
  set(AUTOPLAY_LEVELS 500)
endif()
add_test(NAME app_autoplay_whole_level_set
  COMMAND ${GAME_EXE} --headless --autoplay ${AUTOPLAY_LEVELS} --seed 11 --data-dir ${CMAKE_BINARY_DIR}/autoplay-test-data)
set_tests_properties(app_autoplay_whole_level_set PROPERTIES
  PASS_REGULAR_EXPRESSION "\"completed\":${AUTOPLAY_LEVELS},.*\"ok\":true" TIMEOUT 300
  FIXTURES_REQUIRED autoplay_fresh_data)
add_test(NAME app_autoplay_fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/autoplay-test-data)
set_tests_properties(app_autoplay_fresh_data PROPERTIES FIXTURES_SETUP autoplay_fresh_data)

# The whole level set again with a restless player: uneven frames, extra swipes, pauses, focus losses,
# taps between levels and flaky ads, from a few fixed seeds (seed 2 once caught a late coin payment).
# A longer sweep of seeds is labelled slow.
function(game_chaos_test name seed labels)
  add_test(NAME ${name}_fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/${name}-data)
  set_tests_properties(${name}_fresh_data PROPERTIES FIXTURES_SETUP ${name}_data)
  add_test(NAME ${name}
    COMMAND ${GAME_EXE} --headless --autoplay ${AUTOPLAY_LEVELS} --seed 11 --chaos ${seed} --data-dir ${CMAKE_BINARY_DIR}/${name}-data)
  set_tests_properties(${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "\"completed\":${AUTOPLAY_LEVELS},.*\"ok\":true" TIMEOUT 400
    FIXTURES_REQUIRED ${name}_data LABELS "${labels}")
endfunction()
foreach(seed 1 2 3)
  game_chaos_test(app_chaos_seed_${seed} ${seed} "chaos")
endforeach()

# An interstitial that opens at the switch into a level with the enemy warning covers the warning: the
# player closes the ad first. Seed 10 opens it into level 15, chaos seed 34 into level 8.
foreach(run "plain;--seed;10" "chaos;--seed;11;--chaos;34")
  list(GET run 0 name)
  list(REMOVE_AT run 0)
  add_test(NAME app_autoplay_closes_an_ad_over_the_warning_${name}
    COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --autoplay 16 --data-dir \"$@\""
      ${GAME_EXE} ${CMAKE_BINARY_DIR}/ad-over-warning-${name} ${run})
  set_tests_properties(app_autoplay_closes_an_ad_over_the_warning_${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "\"completed\":16,.*\"ok\":true" TIMEOUT 120)
endforeach()
# A chaos failure without --seed prints a repeat line that fixes the level layouts it met.
file(WRITE ${CMAKE_BINARY_DIR}/dead_end_level.txt "1111\n0100\n")
add_test(NAME app_chaos_failure_repeats_with_its_seed
  COMMAND sh -c "rm -rf \"$1\" && exec \"$0\" --headless --autoplay 1 --chaos 3 --level-file \"$2\" --data-dir \"$1\""
    ${GAME_EXE} ${CMAKE_BINARY_DIR}/chaos-repeat-data ${CMAKE_BINARY_DIR}/dead_end_level.txt)
set_tests_properties(app_chaos_failure_repeats_with_its_seed PROPERTIES
  PASS_REGULAR_EXPRESSION "\"repeat\":\"[^\"]*--chaos 3 [^\"]* --seed [0-9]+\"" TIMEOUT 60)
foreach(seed 4 5 6 7 8 9 10 11 12 13)
  game_chaos_test(app_chaos_long_seed_${seed} ${seed} "chaos;slow")
endforeach()

# Screenshots asked for less than a frame apart are all written, on a real window.
file(WRITE ${CMAKE_BINARY_DIR}/two_shots_script.txt
  "0.5 screenshot ${CMAKE_BINARY_DIR}/app-shots/first.png\n0.5001 screenshot ${CMAKE_BINARY_DIR}/app-shots/second.png\n1 quit\n")
if(XVFB)
  add_test(NAME gl.app_screenshots_less_than_a_frame_apart
    COMMAND ${CMAKE_SOURCE_DIR}/tests/with_display.sh sh -c
      "rm -rf '${CMAKE_BINARY_DIR}/app-shots' && mkdir -p '${CMAKE_BINARY_DIR}/app-shots' && '$<TARGET_FILE:game_app>' --windowed --size 540x960 --script '${CMAKE_BINARY_DIR}/two_shots_script.txt' --data-dir '${CMAKE_BINARY_DIR}/app-shots-data' && test -s '${CMAKE_BINARY_DIR}/app-shots/first.png' && test -s '${CMAKE_BINARY_DIR}/app-shots/second.png'")
  set_tests_properties(gl.app_screenshots_less_than_a_frame_apart PROPERTIES LABELS gl ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endif()
# The data folder: an empty one is a bad flag, and a second copy on a folder in use stops with a reason.
add_test(NAME app_rejects_empty_data_dir COMMAND ${GAME_EXE} --headless --data-dir "")
set_tests_properties(app_rejects_empty_data_dir PROPERTIES WILL_FAIL TRUE)
add_test(NAME app_second_copy_on_one_data_dir_stops
  COMMAND sh -c "rm -rf \"$1\"; \"$0\" --headless --autoplay 100000 --data-dir \"$1\" >/dev/null 2>&1 & first=$!; \
for i in $(seq 100); do [ -e \"$1/game.lock\" ] && break; sleep 0.1; done; sleep 0.2; \
said=$(\"$0\" --headless --autoplay 1 --data-dir \"$1\" 2>&1); code=$?; kill $first; echo \"$said\"; \
case \"$said\" in *'another copy of the game is using'*) [ $code -eq 3 ] ;; *) exit 1 ;; esac"
  ${GAME_EXE} ${CMAKE_BINARY_DIR}/second-copy-data)

# A first run: the splash leads into the tutorial, played and printed on its own line, then one level.
add_test(NAME app_autoplay_first_run_plays_the_tutorial
  COMMAND sh -c "rm -rf '${CMAKE_BINARY_DIR}/autoplay-first-run' && exec '$<TARGET_FILE:game_app>' --headless --autoplay 1 --seed 7 --data-dir '${CMAKE_BINARY_DIR}/autoplay-first-run'")
set_tests_properties(app_autoplay_first_run_plays_the_tutorial PROPERTIES
  PASS_REGULAR_EXPRESSION "\"level\":0,[^\n]*\"tutorial\":true[^\n]*\n[^\n]*\"level\":1,.*\"completed\":1,.*\"ok\":true" TIMEOUT 60)
# A player who spends: 60 levels buy the first rock of each damage class, so the last levels are
# played with damage 3, and every coin the shop took is accounted for. Sanitizer builds play 20, by
# whose end the first damage-2 rock is bought.
if(GAME_SANITIZE)
  set(SHOP_AUTOPLAY_LEVELS 20)
  set(SHOP_AUTOPLAY_DAMAGE 2)
else()
  set(SHOP_AUTOPLAY_LEVELS 60)
  set(SHOP_AUTOPLAY_DAMAGE 3)
endif()
add_test(NAME app_autoplay_shop
  COMMAND ${GAME_EXE} --headless --autoplay ${SHOP_AUTOPLAY_LEVELS} --shop --seed 11 --data-dir ${CMAKE_BINARY_DIR}/autoplay-shop-data)
set_tests_properties(app_autoplay_shop PROPERTIES
  PASS_REGULAR_EXPRESSION "\"damage\":${SHOP_AUTOPLAY_DAMAGE},[^\n]*\"level\":${SHOP_AUTOPLAY_LEVELS},.*\"completed\":${SHOP_AUTOPLAY_LEVELS},.*\"ok\":true"
  TIMEOUT 300 FIXTURES_REQUIRED autoplay_shop_fresh_data)
add_test(NAME app_autoplay_shop_fresh_data COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/autoplay-shop-data)
set_tests_properties(app_autoplay_shop_fresh_data PROPERTIES FIXTURES_SETUP autoplay_shop_fresh_data)
add_test(NAME app_rejects_shop_without_autoplay COMMAND ${GAME_EXE} --headless --shop)
set_tests_properties(app_rejects_shop_without_autoplay PROPERTIES WILL_FAIL TRUE)

# --level-file: a file that is no level stops the game with a clear message before anything opens.
file(WRITE ${CMAKE_BINARY_DIR}/not_a_level.txt "1111\n11x1\n")
add_test(NAME app_rejects_broken_level_file
  COMMAND ${GAME_EXE} --headless --level-file ${CMAKE_BINARY_DIR}/not_a_level.txt --data-dir ${CMAKE_BINARY_DIR}/app-test-data)
set_tests_properties(app_rejects_broken_level_file PROPERTIES PASS_REGULAR_EXPRESSION "--level-file .*not_a_level.txt: ")
add_test(NAME app_rejects_missing_level_file
  COMMAND ${GAME_EXE} --headless --level-file ${CMAKE_BINARY_DIR}/no_such_level.txt --data-dir ${CMAKE_BINARY_DIR}/app-test-data)
set_tests_properties(app_rejects_missing_level_file PROPERTIES PASS_REGULAR_EXPRESSION "no_such_level.txt: no such file")
# A good file is played straight away: the autoplayer finishes it as level after level.
file(WRITE ${CMAKE_BINARY_DIR}/one_row_level.txt "1111\n")
add_test(NAME app_plays_level_file
  COMMAND ${GAME_EXE} --headless --autoplay 2 --seed 3 --level-file ${CMAKE_BINARY_DIR}/one_row_level.txt --data-dir ${CMAKE_BINARY_DIR}/app-level-file-data)
set_tests_properties(app_plays_level_file PROPERTIES PASS_REGULAR_EXPRESSION "\"completed\":2,.*\"ok\":true")
# The level editor driven by a script: sizes and number typed, one wall ticked, saved into a folder of
# its own; the two rows it logs and the save line show it reached the file.
set(EDITOR_LEVELS ${CMAKE_BINARY_DIR}/editor-test-levels)
file(WRITE ${CMAKE_BINARY_DIR}/editor_script.txt
  "0.1 click RowInput\n0.1 type 2\n0.2 click ColumnInput\n0.2 type 3\n0.3 click LevelNumberInput\n0.3 type 2\n"
  "0.4 click GenerateButton\n0.5 click toggle 0.0\n0.6 click SaveButton\n0.7 quit\n")
add_test(NAME app_editor_fresh_folder COMMAND ${CMAKE_COMMAND} -E rm -rf ${EDITOR_LEVELS})
add_test(NAME app_editor_make_folder COMMAND ${CMAKE_COMMAND} -E make_directory ${EDITOR_LEVELS})
set_tests_properties(app_editor_fresh_folder PROPERTIES FIXTURES_SETUP editor_folder_clean)
set_tests_properties(app_editor_make_folder PROPERTIES FIXTURES_SETUP editor_folder DEPENDS app_editor_fresh_folder
                     FIXTURES_REQUIRED editor_folder_clean)
add_test(NAME app_editor_saves_a_drawn_level
  COMMAND ${GAME_EXE} --headless --editor --levels-dir ${EDITOR_LEVELS} --script ${CMAKE_BINARY_DIR}/editor_script.txt
          --data-dir ${CMAKE_BINARY_DIR}/editor-test-data)
set_tests_properties(app_editor_saves_a_drawn_level PROPERTIES FIXTURES_REQUIRED editor_folder
  PASS_REGULAR_EXPRESSION "011\n111\nSaved level 2 to .*editor-test-levels/2.txt")
set_tests_properties(app_help PROPERTIES PASS_REGULAR_EXPRESSION "--autoplay.*--editor.*--levels-dir")

# A saved text that is not UTF-8 (damage, or an outside tool) is dumped with its bad bytes replaced.
find_program(SQLITE3_CLI sqlite3)
if(SQLITE3_CLI)
  add_test(NAME app_dump_at_exit_replaces_bytes_that_are_not_utf8
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/dump_not_utf8.sh $<TARGET_FILE:game_app> ${SQLITE3_CLI} ${CMAKE_BINARY_DIR}/dump-not-utf8-data)
  set_tests_properties(app_dump_at_exit_replaces_bytes_that_are_not_utf8 PROPERTIES TIMEOUT 60)
endif()

# The compressed install's size, for the optimised build only (sanitizers and debug builds are larger).
if(NOT GAME_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_test(NAME app_compressed_install_within_2_mib
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/install_size.sh $<TARGET_FILE:game_app> ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data
            ${CMAKE_BINARY_DIR}/install-size)
  set_tests_properties(app_compressed_install_within_2_mib PROPERTIES TIMEOUT 120)
endif()

# The settings' Full screen switch on a real window (the virtual display's size is with_display.sh's).
if(XVFB)
  add_test(NAME gl.app_full_screen_switch
    COMMAND ${CMAKE_SOURCE_DIR}/tests/with_display.sh ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:game_app>
            -DWORK=${CMAKE_BINARY_DIR}/full-screen-switch -DDISPLAY_SIZE=2560x2048 -P ${CMAKE_SOURCE_DIR}/tests/desktop/window_mode.cmake)
  set_tests_properties(gl.app_full_screen_switch PROPERTIES LABELS gl TIMEOUT 90 ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endif()
