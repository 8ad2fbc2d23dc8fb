# The menu's screenshots on the real window and GL backend under a virtual X display, tall enough
# for a 1080x1920 window; labelled "gl" so runs without Xvfb can leave them out (ctest -LE gl).
if(TARGET menus_tests)
  target_compile_definitions(menus_tests PRIVATE GAME_LEVELS_DIR="${CMAKE_SOURCE_DIR}/assets/levels")
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME menus_screenshots_xvfb
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1200x2000x24" $<TARGET_FILE:menus_tests> --gtest_filter=Sizes/MenuScreenshot.*)
    set_tests_properties(menus_screenshots_xvfb PROPERTIES
      LABELS gl
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy;GL_TEST_OUTPUT_DIR=${CMAKE_BINARY_DIR}/screenshots")
  endif()
endif()
