#pragma once
// The player's preferred languages as the system states them, most wanted first: on the desktop the
// locale variables (LANGUAGE's list, then LC_ALL, LC_MESSAGES, LANG), in the browser navigator.languages.
// Raw names ("de_DE.UTF-8", "pt-BR"); engine::Translations::Match picks ours from them.

#include <string>
#include <vector>

namespace engine {

std::vector<std::string> PreferredLanguages();

// The desktop rule over given variable values (empty when unset), for tests.
std::vector<std::string> PreferredLanguagesFrom(const std::string& language, const std::string& lcAll,
                                                const std::string& lcMessages, const std::string& lang);

}  // namespace engine
