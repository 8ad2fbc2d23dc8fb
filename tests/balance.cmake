# The coin balance report over the shipped levels, written under a working folder of its own.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/balance-report)
add_test(NAME balance_report COMMAND balance --levels ${CMAKE_SOURCE_DIR}/assets/levels
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/balance-report)
set_tests_properties(balance_report PROPERTIES
  PASS_REGULAR_EXPRESSION "Wrote to file Assets/Resources/BalanceTest.txt\ndamage 1 .*\ndamage 2 .*\ndamage 3 ")
