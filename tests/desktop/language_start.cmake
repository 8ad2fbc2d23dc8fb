# Starts the game headless with only LANGUAGE set, as a player's system would, plays a level to its
# card, goes back to the menu and opens the settings; the dumps must hold the language's words for
# the card, the menu and the settings, and the settings' language choice.
# -DGAME=<exe> -DWORK=<folder> -DLEVEL=<level file> -DCODE=<language> -DWORDS=<word|word|...>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/script.txt
  "7 click PersonalizedAdsNoButton\n9.5 swipe up\n10.5 swipe right\n15 dump ${WORK}/card.json\n"
  "15.5 click BackToMenuButton\n17.5 click SettingsButton\n18.5 dump ${WORK}/settings.json\n19 quit\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=C.UTF-8 LANGUAGE=${CODE}
          ${GAME} --headless --data-dir ${WORK}/data --level-file ${LEVEL} --script ${WORK}/script.txt
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the game exited with ${result}:\n${out}\n${err}")
endif()
file(READ ${WORK}/card.json card)
file(READ ${WORK}/settings.json settings)
set(all "${card}${settings}")
string(REPLACE "|" ";" WORDS "${WORDS}")
foreach(word ${WORDS})
  string(FIND "${all}" "\"${word}\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "LANGUAGE=${CODE}: \"${word}\" is not on the level card, the menu or the settings")
  endif()
endforeach()
string(FIND "${settings}" "LanguageDropdown" at)
if(at EQUAL -1)
  message(FATAL_ERROR "LANGUAGE=${CODE}: the settings show no language choice")
endif()
