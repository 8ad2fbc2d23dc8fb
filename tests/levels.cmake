# Every shipped level file must be sound, in every orientation the game can play it in.
add_test(NAME levels_verify COMMAND levels verify ${CMAKE_SOURCE_DIR}/assets/levels)
# The shipped set's own rules: every par the proved fewest swipes, 3-star time a person can keep to,
# no plain ring after the tutorial, no two levels alike, milestones no breathers, small steps between
# neighbours, little puzzles from level 1 and a tutorial whose first swipe meets no goblin.
add_test(NAME levels_set_rules COMMAND levels check-set ${CMAKE_SOURCE_DIR}/assets/levels)
set_tests_properties(levels_set_rules PROPERTIES PASS_REGULAR_EXPRESSION " 0 faults\n")
# The level tools' rules run with the level tests.
target_link_libraries(levels_tests PRIVATE level_tools)
