# Records an autoplayed session (taps on the menu's and the level-complete window's buttons, swipes
# through the input system), replays the recording with the same seed into a fresh data folder, and
# requires the same final state: the same stored keys and values, the same object trees.
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT})
execute_process(COMMAND ${GAME} --headless --autoplay ${LEVELS} --seed ${SEED} --data-dir ${ROOT}/played
                        --record ${ROOT}/session.txt --dump-at-exit ${ROOT}/played.json
                RESULT_VARIABLE failed OUTPUT_VARIABLE played ERROR_QUIET)
if(failed OR NOT played MATCHES "\"completed\":${LEVELS},.*\"ok\":true")
  message(FATAL_ERROR "the recorded session did not play ${LEVELS} levels:\n${played}")
endif()
file(STRINGS ${ROOT}/session.txt taps REGEX "touch down")
list(LENGTH taps tap_count)
if(tap_count LESS 3)
  message(FATAL_ERROR "the recording holds ${tap_count} presses; the session tapped buttons and swiped")
endif()
execute_process(COMMAND ${GAME} --headless --seed ${SEED} --data-dir ${ROOT}/replayed
                        --script ${ROOT}/session.txt --dump-at-exit ${ROOT}/replayed.json
                RESULT_VARIABLE failed ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "the replay failed:\n${log}")
endif()
file(READ ${ROOT}/played.json played_state)
file(READ ${ROOT}/replayed.json replayed_state)
string(JSON played_store GET "${played_state}" store)
string(JSON replayed_store GET "${replayed_state}" store)
if(NOT played_store STREQUAL replayed_store)
  message(FATAL_ERROR "the replay's store differs:\nplayed: ${played_store}\nreplayed: ${replayed_store}")
endif()
string(JSON level ERROR_VARIABLE missing GET "${played_store}" "MaxLevel")
if(missing OR level LESS ${LEVELS})
  message(FATAL_ERROR "the session's store does not hold level ${LEVELS} as reached: ${played_store}")
endif()
if(NOT played_state STREQUAL replayed_state)
  message(FATAL_ERROR "the replay ends with other objects than the session; compare ${ROOT}/played.json and ${ROOT}/replayed.json")
endif()
