// The level editor as a designer drives it: typing sizes and a number, ticking walls, saving into a
// levels folder that already holds levels, and the live check of the drawn level.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/control/LevelManager.h"
#include "game/editor/LevelCreator.h"
#include "game/scenes/LevelEditorSceneBuilder.h"
#include "game/scenes/LevelTrialSceneBuilder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class LevelEditor : public ::testing::Test {
protected:
    LevelEditor() {
        folder = fs::temp_directory_path() /
                 ("editor_test_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(folder);
        // Level 1 is in place before the scene loads, so the number 1 is taken at the start of
        // every test.
        WriteFile("1.txt", "1111\n1000\n");
        engine.AddSystem(ui);
        LevelEditorSceneBuilder::Register(engine.Scenes(), folder);
        engine.Scenes().LoadSceneNow(LevelEditorSceneBuilder::SceneName);
        engine.StepFrames(1);
    }
    ~LevelEditor() override {
        // The scenes go while the UI system is still attached, and the system is taken out before
        // the member ui dies; ui is declared after engine, so it would otherwise be destroyed
        // while still registered.
        engine.UnloadScenes();
        engine.RemoveSystem(ui);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Click(const std::string& name) {
        const engine::UiSystem::ClickResult result = ui.Click(name);
        ASSERT_TRUE(result.ok) << result.error;
    }
    // Into a field as a designer types: a tap on it, then the keys.
    void Type(const std::string& field, const std::string& text) {
        Click(field);
        ui.InjectText(text);
        engine.StepFrames(1);
    }
    // A fresh grid of rows x columns with the given boxes ticked.
    void Draw(int rows, int columns, std::initializer_list<const char*> walls) {
        Type("RowInput", std::to_string(rows));
        Type("ColumnInput", std::to_string(columns));
        Click("GenerateButton");
        for (const char* wall : walls) Click(wall);
    }
    engine::SceneObject* Find(const std::string& name) { return engine.Scenes().ActiveScene().Find(name, true); }
    engine::Rect ScreenRect(const std::string& name) { return Find(name)->GetComponent<engine::RectTransform>()->ScreenRect(); }
    bool SaveReady() { return Find("SaveButton")->GetComponent<engine::Button>()->IsInteractable(); }
    engine::Text& NumberLabel() { return *Find("LevelNumberText")->GetComponent<engine::Text>(); }
    std::string CheckLine() { return Find("CheckText")->GetComponent<engine::Text>()->PlainText(); }
    static LevelCreator& Creator() { return *LevelCreator::Instance; }

    fs::path folder;
    // Must stay ahead of tweens, which is built from it; members die in reverse order, so the
    // engine also outlives tweens and ui.
    engine::Engine engine{engine::EngineConfig{}};
    engine::TweenManager tweens{engine};
    engine::UiSystem ui{fs::path()};
};

TEST_F(LevelEditor, ATwoByThreeGridWithTheTopLeftBoxTickedSavesItsTwoLines) {
    Type("LevelNumberInput", "2");
    Draw(2, 3, {"toggle 0.0"});
    ASSERT_EQ(Creator().Toggles().size(), 6u);
    EXPECT_EQ(Find("toggle 1.2")->Name(), "toggle 1.2");
    EXPECT_TRUE(Creator().LastCheck()->fitToPlay);  // right, up, left paint it: saved without a question
    Click("SaveButton");
    EXPECT_FALSE(Find("SaveWarningWindow")->ActiveInHierarchy());
    EXPECT_EQ(ReadFile("2.txt"), "011\n111\n");
    // The flags run row by row and a ticked box is a wall, written 0: the first of six flags turns
    // row 0 into 011 and leaves row 1 as 111.
    EXPECT_EQ(LevelCreator::TogglesToLevel(std::vector<bool>{true, false, false, false, false, false}, 2, 3),
              (std::vector<std::string>{"011", "111"}));
}

TEST_F(LevelEditor, AnExistingNumberShowsRedAndCannotBeSavedAndAFreeOneShowsGreen) {
    const struct {
        const char* typed;
        const char* label;
        bool free;
    } cases[] = {// a level of the folder, a free number, no level numbers, and past the highest number: the
                 // field keeps the fifth digit and says the limit rather than drop it
                 {"1", "Level 1", false},    {"7", "Level 7", true},          {"0", "Level 0", false},
                 {"-3", "Level -3", false},  {"97531", "At most 9999", false}, {"9999", "Level 9999", true}};
    Draw(2, 2, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Find("LevelNumberInput")->GetComponent<engine::InputField>()->SetText("");
        Type("LevelNumberInput", c.typed);
        if (std::string(c.typed) != "-3") EXPECT_EQ(Find("LevelNumberInput")->GetComponent<engine::InputField>()->GetText(), c.typed);
        EXPECT_EQ(NumberLabel().GetText(), c.label);
        EXPECT_EQ(NumberLabel().GetColor(), c.free ? LevelCreator::FreeNumberColor : LevelCreator::TakenNumberColor);
        EXPECT_EQ(SaveReady(), c.free);
    }
    Find("LevelNumberInput")->GetComponent<engine::InputField>()->SetText("1");
    Creator().OnSaveButtonClick();  // even pressed from code
    EXPECT_EQ(ReadFile("1.txt"), "1111\n1000\n");
}

TEST_F(LevelEditor, AfterASaveTheSameNumberCannotBeSavedAgain) {
    Type("LevelNumberInput", "5");
    Draw(1, 3, {});
    Click("SaveButton");
    EXPECT_EQ(ReadFile("5.txt"), "111\n");
    EXPECT_FALSE(SaveReady());
    EXPECT_EQ(NumberLabel().GetColor(), LevelCreator::TakenNumberColor);
    // Changes the drawing to 110, so a write by either handler would show in the file, which must
    // still read 111.
    Click("toggle 0.2");
    Creator().OnSaveButtonClick();
    Creator().OnSaveAnywayClick();
    EXPECT_EQ(ReadFile("5.txt"), "111\n");
}

TEST_F(LevelEditor, AFileUnderTheNumberIsNeverWrittenOverEvenWhenItIsNoLevel) {
    // Written after the scene was loaded, so the editor has to look at the folder again to see
    // that 6 is taken, and has to count a file that holds no level.
    WriteFile("6.txt", "not a level\n");
    Type("LevelNumberInput", "6");
    EXPECT_FALSE(SaveReady());
    Draw(1, 2, {});
    Creator().OnSaveButtonClick();
    Creator().OnSaveAnywayClick();
    EXPECT_EQ(ReadFile("6.txt"), "not a level\n");
}

TEST_F(LevelEditor, ASaveThatCannotWriteSaysSoOnTheScreenAndKeepsTheNumberFree) {
    Type("LevelNumberInput", "9");
    Draw(1, 3, {});
    // The levels folder is gone and a plain file holds its name: no level can be created in it.
    fs::remove_all(folder);
    std::ofstream(folder) << "in the way\n";
    Click("SaveButton");
    EXPECT_FALSE(Find("SaveWarningWindow")->ActiveInHierarchy());
    EXPECT_NE(CheckLine().find("Not saved"), std::string::npos) << CheckLine();
    EXPECT_TRUE(SaveReady());

    // With the folder back, the same Save works without retyping the number or redrawing the grid:
    // the failed attempt lost neither.
    fs::remove(folder);
    fs::create_directories(folder);
    Click("SaveButton");
    EXPECT_EQ(ReadFile("9.txt"), "111\n");
    EXPECT_NE(CheckLine().find("Saved level 9"), std::string::npos) << CheckLine();
}

TEST_F(LevelEditor, TheNumberIsOnlyDigitsSoALevelCanOnlyLandInTheLevelsFolder) {
    Type("LevelNumberInput", "../8");
    EXPECT_EQ(Find("LevelNumberInput")->GetComponent<engine::InputField>()->GetText(), "8");
    Draw(1, 2, {});
    Click("SaveButton");
    EXPECT_EQ(ReadFile("8.txt"), "11\n");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    EXPECT_EQ(files.size(), 2u);
    // Where ../8 would have led had the dots and the slash been kept.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "8.txt"));
}

TEST_F(LevelEditor, TheDrawnLevelIsCheckedOnEveryTickAndAFailingOneAsksBeforeItIsSaved) {
    Type("LevelNumberInput", "3");
    // Two rows of two: up, right, down paint it all; no two swipes do.
    Draw(2, 2, {});
    ASSERT_TRUE(Creator().LastCheck());
    EXPECT_TRUE(Creator().LastCheck()->fitToPlay);
    EXPECT_EQ(Creator().LastCheck()->fewestSwipes, 3);
    EXPECT_TRUE(Creator().LastCheck()->provenFewest);
    EXPECT_NE(CheckLine().find("fewest swipes 3"), std::string::npos) << CheckLine();

    Click("toggle 1.0");  // the start column holds one cell, the one a roll can never come back to
    // The open cells left are 0.0 and 1.1, which touch only at a corner, so no straight roll leads
    // from one to the other.
    Click("toggle 0.1");
    EXPECT_FALSE(Creator().LastCheck()->fitToPlay);
    EXPECT_NE(CheckLine().find("Not playable"), std::string::npos) << CheckLine();

    Click("SaveButton");
    EXPECT_TRUE(Find("SaveWarningWindow")->ActiveInHierarchy());
    EXPECT_FALSE(fs::exists(folder / "3.txt"));
    // Keeping on editing leaves the drawing and the number as they were, so the next Save asks the
    // same question again and SaveAnywayButton then writes row 0 as 10 and row 1 as 01.
    Click("KeepEditingButton");
    EXPECT_FALSE(fs::exists(folder / "3.txt"));
    Click("SaveButton");
    Click("SaveAnywayButton");
    EXPECT_EQ(ReadFile("3.txt"), "10\n01\n");
}

TEST_F(LevelEditor, ResetTakesTheGridAwayAndBringsTheSizeFieldsBack) {
    Draw(3, 3, {"toggle 1.1"});
    EXPECT_FALSE(Find("RowInput")->ActiveInHierarchy());
    Click("ResetButton");
    engine.StepFrames(1);
    EXPECT_TRUE(Creator().Toggles().empty());
    EXPECT_EQ(Find("toggle 1.1"), nullptr);
    EXPECT_TRUE(Find("RowInput")->ActiveInHierarchy());
    EXPECT_TRUE(Find("GenerateButton")->ActiveInHierarchy());
    EXPECT_FALSE(Find("SaveButton")->ActiveInHierarchy());
    const struct {
        const char* rows;
        bool generates;
    } sizes[] = {{"0", false}, {"31", false}, {"30", true}};
    for (const auto& size : sizes) {
        Find("RowInput")->GetComponent<engine::InputField>()->SetText(size.rows);
        EXPECT_EQ(Find("GenerateButton")->GetComponent<engine::Button>()->IsInteractable(), size.generates) << size.rows;
        // A Generate that does not take a tap says why on the screen.
        if (size.generates) {
            EXPECT_EQ(CheckLine(), "") << size.rows;
        } else {
            EXPECT_EQ(CheckLine(), "Cannot generate: rows and columns each go from 1 to 30") << size.rows;
        }
    }
}

TEST_F(LevelEditor, ASaveRefusedBecauseTheFileAppearedMeanwhileSaysSo) {
    Type("LevelNumberInput", "4");
    Draw(1, 3, {});
    WriteFile("4.txt", "someone else's\n");  // another copy of the editor, or a designer's hand
    Click("SaveButton");
    EXPECT_EQ(ReadFile("4.txt"), "someone else's\n");
    EXPECT_NE(CheckLine().find("Not saved"), std::string::npos) << CheckLine();
    EXPECT_NE(CheckLine().find("4.txt appeared meanwhile"), std::string::npos) << CheckLine();
    EXPECT_FALSE(SaveReady());
}

// A level too large to prove free of dead ends has no fault found: it is "not proven", and the save's
// question says so, not that the level cannot be played.
TEST_F(LevelEditor, ALevelTooLargeToProveIsNotProvenRatherThanNotPlayable) {
    Type("LevelNumberInput", "3");
    Draw(10, 10, {"toggle 0.3", "toggle 0.5", "toggle 1.3", "toggle 2.8", "toggle 4.6", "toggle 4.7", "toggle 5.0",
                  "toggle 5.4", "toggle 6.4", "toggle 7.7", "toggle 7.9", "toggle 8.0", "toggle 8.9", "toggle 9.0", "toggle 9.2"});
    ASSERT_TRUE(Creator().LastCheck());
    EXPECT_FALSE(Creator().LastCheck()->fitToPlay);
    EXPECT_TRUE(Creator().LastCheck()->unproven);
    EXPECT_EQ(CheckLine().rfind("Not proven: more than 200000 positions", 0), 0u) << CheckLine();
    Click("SaveButton");
    ASSERT_TRUE(Find("SaveWarningWindow")->ActiveInHierarchy());
    EXPECT_EQ(Find("SaveWarningCard")->GetTransform().Find("Ribbon")->Find("Title")->GetSceneObject().GetComponent<engine::Text>()->PlainText(),
              "Not proven");
    EXPECT_NE(Find("SaveWarningText")->GetComponent<engine::Text>()->PlainText().find("could not be proven playable"), std::string::npos);
    // A level with a fault found keeps its plain name.
    Click("KeepEditingButton");
    Click("toggle 1.4");  // the top row's cell between two walls is shut in
    ASSERT_FALSE(Creator().LastCheck()->fitToPlay);
    EXPECT_FALSE(Creator().LastCheck()->unproven);
    EXPECT_EQ(CheckLine().rfind("Not playable", 0), 0u) << CheckLine();
}

// The grid takes what room the window leaves: under the form on a tall screen, beside it on a wide one,
// and it moves when the window changes shape while the designer draws.
TEST_F(LevelEditor, TheGridFitsTheWindowItIsDrawnIn) {
    const glm::ivec2 before = engine::Screen::Size();
    Draw(30, 30, {});
    const auto spacing = [this] {
        const auto centre = [this](const char* name) { return Find(name)->GetComponent<engine::RectTransform>()->ScreenRect().Center(); };
        return centre("toggle 0.1").x - centre("toggle 0.0").x;
    };
    const struct {
        glm::ivec2 screen;
        float fewestPixels;  // between box centres; 720 pixels of height hold 31 boxes of 23
    } windows[] = {{{540, 960}, 15.0f}, {{1280, 720}, 21.0f}, {{540, 960}, 15.0f}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.screen.x);
        engine::Screen::SetSize(window.screen);
        engine.StepFrames(2);
        EXPECT_GE(spacing(), window.fewestPixels);
        const engine::Rect first = Find("toggle 0.0")->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect last = Find("toggle 29.29")->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(first.x, 0.0f);
        EXPECT_GE(last.y, 0.0f);
        EXPECT_LE(last.x + last.width, static_cast<float>(window.screen.x));
        EXPECT_LE(first.y + first.height, static_cast<float>(window.screen.y));
        // Clear of the form's buttons.
        const engine::Rect save = Find("SaveButton")->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(first.y + first.height <= save.y || first.x >= save.x + save.width) << "the grid runs under the Save button";
    }
    engine::Screen::SetSize(before);
}

