# The flow tests measure their roll lengths against the shipped level set.
if(TARGET flow_tests)
  target_compile_definitions(flow_tests PRIVATE GAME_LEVELS_DIR="${CMAKE_SOURCE_DIR}/assets/levels")
endif()
