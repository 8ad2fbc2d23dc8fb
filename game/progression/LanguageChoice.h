#pragma once
// Which language a start speaks: the one the player chose in the settings, else the first of the
// system's preferred languages the game has, else English.

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace game {

// A saved choice the game does not know (a newer game's language, a damaged value) is logged and the
// system's language is used.
std::string_view ChooseLanguage(engine::KeyValueStore& store, const std::vector<std::string>& systemPreferences);

// Puts ChooseLanguage's answer for the system's preferences in use.
void UseStartLanguage(engine::KeyValueStore& store);

}  // namespace game
