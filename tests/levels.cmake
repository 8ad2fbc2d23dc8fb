# Every shipped level file must be sound, in every orientation the game can play it in.
add_test(NAME levels_verify COMMAND levels verify ${CMAKE_SOURCE_DIR}/assets/levels)