// The form shows what can be used now: no lone box before there is a grid, each field under its own
// caption (gone with it), and the boxes of a small grid grown to the room there is.
TEST_F(LevelEditor, TheFormShowsWhatCanBeUsedWithEachCaptionOverItsField) {
    EXPECT_FALSE(Find("RefToggle")->ActiveInHierarchy());
    for (const char* field : {"RowInput", "ColumnInput", "LevelNumberInput"}) {
        SCOPED_TRACE(field);
        const engine::Rect box = ScreenRect(field);
        const engine::Rect caption = ScreenRect(std::string(field) + "Caption");
        EXPECT_NEAR(caption.Center().x, box.Center().x, 1.0f);
        // y grows upwards: the caption sits on the field, not half a screen away.
        EXPECT_GE(caption.y, box.y + box.height - 1.0f);
        EXPECT_LE(caption.y, box.y + box.height + 20.0f);
    }
    Draw(3, 3, {});
    engine.StepFrames(1);
    EXPECT_FALSE(Find("RowInputCaption")->ActiveInHierarchy());
    EXPECT_TRUE(Find("LevelNumberInputCaption")->ActiveInHierarchy());
    EXPECT_TRUE(Find("PlayButton")->ActiveInHierarchy());
    // 540 pixels of width give three boxes far more than the model's 32.
    EXPECT_GE(ScreenRect("toggle 0.1").Center().x - ScreenRect("toggle 0.0").Center().x, 60.0f);
    const engine::Rect first = ScreenRect("toggle 0.0");
    const engine::Rect last = ScreenRect("toggle 2.2");
    const engine::Rect panel = ScreenRect("TogglePanel");
    EXPECT_NEAR((first.x + last.x + last.width) * 0.5f, panel.Center().x, 1.0f) << "the grid stands in the middle";
    Click("ResetButton");
    engine.StepFrames(1);
    EXPECT_FALSE(Find("RefToggle")->ActiveInHierarchy());
    EXPECT_FALSE(Find("PlayButton")->ActiveInHierarchy());
}

