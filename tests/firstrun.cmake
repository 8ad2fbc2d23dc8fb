# The first-run tests read the shipped tutorial level.
if(TARGET firstrun_tests)
  target_compile_definitions(firstrun_tests PRIVATE GAME_LEVELS_DIR="${CMAKE_SOURCE_DIR}/assets/levels")
endif()
