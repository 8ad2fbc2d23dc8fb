# The settings' Full screen switch in a real window: a tap on it fills the display, and the next start
# opens full screen as it was left, with the switch on. Leaving full screen is the menu tests' to
# check: on a display without a window manager, as here, the display keeps the window's full-screen
# state after SDL has left it, and the game rightly follows the display.
# -DGAME=<exe> -DWORK=<folder> -DDISPLAY_SIZE=<WxH of the virtual display>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# A played tutorial and an answered ad question: the menu is there once the splash is over.
execute_process(COMMAND ${GAME} --headless --autoplay 1 --seed 1 --data-dir ${WORK}/data
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "preparing the data folder failed (${result}):\n${err}")
endif()

function(run name script)
  file(WRITE ${WORK}/${name}.txt "${script}")
  execute_process(COMMAND ${GAME} --data-dir ${WORK}/data --script ${WORK}/${name}.txt
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: the game exited with ${result}:\n${out}\n${err}")
  endif()
endfunction()

# A screenshot is the drawable's size.
function(expect_size png expected why)
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT "${w}x${h}" STREQUAL "${expected}")
    message(FATAL_ERROR "${why}: ${png} is ${w}x${h}, expected ${expected}")
  endif()
endfunction()

run(first "7 click SettingsButton\n8 click FullscreenSlider\n9 screenshot ${WORK}/on.png\n9.5 quit\n")
expect_size(${WORK}/on.png ${DISPLAY_SIZE} "the switch turns the window full screen")
run(second "7 screenshot ${WORK}/reopened.png\n7.5 click SettingsButton\n8.5 dump ${WORK}/settings.json\n9 quit\n")
expect_size(${WORK}/reopened.png ${DISPLAY_SIZE} "the next start opens full screen")
file(READ ${WORK}/settings.json settings)
string(REGEX MATCH "\"name\": *\"FullscreenSlider\"[^}]*\"value\": *([0-9.]+)" found "${settings}")
if(NOT CMAKE_MATCH_1 EQUAL 1)
  message(FATAL_ERROR "the switch of a game opened full screen does not show it (${found})")
endif()
