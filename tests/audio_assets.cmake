# The audio tests read the synthesised sound bank, so it must be built first.
if(TARGET audio_tests AND TARGET sound_bank)
  add_dependencies(audio_tests sound_bank)
  # The bank's loudness test measures the clips with a broadcast loudness meter.
  target_link_libraries(audio_tests PRIVATE PkgConfig::EBUR128)
  target_compile_definitions(audio_tests PRIVATE GAME_SOUNDS_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/sounds")
endif()
