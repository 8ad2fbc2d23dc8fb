// The game's languages: every compiled catalogue of the bundle read by our own reader, each message's
// translation keeping the English's placeholders and rich-text tags whole, and the choice of language
// from the player's locale names, with English whenever a catalogue is missing or broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <ft2build.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include "engine/i18n/MoCatalogue.h"
#include "engine/i18n/Translations.h"
#include "engine/platform/PreferredLanguages.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiResources.h"

namespace engine::test {
namespace {

// Returns the whole matches from left to right, without their capture groups. They are copied out,
// so the result stays valid after a temporary pattern passed by the caller is gone.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

// The arguments a format string takes, by index: "{} {:02}" and "{1} {0:02}" both take {0, 1}, each with
// its format spec.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores the order, which a translation may change, but still notices an argument
    // dropped or used twice.
    std::multiset<std::string> found;
    int next = 0;
    for (const std::string& field : Matches(text, std::regex(R"(\{[0-9]*(:[^}]*)?\})"))) {
        const size_t colon = field.find(':');
        // The index is what lies between the brace and the colon, or the closing brace when there
        // is no colon: "{1:02}" gives "1", "{12}" gives "12" and "{}" gives an empty string.
        const std::string index = field.substr(1, (colon == std::string::npos ? field.size() - 1 : colon) - 1);
        // The spec keeps its colon and loses the closing brace: "{1:02}" is 6 long with the colon
        // at 2, so 3 characters are taken, ":02".
        const std::string spec = colon == std::string::npos ? "" : field.substr(colon, field.size() - 1 - colon);
        // Only fields without an index advance the counter, as in the format library. "{} {:02}"
        // becomes "0" and "1:02", the same set as "{1:02} {0}".
        found.insert((index.empty() ? std::to_string(next++) : index) + spec);
    }
    return found;
}

// Attributes are part of the compared text, so a translation that alters a colour or size value
// fails just like one that loses the tag. The order is left to TagsNest.
std::multiset<std::string> Tags(const std::string& text) {
    const std::vector<std::string> tags = Matches(text, std::regex(R"(</?(b|color|size)(=[^>]*)?>|<br>)"));
    return {tags.begin(), tags.end()};
}

// Every opened tag is closed, innermost first.
bool TagsNest(const std::string& text) {
    // A stack of the names still open. Line breaks are left out of the pattern because they have
    // no closing tag.
    std::vector<std::string> open;
    for (const std::string& tag : Matches(text, std::regex(R"(</?(b|color|size)(=[^>]*)?>)"))) {
        const bool closing = tag[1] == '/';
        // The pattern covers the whole tag and is replaced by its name, so "<color=red>" and
        // "</color>" both become "color" and can be matched.
        const std::string name = std::regex_replace(tag, std::regex(R"(</?([a-z]+).*)"), "$1");
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            // A closing tag must fit the latest one opened: "<b><size=2></b></size>" fails at
            // "</b>", where "size" is on top.
            return false;
        } else {
            open.pop_back();
        }
    }
    return open.empty();
}

// The parameter is a language code, which is also the stem of the catalogue's file name.
class Catalogues : public ::testing::TestWithParam<std::string_view> {};

TEST_P(Catalogues, TranslateEveryMessageKeepingItsPlaceholdersAndTags) {
    std::string error;
    const std::optional<MoCatalogue> catalogue =
        MoCatalogue::Load(Translations::DefaultFolder() / (std::string(GetParam()) + ".mo"), error);
    ASSERT_TRUE(catalogue) << error;
    // The loop below would pass on an empty catalogue, so a sensible number of messages is
    // demanded first.
    ASSERT_GT(catalogue->Entries().size(), 100u);
    for (const MoCatalogue::Entry& entry : catalogue->Entries()) {
        // A message without a plural has one form; otherwise the catalogue's own rule says how
        // many there must be. The check after it is fatal because the loop indexes the forms.
        const size_t forms = entry.originalPlural.empty() ? 1u : static_cast<size_t>(catalogue->Plurals().Count());
        ASSERT_EQ(entry.forms.size(), forms) << entry.original;
        for (size_t form = 0; form < forms; ++form) {
            const std::string& translated = entry.forms[form];
            // Form 0 is held against the English singular and the later ones against the plural.
            // The singular needs its number too: in Russian form 0 also serves 21 and 101.
            const std::string& english = form > 0 && !entry.originalPlural.empty() ? entry.originalPlural : entry.original;
            EXPECT_FALSE(translated.empty()) << entry.original;
            EXPECT_EQ(Placeholders(translated), Placeholders(english)) << entry.original << " -> " << translated;
            EXPECT_EQ(Tags(translated), Tags(english)) << entry.original << " -> " << translated;
            EXPECT_TRUE(TagsNest(translated)) << translated;
        }
    }
}

