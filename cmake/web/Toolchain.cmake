# The page's build: Emscripten's own toolchain, with the libraries scripts/web-deps.sh built into its
# cache (WEB_DEPS_PREFIX, which `make web` passes) as the only place libraries are looked for.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(WEB_DEPS_PREFIX "" CACHE PATH "Libraries built for the page: the folder scripts/web-deps.sh prints")
if(WEB_DEPS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${WEB_DEPS_PREFIX})
endif()
