# The game's texts in every language: po/<code>.po (written by translators, merged from the extracted
# po/rockroll.pot by scripts/extract_texts.sh) compiled by msgfmt into the bundle as
# <bin>/data/locale/<code>.mo, which engine::Translations reads at run time. It reads every entry into
# its own table, so the catalogues carry no lookup hash of their own.
find_program(MSGFMT msgfmt)
if(NOT MSGFMT)
  message(FATAL_ERROR "msgfmt (GNU gettext) is needed to compile the translations; scripts/deps.sh installs it")
endif()
set(GAME_LOCALE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/locale)
file(GLOB GAME_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(GAME_MO_FILES "")
foreach(po ${GAME_PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  set(mo ${GAME_LOCALE_DIR}/${code}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_LOCALE_DIR}
    COMMAND ${MSGFMT} --check-header --check-domain --no-hash --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${code} texts")
  list(APPEND GAME_MO_FILES ${mo})
endforeach()
add_custom_target(translations ALL DEPENDS ${GAME_MO_FILES})
