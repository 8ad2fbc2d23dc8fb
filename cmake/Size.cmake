# The executable's size. Every function and object gets its own section so the linker drops what
# nothing calls (header-only libraries instantiate far more than we use), and the folders whose code
# runs once or on a tap (scene and screen builders, menus, option parsing, saved data, ads, the
# figures and templates a level is built from, the autoplayer, the sound cues and the sound manager,
# whose voices OpenAL mixes) are
# compiled for size: they are about half the executable and none of them is in a frame's work.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

# Compiles the sources of `target` under each folder named after it (relative to the calling
# folder) with -Os, whatever the build type. Call it where the target is made.
function(game_size_optimised_folders target)
  get_target_property(sources ${target} SOURCES)
  foreach(folder ${ARGN})
    foreach(source ${sources})
      file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
      if(relative MATCHES "^${folder}/")
        set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -Os)
      endif()
    endforeach()
  endforeach()
endfunction()
