# The UI screenshot test with the real GL backend under a virtual X display; labelled "gl" so runs
# without Xvfb can leave it out (ctest -LE gl). Without a display the test skips itself.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET ui_tests)
  add_test(NAME ui_screenshots_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:ui_tests> --gtest_filter=Sizes/UiScreenshot.*)
  set_tests_properties(ui_screenshots_xvfb PROPERTIES
    LABELS gl WORKING_DIRECTORY ${CMAKE_BINARY_DIR} ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
