# Installs the build into an empty prefix, and makes an empty working folder to run it from.
file(REMOVE_RECURSE ${ROOT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${ROOT}/prefix RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
file(MAKE_DIRECTORY ${ROOT}/elsewhere)
