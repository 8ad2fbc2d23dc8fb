/*
 * Picks the language at startup, letting a saved choice the game knows win over the system's
 * preferences, and puts it in use.
 */
#include "game/progression/LanguageChoice.h"

#include "engine/core/Log.h"
#include "engine/i18n/Translations.h"
#include "engine/platform/PreferredLanguages.h"
#include "game/progression/SaveManager.h"

namespace game {

std::string_view ChooseLanguage(engine::KeyValueStore& store, const std::vector<std::string>& systemPreferences) {
    const std::string saved = SaveManager::LanguageIn(store);
    if (!saved.empty()) {
        // The view returned comes from the language found, not from `saved`, which ends with this
        // call.
        if (const engine::Language* language = engine::Translations::Find(saved)) return language->code;
        engine::Log::Warningf("Saved language \"{}\" is not one the game speaks; using the system's", saved);
    }
    return engine::Translations::Match(systemPreferences);
}

void UseStartLanguage(engine::KeyValueStore& store) {
    engine::Translations::Use(ChooseLanguage(store, engine::PreferredLanguages()));
}

}  // namespace game