// The bundle's cut-down fonts hold a glyph for every character of every translation, in both weights:
// a letter missing from the subset would draw as a question mark.
TEST_P(Catalogues, EveryCharacterHasAGlyphInBothFonts) {
    std::string error;
    const std::optional<MoCatalogue> catalogue =
        MoCatalogue::Load(Translations::DefaultFolder() / (std::string(GetParam()) + ".mo"), error);
    ASSERT_TRUE(catalogue) << error;
    // Collected over the whole catalogue first, so each character is looked up once per font
    // however often it occurs.
    std::set<char32_t> characters;
    for (const MoCatalogue::Entry& entry : catalogue->Entries()) {
        for (const std::string& form : entry.forms) {
            for (const char32_t c : DecodeUtf8(form)) {
                // A newline breaks the line and is not drawn, so it needs no glyph.
                if (c != U'\n') characters.insert(c);
            }
        }
    }
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, (UiResources::DefaultFontDirectory() / file).string().c_str(), 0, &face), 0) << file;
        for (const char32_t c : characters) {
            // FreeType answers index 0 for a character the face does not have. The cast makes the
            // message print the code point as a hexadecimal number.
            EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << file << " lacks U+" << std::hex << static_cast<unsigned>(c);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

// English is not listed, being the text the others are compared with. The codes become test names,
// where a hyphen is not allowed but the underscore of pt_BR is.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, Catalogues, ::testing::Values("de", "fr", "es", "it", "pt_BR", "pl", "tr", "ru"),
                         [](const auto& info) { return std::string(info.param); });

class TranslationsTest : public ::testing::Test {
protected:
    // The language in use is shared by the whole process, so it is put back after each test, even
    // one that a failed ASSERT ended early.
    ~TranslationsTest() override { Translations::Use("en"); }
};

TEST_F(TranslationsTest, TextsAndPluralsComeFromTheLanguageInUse) {
    EXPECT_EQ(Tr("Settings"), "Settings");
    ASSERT_TRUE(Translations::Use("ru"));
    EXPECT_EQ(Translations::Current(), "ru");
    EXPECT_EQ(Tr("Settings"), "Настройки");
    // A text without a translation comes back unchanged, which lets the English text serve as the
    // lookup key.
    EXPECT_EQ(Tr("A text the catalogue lacks"), "A text the catalogue lacks");
    EXPECT_EQ(Tr(""), "") << "the empty text is not the catalogue's header";
    const struct {
        int coins;
        const char* shown;
    } coins[] = {{1, "1 монета"}, {3, "3 монеты"}, {5, "5 монет"}, {11, "11 монет"}, {21, "21 монета"}, {22, "22 монеты"}};
    for (const auto& c : coins) {
        // The count goes in twice: once to pick the form and once to fill the placeholder. 21
        // takes the form of 1, but 11 takes that of 5, because numbers ending in 11 are an
        // exception to the rule for a final 1.
        EXPECT_EQ(TrNFormat("{} coin", "{} coins", static_cast<unsigned long>(c.coins), c.coins), c.shown);
    }
    ASSERT_TRUE(Translations::Use("de"));
    EXPECT_EQ(TrFormat("Level {}", 7), "Level 7");
    EXPECT_EQ(TrNFormat("{} coin", "{} coins", 1, 1), "1 Münze");
    EXPECT_EQ(TrNFormat("{} coin", "{} coins", 2, 2), "2 Münzen");
}

