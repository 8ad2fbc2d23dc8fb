// The personalised-ads question over the menu: asked on a first start, saved as answered, kept across
// starts, reopened from the settings, and in the way of every tap and key until it is answered.

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "MenuFixture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiNavigator.h"
#include "game/presentation/LevelGraphicsManager.h"

namespace game::test {
namespace {

constexpr const char* Prompt = "PersonalizedAdsWindow";
constexpr const char* Yes = "PersonalizedAdsYesButton";
constexpr const char* No = "PersonalizedAdsNoButton";

class ConsentPrompt : public MenuFixture {
protected:
    // The base constructor has just stored an answer of 0. Deleting the key before any scene loads
    // makes this a first start.
    ConsentPrompt() { store.DeleteKey("HasPersonalizedAds"); }

    // Waits until a finger reaches the prompt's answers (the menu's tap blocker gone, the card grown).
    void LoadUntilAsked() {
        Load();
        // Gives up quietly after 120 frames, so the caller's own checks report a missing question.
        // On a start where the question was already answered the loop just runs out, leaving a
        // settled menu.
        for (int i = 0; i < 120 && !(ui.CanTap(Yes) && ui.CanTap(No)); ++i) Frames(1);
    }
    std::string FocusedName() {
        ui.Navigator().Refresh();
        engine::Selectable* focused = ui.Navigator().Shown();
        // An empty name stands for no visible focus and so matches neither answer.
        return focused ? focused->GetSceneObject().Name() : "";
    }
    void Key(engine::NavKey key) {
        ui.Navigator().Refresh();
        ui.Navigator().Press(key);
        // One frame lets the game act on the key before the test looks.
        Frames(1);
    }
};

struct StartCase {
    std::string name;
    std::optional<std::string> tap;  // the answer tapped on the first start; none: the game ended unanswered
    int saved;                       // "HasPersonalizedAds" afterwards, -1 for absent
    bool askedAgain;                 // on the next start
};

class ConsentAcrossStarts : public ConsentPrompt, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ConsentAcrossStarts, AskedUntilAnsweredAndTheAnswerIsKeptInTheSavedStore) {
    const StartCase& c = GetParam();
    const std::filesystem::path path = folder / "store.sqlite3";
    const auto start = [&](const std::function<void(engine::KeyValueStore&)>& play) {
        // Each start opens the same file anew, so whatever the second start finds must have come
        // through the file and not from memory.
        engine::KeyValueStore file = engine::KeyValueStore::Open(path);
        engine::KeyValueStore::SetShared(&file);
        GameSceneConfig config;
        config.levelsFolder = folder;
        GameSceneBuilder::Register(engine.Scenes(), config);
        LoadUntilAsked();
        play(file);
        engine.UnloadScenes();
        // The shared pointer must leave `file` before this lambda returns and destroys it. The
        // scene is unloaded first, while its store is still the shared one.
        engine::KeyValueStore::SetShared(&store);
    };
    start([&](engine::KeyValueStore&) {
        // A failed ASSERT leaves only this inner lambda; `start` still unloads the scene and puts
        // the in-memory store back.
        ASSERT_TRUE(Shown(Prompt)) << "a first start asks";
        if (c.tap) Tap(*c.tap);
        EXPECT_EQ(Shown(Prompt), !c.tap);
    });
    start([&](engine::KeyValueStore& file) {
        // The -1 keeps a missing key apart from a stored No, which is 0.
        EXPECT_EQ(file.HasKey("HasPersonalizedAds") ? file.GetInt("HasPersonalizedAds") : -1, c.saved);
        EXPECT_EQ(Shown(Prompt), c.askedAgain);
        EXPECT_EQ(ui.CanTap("PlayButton"), !c.askedAgain);
    });
}

INSTANTIATE_TEST_SUITE_P(Menu, ConsentAcrossStarts,
                         ::testing::Values(StartCase{"NeverAnswered", std::nullopt, -1, true},
                                           StartCase{"AnsweredYes", std::string(Yes), 1, false},
                                           StartCase{"AnsweredNo", std::string(No), 0, false}),
                         [](const auto& p) { return p.param.name; });

TEST_F(ConsentPrompt, APlayTapUnderTheQuestionStartsNoLevel) {
    LoadUntilAsked();
    // Clicks directly, because the fixture's Tap asserts success and this click has to fail.
    const engine::UiSystem::ClickResult click = ui.Click("PlayButton");
    EXPECT_FALSE(click.ok);
    EXPECT_THAT(click.error, ::testing::HasSubstr(Prompt)) << "the question's shade takes the tap";
    // Two seconds leave time for a wrongly started level to show itself by hiding the menu or
    // creating a ball.
    Seconds(2.0f);
    EXPECT_TRUE(Menu().MenuShown());
    EXPECT_EQ(LevelGraphicsManager::Instance->PlayerBall(), nullptr);
    for (const char* under : {"SettingsButton", "ShopButton", "RewardedAdButton", "LevelSelectButton"}) {
        EXPECT_FALSE(ui.CanTap(under)) << under;
    }
}

TEST_F(ConsentPrompt, KeysReachTheAnswersAndCancelAnswersNothing) {
    LoadUntilAsked();
    Key(engine::NavKey::Down);  // the first key shows the focus
    EXPECT_THAT(FocusedName(), ::testing::AnyOf(Yes, No));
    Key(engine::NavKey::Right);
    EXPECT_EQ(FocusedName(), Yes);
    // Up and then Down would move the focus to the menu's buttons if navigation could leave the
    // question.
    Key(engine::NavKey::Up);
    Key(engine::NavKey::Down);
    EXPECT_THAT(FocusedName(), ::testing::AnyOf(Yes, No)) << "the focus stays on the question";

    Key(engine::NavKey::Cancel);
    EXPECT_TRUE(Shown(Prompt)) << "Escape or a pad's B does not answer for the player";
    // The constructor removed this key, so its presence here would mean that Cancel had saved an
    // answer.
    EXPECT_FALSE(store.HasKey("HasPersonalizedAds"));

    Key(engine::NavKey::Left);
    EXPECT_EQ(FocusedName(), No);
    Key(engine::NavKey::Submit);
    EXPECT_FALSE(Shown(Prompt));
    // Reading with a default of -1 means that an unsaved answer cannot pass for No.
    EXPECT_EQ(store.GetInt("HasPersonalizedAds", -1), 0);
}

TEST_F(ConsentPrompt, AdSettingsAsksAgainOverTheSettingsAndTheNewAnswerReplacesTheOld) {
    LoadUntilAsked();
    Tap(Yes);
    // The old answer has to be in force first; otherwise the Revoked checked below would not prove
    // a change.
    ASSERT_EQ(ads.Consent(), engine::AdConsent::Granted);
    Tap("SettingsButton");
    Seconds(1.0f);

    Tap("AdSettingsButton");
    // The question needs some frames before its buttons take a tap, so this polls for up to 60
    // frames instead of assuming a duration.
    for (int i = 0; i < 60 && !ui.CanTap(No); ++i) Frames(1);
    EXPECT_TRUE(Shown(Prompt));
    EXPECT_FALSE(ui.CanTap("SettingsCloseButton")) << "the settings wait under the question";
    Tap(No);
    EXPECT_FALSE(Shown(Prompt));
    EXPECT_EQ(store.GetInt("HasPersonalizedAds", -1), 0);
    EXPECT_EQ(ads.Consent(), engine::AdConsent::Revoked) << "the running ad package hears the new answer at once";
    EXPECT_TRUE(ui.CanTap("SettingsCloseButton")) << "back on the settings";
    EXPECT_EQ(Menu().ScreenOpen(), MainMenuHUDManager::SettingsScreen);
}

}  // namespace
}  // namespace game::test
