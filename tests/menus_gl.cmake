# The menu's screenshot cases of menus_tests on the real window and GL backend, on a virtual display
# (label gl); they read the shipped levels.
if(TARGET menus_tests)
  target_compile_definitions(menus_tests PRIVATE GAME_LEVELS_DIR="${CMAKE_SOURCE_DIR}/assets/levels")
  game_gl_tests(menus_tests "Sizes/MenuScreenshot.*")
endif()
