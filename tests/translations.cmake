# Every text the sources show has a translation in every language (extracted afresh from the sources,
# so a text added without its translations fails here, naming it).
add_test(NAME translations_complete COMMAND ${CMAKE_SOURCE_DIR}/scripts/check_texts.sh)
