# The UI screenshot cases of ui_tests with the real GL backend, on a virtual display (label gl).
if(TARGET ui_tests)
  game_gl_tests(ui_tests "Sizes/UiScreenshot.*")
endif()
