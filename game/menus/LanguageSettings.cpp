/*
 * Fills a dropdown with each language's own name and switches the game to the one picked. Position
 * is the only link between the two halves: Start adds the names in Languages() order and
 * OnLanguageChosen indexes that same list, so neither may sort or filter on its own.
 */
#include "game/menus/LanguageSettings.h"

#include <string>
#include <vector>

#include "engine/i18n/Translations.h"
#include "engine/ui/Dropdown.h"
#include "game/progression/SaveManager.h"

namespace game {

void LanguageSettings::Start() {
    engine::Dropdown* dropdown = _setup->languageDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> names;
    int current = 0;
    for (const engine::Language& language : engine::Translations::Languages()) {
        // The size before this name is added is the index it is about to get; with no match the
        // first option shows.
        if (language.code == engine::Translations::Current()) current = static_cast<int>(names.size());
        names.emplace_back(language.nativeName);
    }
    dropdown->SetOptions(std::move(names));
    dropdown->SetValueWithoutNotify(current);
}

void LanguageSettings::OnLanguageChosen(int index) {
    const auto languages = engine::Translations::Languages();
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    const std::string_view code = languages[static_cast<size_t>(index)].code;
    // Picking the language already in use neither switches nor saves.
    if (code == engine::Translations::Current()) return;
    engine::Translations::Use(code);
    if (SaveManager* save = _setup->save.Get()) save->SaveLanguage(code);
}

}  // namespace game
