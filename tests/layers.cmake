# The floor of the game's folders: each may include the engine, its own folder and the folders listed
# after it, and nothing else, so the rules core stays free of the screens and no two folders include
# each other. scenes (the builders) and autoplay sit on top and may include any folder.
set(GAME_FOLDER_FLOOR
  "core:"
  "progression:core"
  "audio:core"
  "ads:core progression"
  "enemies:core audio progression"
  "levels:core enemies progression"
  "editor:core levels"
  "presentation:core audio enemies levels progression"
  "menus:core ads audio levels presentation progression"
  "screens:core ads audio enemies menus progression"
  "ui:core menus"
  "content:core enemies presentation progression ui"
  "control:core ads audio enemies levels menus presentation progression screens"
  "tutorial:core audio control enemies presentation progression screens")
add_test(NAME game_folder_floor
  COMMAND ${CMAKE_COMMAND} -DGAME_DIR=${CMAKE_SOURCE_DIR}/game "-DFLOOR=${GAME_FOLDER_FLOOR}"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/support/CheckFolderFloor.cmake)
add_test(NAME game_managers_are_handed_over
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DSCANNED=game;app" "-DALLOWED=game/scenes;game/autoplay"
          -P ${CMAKE_CURRENT_SOURCE_DIR}/support/CheckInstanceLookups.cmake)
