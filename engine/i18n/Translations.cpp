/*
 * Keeps the one language in use and answers text lookups from its catalogue, falling back to the
 * English passed in. Use replaces the language, the catalogue and the version number together in
 * the shared State, which Translate and TranslatePlural read on each call. Match is separate: it
 * maps the player's locale names to a code from the language table, which can then be given to
 * Use.
 */
#include "engine/i18n/Translations.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/i18n/MoCatalogue.h"
#include "engine/platform/OsServices.h"

namespace engine {
namespace {

// English must stay first, as Use and Match fall back to element 0. The codes are also the
// catalogues' file names and must have the shape Normalise produces: lower-case language,
// upper-case region.
constexpr std::array<Language, 9> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"tr", "Türkçe"},
    {"ru", "Русский"},
}};

struct State {
    // A view, so it may only point at text that outlives it, such as the codes in kLanguages.
    std::string_view current = "en";
    std::unique_ptr<MoCatalogue> catalogue;
    uint64_t version = 1;
};

State& Shared() {
    static State state;
    return state;
}

// "pt-BR.UTF-8@euro" -> "pt_BR"; "C" and "POSIX" name no language.
std::string Normalise(std::string_view locale) {
    // The suffix goes first, so that "C.UTF-8" is also recognised as "C" below.
    const size_t end = locale.find_first_of(".@");
    std::string name(locale.substr(0, end));
    std::replace(name.begin(), name.end(), '-', '_');
    if (name == "C" || name == "POSIX") return {};
    const size_t split = name.find('_');
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        name[i] = static_cast<char>(split != std::string::npos && i > split ? std::toupper(c) : std::tolower(c));
    }
    return name;
}

}  // namespace

std::span<const Language> Translations::Languages() { return kLanguages; }

const Language* Translations::Find(std::string_view code) {
    const auto it = std::find_if(kLanguages.begin(), kLanguages.end(), [&](const Language& l) { return l.code == code; });
    return it == kLanguages.end() ? nullptr : &*it;
}

std::filesystem::path Translations::DefaultFolder() { return OsServices::BundleDataDir() / "locale"; }

// The new catalogue is built in a local and installed only at the end. For English, or after a
// failure, that local is still null, which drops the previous catalogue.
bool Translations::Use(std::string_view code, const std::filesystem::path& folder) {
    State& state = Shared();
    const Language* language = Find(code);
    std::unique_ptr<MoCatalogue> catalogue;
    bool ok = language != nullptr;
    if (!language) {
        Log::Warningf("Language '{}' is not one the game speaks; using English", code);
    } else if (language->code != "en") {
        std::string error;
        if (std::optional<MoCatalogue> loaded = MoCatalogue::Load(folder / (std::string(language->code) + ".mo"), error)) {
            catalogue = std::make_unique<MoCatalogue>(std::move(*loaded));
        } else {
            Log::Warningf("The {} texts cannot be read ({}); using English", language->nativeName, error);
            ok = false;
        }
    }
    // Takes the table's own code rather than the caller's view, which may not live long enough.
    state.current = ok ? language->code : kLanguages[0].code;
    state.catalogue = std::move(catalogue);
    // Counts failed calls too, since falling back to English can also change the words on screen.
    ++state.version;
    return ok;
}

std::string_view Translations::Current() { return Shared().current; }

uint64_t Translations::Version() { return Shared().version; }

// Each preference is tried in full, then by language alone, before the next one: {"pt_PT", "de"}
// gives "pt_BR", not "de".
std::string_view Translations::Match(const std::vector<std::string>& preferences) {
    for (const std::string& preference : preferences) {
        const std::string name = Normalise(preference);
        if (name.empty()) continue;
        if (const Language* exact = Find(name)) return exact->code;
        const std::string base = name.substr(0, name.find('_'));
        // A language without its region takes ours of that language ("pt" is Brazilian Portuguese here).
        for (const Language& language : kLanguages) {
            if (language.code.substr(0, language.code.find('_')) == base) return language.code;
        }
    }
    return kLanguages[0].code;
}

namespace detail {
// A translation asking for more arguments than were given makes fmt throw, and the English is
// formatted with the same arguments instead. That second call is outside the try, so an error in
// the English reaches the caller.
std::string FormatTranslated(std::string_view translated, std::string_view english, fmt::format_args args) {
    try {
        return fmt::vformat(translated, args);
    } catch (const fmt::format_error&) {
        return fmt::vformat(english, args);
    }
}
}  // namespace detail

std::string Translations::Translate(std::string_view context, std::string_view original) {
    const State& state = Shared();
    if (state.catalogue && !original.empty()) {
        // Returned as a copy, because a later Use destroys the catalogue the pointer leads into.
        if (const std::string* found = state.catalogue->Find(context, original)) return *found;
    }
    return std::string(original);
}

std::string Translations::TranslatePlural(std::string_view context, std::string_view singular, std::string_view plural,
                                          unsigned long n) {
    const State& state = Shared();
    if (state.catalogue) {
        if (const std::string* found = state.catalogue->FindPlural(context, singular, n)) return *found;
    }
    // Without a translation the words are English, so English's rule decides here, not the
    // catalogue's.
    return std::string(n == 1 ? singular : plural);
}

}  // namespace engine
