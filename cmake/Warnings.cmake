# One warning set for every target of ours; third-party headers come in as SYSTEM includes.
# -Wshadow=local is GCC's spelling; clang (the fuzz preset) does not know it.
function(game_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter
                                           $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
endfunction()