// Play tries the grid as the game plays a level file, on a store of the trial's own: the player's
// progress is neither advanced nor spent by it, their settings come along, and back in the editor the
// grid is as it was left. A grid that is no level at all says why instead.
TEST_F(LevelEditor, PlayTriesTheDrawnLevelWithoutTouchingTheProgressAndComesBackToTheSameGrid) {
    engine::KeyValueStore player = engine::KeyValueStore::InMemory();
    player.SetInt("Level", 7);
    player.SetInt("Coin", 50);
    player.SetInt("HasPersonalizedAds", 1);
    player.SetString("Language", "de");
    engine::KeyValueStore::SetShared(&player);

    Draw(1, 1, {"toggle 0.0"});
    Click("PlayButton");
    engine.StepFrames(2);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), LevelEditorSceneBuilder::SceneName);
    EXPECT_EQ(CheckLine(), "Cannot play: the left column holds no floor cell for the rock to start on");
    Click("ResetButton");
    for (const char* field : {"RowInput", "ColumnInput"}) Find(field)->GetComponent<engine::InputField>()->SetText("");

    Type("LevelNumberInput", "12");
    Draw(2, 3, {"toggle 0.0"});
    Click("PlayButton");
    engine.StepFrames(4);
    ASSERT_EQ(engine.Scenes().ActiveScene().Name(), LevelTrialSceneBuilder::SceneName);
    engine::KeyValueStore* trialStore = engine::KeyValueStore::Shared();
    ASSERT_NE(trialStore, &player);
    EXPECT_EQ(trialStore->GetInt("HasPersonalizedAds"), 1);
    EXPECT_EQ(trialStore->GetString("Language"), "de");
    EXPECT_FALSE(trialStore->HasKey("Coin"));
    const LevelGrid& grid = engine.Scenes().ActiveScene().FindObjectOfType<LevelManager>()->Grid();
    ASSERT_EQ(grid.Rows(), 2);
    ASSERT_EQ(grid.Columns(), 3);
    EXPECT_EQ(grid.State({0, 0}), BlockState::Solid);

    // Once the rock has landed and the level takes taps.
    for (int i = 0; i < 300 && !ui.CanTap("BackToEditorButton"); ++i) engine.StepFrames(1);
    Click("BackToEditorButton");
    engine.StepFrames(2);
    ASSERT_EQ(engine.Scenes().ActiveScene().Name(), LevelEditorSceneBuilder::SceneName);
    EXPECT_EQ(engine::KeyValueStore::Shared(), &player);
    EXPECT_EQ(player.GetInt("Level"), 7);
    EXPECT_EQ(player.GetInt("Coin"), 50);
    ASSERT_EQ(Creator().Toggles().size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Creator().Toggles()[i]->IsOn(), i == 0) << i;
    EXPECT_EQ(Find("LevelNumberInput")->GetComponent<engine::InputField>()->GetText(), "12");
    EXPECT_TRUE(Creator().LastCheck()->fitToPlay);
    engine.UnloadScenes();
    engine::KeyValueStore::SetShared(nullptr);
}

}  // namespace
}  // namespace game::test
