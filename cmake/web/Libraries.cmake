# The page's libraries under the names the desktop build's find_package calls give them, so the
# engine's and the game's CMake files are the same for both. Everything comes from WEB_DEPS_PREFIX
# (scripts/web-deps.sh) or from Emscripten itself (OpenAL, WebGL).
set(P ${WEB_DEPS_PREFIX})
if(NOT P OR NOT EXISTS ${P}/done)
  message(FATAL_ERROR "The page's libraries are not built in ${P}: run scripts/web-deps.sh (make web does)")
endif()

function(web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;OPTIONS;SYSTEM_INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib ${ARG_LIBS})
    list(APPEND libs ${P}/lib/lib${lib}.a)
  endforeach()
  target_link_libraries(${name} INTERFACE ${libs} ${ARG_OPTIONS})
  target_include_directories(${name} INTERFACE ${ARG_INCLUDES})
  target_include_directories(${name} SYSTEM INTERFACE ${ARG_SYSTEM_INCLUDES})
endfunction()

# Emscripten puts its own SDL 1 headers among the system folders; SDL 2's must come first, as -I.
web_library(SDL2::SDL2 LIBS SDL2 INCLUDES ${P}/include/SDL2)
web_library(OpenAL::OpenAL OPTIONS -lopenal)
web_library(glm::glm SYSTEM_INCLUDES ${P}/include)
web_library(nlohmann_json::nlohmann_json SYSTEM_INCLUDES ${P}/include)
web_library(SQLite::SQLite3 LIBS sqlite3 SYSTEM_INCLUDES ${P}/include)
web_library(Freetype::Freetype LIBS freetype SYSTEM_INCLUDES ${P}/include/freetype2)
web_library(fmt::fmt LIBS fmt SYSTEM_INCLUDES ${P}/include)
web_library(PkgConfig::OPUSFILE LIBS opusfile opus ogg SYSTEM_INCLUDES ${P}/include/opus ${P}/include)
web_library(Threads::Threads)
# The GL loader's header and the standard library's missing pieces: see web/shims.
web_library(PkgConfig::EPOXY SYSTEM_INCLUDES ${CMAKE_SOURCE_DIR}/web/shims)
set(BULLET_INCLUDE_DIRS ${P}/include/bullet)
set(BULLET_LIBRARIES ${P}/lib/libBulletDynamics.a ${P}/lib/libBulletCollision.a ${P}/lib/libLinearMath.a)
set(BULLET_DEFINITIONS "")

# Every object of the page: exceptions caught as on desktop (the frame loop logs a component's throw
# and goes on), and tail calls, which the routines' hand-over from one coroutine to the next needs.
add_compile_options(-fexceptions -mtail-call)
add_link_options(-fexceptions -mtail-call)
