#pragma once
// The player's language for every text the game shows: English is the source and needs no catalogue;
// the others are compiled gettext catalogues in the bundle (data/locale/<code>.mo). One language is in
// use at a time, process-wide like gettext's own, and changing it bumps Version() so texts on screen
// read their words again.
//
//   label->SetText(engine::Tr("Settings"));
//   label->SetText(engine::TrFormat("Level {}", number));
//   label->SetText(engine::TrNFormat("{} coin", "{} coins", amount, amount));
//
// The build extracts every string given to these (and to the widget tables' text arguments) with
// xgettext; see docs/architecture.md, "Texts and languages".

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

struct Language {
    std::string_view code;        // catalogue and saved name: "de", "pt_BR"
    std::string_view nativeName;  // how the language names itself: "Deutsch"
};

class Translations {
public:
    // English first, then every language the bundle has a catalogue for.
    static std::span<const Language> Languages();
    static const Language* Find(std::string_view code);

    // Uses `code`'s catalogue from `folder` (English needs none); false, logged, and English in use
    // when the code is not one of ours or its catalogue cannot be read.
    static bool Use(std::string_view code, const std::filesystem::path& folder = DefaultFolder());
    static std::string_view Current();
    // Changes with every Use, so a text can tell its words are stale.
    static uint64_t Version();

    // The first of the player's preferred locales ("de_AT.UTF-8", "pt-BR", "ru") we have, by full
    // name and then by language; English when none is ours.
    static std::string_view Match(const std::vector<std::string>& preferences);

    // <bundle data>/locale.
    static std::filesystem::path DefaultFolder();

    static std::string Translate(std::string_view context, std::string_view original);
    static std::string TranslatePlural(std::string_view context, std::string_view singular, std::string_view plural,
                                       unsigned long n);
};

// Marks a text for the catalogue where it is given as data and translated later (a table of captions).
constexpr const char* TrMark(const char* text) { return text; }

inline std::string Tr(std::string_view text) { return Translations::Translate({}, text); }
// With a context, for one English word that reads differently in two places.
inline std::string TrC(std::string_view context, std::string_view text) { return Translations::Translate(context, text); }
// The plural form for `n` ("{} coin" / "{} coins"), not yet formatted.
inline std::string TrN(std::string_view singular, std::string_view plural, unsigned long n) {
    return Translations::TranslatePlural({}, singular, plural, n);
}

namespace detail {
// Formats the translation; one whose placeholders do not fit the arguments falls back to the English.
// Out of line, so each call site only packs its arguments.
std::string FormatTranslated(std::string_view translated, std::string_view english, fmt::format_args args);
}  // namespace detail

template <typename... Args>
std::string TrFormat(std::string_view text, const Args&... args) {
    return detail::FormatTranslated(Tr(text), text, fmt::make_format_args(args...));
}
template <typename... Args>
std::string TrNFormat(std::string_view singular, std::string_view plural, unsigned long n, const Args&... args) {
    return detail::FormatTranslated(TrN(singular, plural, n), n == 1 ? singular : plural, fmt::make_format_args(args...));
}

}  // namespace engine
