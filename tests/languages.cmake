# LANGUAGE=<code> starts the game in that language: the level-complete card, the menu and the settings
# read in it (one word of each, as the catalogue has them; the card names the level file it played),
# and the settings offer the language choice.
file(WRITE ${CMAKE_BINARY_DIR}/language-start-level.txt "1111\n1000\n")
set(language_words
  "de|language-start-level.txt geschafft!|SPIELEN|Einstellungen|Sprache"
  "fr|language-start-level.txt terminé !|JOUER|Réglages|Langue"
  "es|¡language-start-level.txt superado!|JUGAR|Ajustes|Idioma"
  "it|language-start-level.txt completato!|GIOCA|Impostazioni|Lingua"
  "pt_BR|language-start-level.txt concluída!|JOGAR|Ajustes|Idioma"
  "pl|language-start-level.txt ukończony!|GRAJ|Ustawienia|Język"
  "tr|language-start-level.txt tamam!|OYNA|Ayarlar|Dil"
  "ru|language-start-level.txt пройден!|ИГРАТЬ|Настройки|Язык")
foreach(entry ${language_words})
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} code)
  math(EXPR rest "${bar} + 1")
  string(SUBSTRING "${entry}" ${rest} -1 words)
  add_test(NAME app_starts_in_the_system_language_${code}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:game_app> -DWORK=${CMAKE_BINARY_DIR}/language-start-${code}
            -DLEVEL=${CMAKE_BINARY_DIR}/language-start-level.txt -DCODE=${code} "-DWORDS=${words}"
            -P ${CMAKE_SOURCE_DIR}/tests/desktop/language_start.cmake)
  set_tests_properties(app_starts_in_the_system_language_${code} PROPERTIES TIMEOUT 60
    ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endforeach()