TEST_F(TranslationsTest, AMissingOrBrokenCatalogueLeavesEnglish) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("translations_test_broken_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "de.mo", std::ios::binary) << "not a catalogue";
    const uint64_t before = Translations::Version();
    // Three ways to fail: de has a file that is no catalogue, fr has no file in this folder, and
    // xx has none in the default one. Russian is loaded before each, so that English afterwards
    // proves a fallback and not just a language left as it was.
    for (const auto& [code, where] : {std::pair{"de", folder}, std::pair{"fr", folder}, std::pair{"xx", Translations::DefaultFolder()}}) {
        ASSERT_TRUE(Translations::Use("ru"));
        EXPECT_FALSE(Translations::Use(code, where)) << code;
        EXPECT_EQ(Translations::Current(), "en") << code;
        EXPECT_EQ(Tr("Settings"), "Settings") << code;
    }
    EXPECT_GT(Translations::Version(), before) << "texts on screen read their words again";
    std::filesystem::remove_all(folder);

    std::string error;
    // The lengths are given because the bytes contain zeros: without the 20, the last string would
    // end at its first zero, after 4 bytes, and repeat the case before it.
    for (const std::string bytes : {std::string(), std::string("\xde\x12\x04\x95", 4), std::string("\xde\x12\x04\x95\0\0\0\0\x05\0\0\0\x1c\0\0\0\x44\0\0\0", 20)}) {
        EXPECT_FALSE(MoCatalogue::FromBytes(bytes, error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(TranslationsTest, TheFirstPreferredLocaleWeSpeakIsChosen) {
    // The cases cover encoding and modifier suffixes, a hyphen for the underscore, upper case, and
    // a region without its own catalogue, as pt_PT falling to pt_BR. English counts as a language
    // we speak, so en_GB ahead of de ends the search; names that match nothing are passed over,
    // and an exhausted list gives English.
    const struct {
        std::vector<std::string> preferences;
        std::string_view chosen;
    } cases[] = {
        {{"de_AT.UTF-8"}, "de"},      {{"pt-BR"}, "pt_BR"},       {{"pt_PT.UTF-8@euro"}, "pt_BR"},
        {{"C.UTF-8", "fr"}, "fr"},    {{"xx_YY", "ru_RU"}, "ru"}, {{"en_GB", "de"}, "en"},
        {{"TR"}, "tr"},               {{"POSIX"}, "en"},          {{}, "en"},
    };
    for (const auto& c : cases) EXPECT_EQ(Translations::Match(c.preferences), c.chosen) << ::testing::PrintToString(c.preferences);

    // LANGUAGE's list comes first, even under a "C" locale, then the first locale variable set.
    using List = std::vector<std::string>;
    EXPECT_EQ(PreferredLanguagesFrom("de", "", "", "C.UTF-8"), (List{"de", "C.UTF-8"}));
    EXPECT_EQ(PreferredLanguagesFrom("pl:ru", "", "", ""), (List{"pl", "ru"}));
    // The last three arguments are not merged: the first that is not empty wins and the rest are
    // ignored, whereas the first argument is a colon-separated list placed ahead of the winner.
    EXPECT_EQ(PreferredLanguagesFrom("", "it_IT.UTF-8", "fr_FR", "es_ES"), (List{"it_IT.UTF-8"}));
    EXPECT_EQ(PreferredLanguagesFrom("", "", "fr_FR", "es_ES"), (List{"fr_FR"}));
    EXPECT_EQ(PreferredLanguagesFrom("", "", "", "es_ES"), (List{"es_ES"}));
    // Both steps together: de stands before the "C" locale in the list, so it is the one chosen.
    EXPECT_EQ(Translations::Match(PreferredLanguagesFrom("de", "", "", "C.UTF-8")), "de");
}

}  // namespace
}  // namespace engine::test
