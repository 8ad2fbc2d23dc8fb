// The settings' language choice as a player makes it: every language listed in its own name, a choice
// shown at once on the screens already open and kept for the next start.

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/i18n/Translations.h"
#include "engine/ui/Dropdown.h"
#include "game/progression/LanguageChoice.h"

namespace game::test {
namespace {

class LanguageSettings : public MenuFixture {
protected:
    ~LanguageSettings() override { engine::Translations::Use("en"); }

    std::string Words(const std::string& object, const std::string& child = {}) {
        engine::SceneObject* found = engine::FindObject(object, true);
        if (found && !child.empty()) {
            engine::Transform* inner = found->GetTransform().FindDeep(child);
            found = inner ? &inner->GetSceneObject() : nullptr;
        }
        engine::Text* text = found ? found->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(no text)";
    }
};

TEST_F(LanguageSettings, AChoiceShowsAtOnceAndIsKeptForTheNextStart) {
    Load();
    Tap("SettingsButton");
    Seconds(1.0f);
    auto* dropdown = Find<engine::Dropdown>("LanguageDropdown");
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string>{"English", "Deutsch", "Français", "Español", "Italiano",
                                                               "Português (Brasil)", "Polski", "Türkçe", "Русский"}));
    EXPECT_EQ(dropdown->SelectedText(), "English");
    EXPECT_EQ(Words("SettingsWindow", "Title"), "Settings");

    dropdown->Show();  // as a tap on it does
    Frames(1);
    Tap("Item 1");
    EXPECT_EQ(store.GetString("Language"), "de");
    EXPECT_EQ(dropdown->SelectedText(), "Deutsch");
    // Texts built with the screens and texts the menu wrote since both read their words again.
    EXPECT_EQ(Words("SettingsWindow", "Title"), "Einstellungen");
    EXPECT_EQ(Words("PlayButton", "Label"), "SPIELEN");
    EXPECT_EQ(Words("ResetHint"), "Zurücksetzen löscht allen Fortschritt");
    EXPECT_EQ(Words("LevelSkinDropdown", "Label"), "Gruft") << "options built from words are built again";
    EXPECT_EQ(Find<engine::Dropdown>("LevelSkinDropdown")->Options().front(), "Gruft");

    // A restart on a French system: the saved choice wins.
    engine.UnloadScenes();
    engine::Translations::Use("en");
    EXPECT_EQ(ChooseLanguage(store, {"fr_FR.UTF-8"}), "de");
    engine::Translations::Use(ChooseLanguage(store, {"fr_FR.UTF-8"}));
    GameSceneConfig config;
    config.levelsFolder = folder;
    GameSceneBuilder::Register(engine.Scenes(), config);
    Load();
    Tap("SettingsButton");
    Seconds(1.0f);
    EXPECT_EQ(Find<engine::Dropdown>("LanguageDropdown")->SelectedText(), "Deutsch");
    EXPECT_EQ(Words("SettingsWindow", "Title"), "Einstellungen");

    // A progress reset keeps how the player reads the game.
    Tap("ResetButton");
    Seconds(1.0f);
    Tap("ResetConfirmButton");
    Seconds(1.0f);
    EXPECT_EQ(store.GetString("Language"), "de");
}

TEST_F(LanguageSettings, WithoutAChoiceTheSystemsLanguageIsUsedAndAnUnknownOneIsIgnored) {
    EXPECT_EQ(ChooseLanguage(store, {"ru_RU.UTF-8", "en_US"}), "ru");
    EXPECT_EQ(ChooseLanguage(store, {"ja_JP"}), "en");
    store.SetString("Language", "tlh");  // a language a newer game might speak
    EXPECT_EQ(ChooseLanguage(store, {"pl_PL"}), "pl");
    store.SetInt("Language", 3);  // not even a text
    EXPECT_EQ(ChooseLanguage(store, {"it"}), "it");
}

}  // namespace
}  // namespace game::test
