#pragma once
// The level selector's scrolling two-column grid, built around the current level (the first one not
// beaten) each time the screen is shown: ten levels before it and up to ten after, growing by five
// at either end as the player scrolls there. Beaten levels replay; later levels are locked, except
// those played before and one more once the current level is beaten. Choosing a level publishes
// "Level Selected" and starts play through the main menu.

#include <glm/vec2.hpp>

#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "game/progression/LevelStatus.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class GameAudioManager;
class LevelButton;
class LevelLoader;
class MainMenuHUDManager;
class SaveManager;

class LevelSelectorScroll : public engine::SingleInstance<LevelSelectorScroll> {
public:
    struct Setup {
        engine::Ref<engine::ScrollRect> scrollRect;              // the vertical scroll view (its own object's)
        engine::Ref<engine::GridLayoutGroup> contentGridLayout;  // its cell height sets the scrolling
        engine::Ref<engine::RectTransform> contentPanel;         // the scrolled content
        engine::Template levelButtonTemplate;                    // a button with a LevelButton
        engine::Ref<engine::SceneObject> buttonHolder;           // parent of the level buttons
        engine::Required<LevelLoader> loader;                    // which levels exist
        engine::Required<SaveManager> save;                      // what the player has beaten
        engine::Required<MainMenuHUDManager> menu;               // starts the chosen level
        engine::Required<GameAudioManager> audio;                // a level button's click
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    static constexpr int LevelsAround = 10;    // before and after the current level at first
    static constexpr int LevelsPerGrowth = 5;  // added at an end when it is reached
    static constexpr float TopReached = 0.99f;
    static constexpr float BottomNear = 0.15f;

    // Builds the grid around level `levelNumber`; the number of buttons before it.
    int InitializeLevelSelector(int levelNumber);
    // The top was reached: up to five earlier levels; the number of buttons added.
    int GetPreviousLevels();
    // The bottom is near: up to five later levels. Always false.
    bool GetMoreLevels();
    // Puts the row of button `levelIndex` at the top of the view, `offset` units lower.
    void ScrollLevelIntoView(int levelIndex, int offset);
    void ScrollLevelIntoView(engine::SceneObject* level);
    // Bound to the scroll view's value change.
    void LevelSelectorScrolled(glm::vec2 scroll);
    void SelectLevel(int levelNumber, bool levelPlayed);
    // A level button was tapped: its click, then the level.
    void PressLevel(int levelNumber, bool levelPlayed);
    // Bound to the "play the latest level" button.
    void SelectMaxLevel();

    // --- State, for tests ---
    int SelectorMinLevel() const { return _selectorMinLevel; }
    int SelectorMaxLevel() const { return _selectorMaxLevel; }
    int LatestLevel() const { return _latestLevel; }
    // The buttons in grid order.
    std::vector<LevelButton*> Buttons() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    LevelButton* AddButton();
    // Levels after the current one: played ones replay, one more opens once the current level is beaten.
    void SetUpLaterLevel(LevelButton& button, int level);
    bool LevelExists(int level) const;
    LevelStatus StatusOf(int level) const;
    // The button dressed for its level, the par mark included.
    void SetUp(LevelButton& button, int level, bool played, int pepas, bool playable, bool current) const;
    float RowPitch() const;

    engine::Configured<Setup> _setup;
    int _selectorCurrentLevel = 0;
    int _selectorMinLevel = 0;
    int _selectorMaxLevel = 0;
    bool unlockedLevel = false;
    int _latestLevel = 0;
    bool _retrievingLevels = false;
    // The grid counts its columns when it is next laid out, which may be after OnEnable scrolled (a
    // window of another shape since): the scroll is made again then if the count changed.
    int _pendingScrollIndex = -1;
    int _scrolledPerRow = 0;
    int _arrangementsAtScroll = 0;
};

}  // namespace game
