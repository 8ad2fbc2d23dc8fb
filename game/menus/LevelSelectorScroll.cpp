/*
 * Builds a window of level buttons around the first unbeaten level and widens it as the player
 * nears either end. OnEnable rebuilds the buttons and scrolls to the current one, and Update
 * repeats that scroll once if the layout turns out to have another column count.
 * LevelSelectorScrolled adds levels at the ends, and a tap on a button comes back through
 * PressLevel to the main menu. The order of the holder's children is the grid order, and the
 * scrolling arithmetic and the growth both rely on it.
 */
#include "game/menus/LevelSelectorScroll.h"

#include <cmath>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EventManager.h"
#include "game/core/Events.h"
#include "game/audio/GameAudioManager.h"
#include "game/levels/LevelLoader.h"
#include "game/menus/LevelButton.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/progression/SaveManager.h"

namespace game {
namespace {

// A level number of -1 marks a status with no record behind it, so its nuggets are not to be read.
bool Played(const LevelStatus& status) { return status.LevelNumber != -1; }

}  // namespace

bool LevelSelectorScroll::LevelExists(int level) const { return _setup->loader && _setup->loader->LevelExists(level); }

LevelStatus LevelSelectorScroll::StatusOf(int level) const { return _setup->save ? _setup->save->GetLevelStatus(level) : LevelStatus{}; }

void LevelSelectorScroll::SetUp(LevelButton& button, int level, bool played, int pepas, bool playable, bool current) const {
    button.Setup(level, played, pepas, playable, current);
    // The par mark needs a played level, a par on record and that par met; otherwise the badge is
    // switched off.
    const std::optional<LevelPar> par = _setup->save ? _setup->save->GetLevelPar(level) : std::nullopt;
    button.ShowParMet(played && par && par->Met());
}

void LevelSelectorScroll::OnEnable() {
    // With 7 levels passed the grid is built around level 8, and levels 1 to 7 make `before` 7.
    _latestLevel = (_setup->save ? _setup->save->GetMaxLevelPast() : 0) + 1;
    const int before = InitializeLevelSelector(_latestLevel);
    const engine::GridLayoutGroup* grid = _setup->contentGridLayout.Get();
    const int cellHeight = grid ? static_cast<int>(grid->CellSize().y) : 0;
    // Half a cell of offset leaves the lower part of the previous row in sight, a hint that there
    // is more above.
    ScrollLevelIntoView(before, cellHeight / 2);
    _pendingScrollIndex = before;
    _arrangementsAtScroll = grid ? grid->Arrangements() : 0;
}

void LevelSelectorScroll::Update() {
    if (_pendingScrollIndex < 0) return;
    const engine::GridLayoutGroup* grid = _setup->contentGridLayout.Get();
    if (!grid) {
        _pendingScrollIndex = -1;
        return;
    }
    // The column count can be trusted only once the grid has been arranged again since OnEnable
    // scrolled.
    if (grid->Arrangements() == _arrangementsAtScroll) return;  // not laid out yet
    const int index = _pendingScrollIndex;
    _pendingScrollIndex = -1;
    // Index 7 is in row 3 with two columns but in row 2 with three, so the first scroll is right
    // only for the count it used. The pending index is already cleared, so this happens once per
    // showing.
    if (grid->ColumnCount() != _scrolledPerRow) ScrollLevelIntoView(index, static_cast<int>(grid->CellSize().y) / 2);
}

std::vector<LevelButton*> LevelSelectorScroll::Buttons() const {
    std::vector<LevelButton*> buttons;
    if (engine::SceneObject* holder = _setup->buttonHolder.Get()) {
        for (engine::Transform* child : holder->GetTransform().Children()) {
            if (!child->GetSceneObject().IsAlive()) continue;
            if (auto* button = child->GetSceneObject().GetComponent<LevelButton>()) buttons.push_back(button);
        }
    }
    return buttons;
}

LevelButton* LevelSelectorScroll::AddButton() {
    engine::SceneObject* holder = _setup->buttonHolder.Get();
    // Without a holder or a template no button can be made; callers take null as nothing added.
    if (!holder || !_setup->levelButtonTemplate) return nullptr;
    engine::SceneObject* object = GetScene().Instantiate(_setup->levelButtonTemplate, &holder->GetTransform());
    LevelButton* button = object ? object->GetComponent<LevelButton>() : nullptr;
    if (button) button->PressesThrough(*this);
    return button;
}

int LevelSelectorScroll::InitializeLevelSelector(int levelNumber) {
    _selectorCurrentLevel = levelNumber;
    _selectorMinLevel = levelNumber - LevelsAround;
    _selectorMaxLevel = levelNumber + LevelsAround;
    for (LevelButton* button : Buttons()) {
        // Out of the holder at once, so the buttons made next are the only ones it lists.
        button->GetTransform().SetParent(nullptr, false);
        GetScene().Destroy(&button->GetSceneObject());
    }
    // With no such level the selector stays empty, the old buttons having been removed already.
    if (!LevelExists(levelNumber)) return 0;

    int before = 0;
    // Levels before the current one are shown as beaten without asking their status, which gives
    // only the stars. The range is cut at 1: around level 8 it starts there and not at -2.
    for (int level = std::max(1, levelNumber - LevelsAround); level < levelNumber; ++level) {
        if (LevelButton* button = AddButton()) {
            SetUp(*button, level, true, StatusOf(level).Nuggets, true, false);
            ++before;
        }
    }
    const LevelStatus current = StatusOf(levelNumber);
    if (LevelButton* button = AddButton())
        SetUp(*button, levelNumber, Played(current), Played(current) ? current.Nuggets : 0, true, true);

    // The one extra open level is granted per rebuild. The flag then outlives this method, so
    // levels added by GetMoreLevels do not open a second one.
    unlockedLevel = false;
    for (int level = levelNumber + 1; level <= levelNumber + LevelsAround && LevelExists(level); ++level) {
        if (LevelButton* button = AddButton()) SetUpLaterLevel(*button, level);
    }
    return before;
}

void LevelSelectorScroll::SetUpLaterLevel(LevelButton& button, int level) {
    const LevelStatus status = StatusOf(level);
    if (Played(status)) {
        // A level with a record stays open wherever it lies, and does not use up the one extra
        // level.
        SetUp(button, level, true, status.Nuggets, true, false);
    } else if (Played(StatusOf(_selectorCurrentLevel)) && !unlockedLevel) {
        unlockedLevel = true;
        SetUp(button, level, false, 0, true, false);
    } else {
        SetUp(button, level, false, 0, false, false);
    }
}

int LevelSelectorScroll::GetPreviousLevels() {
    // A minimum of 1 or less means level 1 is already in the grid.
    if (_selectorMinLevel < 2) return 0;
    const int oldMin = _selectorMinLevel;
    _selectorMinLevel -= LevelsPerGrowth;
    int added = 0;
    // From a minimum of 10 this adds 9 down to 5; the next call moves the minimum to 0 but adds
    // only 4 to 1.
    for (int level = oldMin - 1; level >= _selectorMinLevel && level > 0; --level) {
        LevelButton* button = AddButton();
        if (!button) break;
        // Going down through the levels and putting each in front leaves them in rising order.
        button->GetTransform().SetAsFirstSibling();
        const LevelStatus status = StatusOf(level);
        SetUp(*button, level, Played(status), Played(status) ? status.Nuggets : 0, true, false);
        ++added;
    }
    return added;
}

bool LevelSelectorScroll::GetMoreLevels() {
    const std::vector<LevelButton*> buttons = Buttons();
    // A locked last button ends the growth: the player sees no further locked levels until the
    // grid is rebuilt.
    if (buttons.empty() || !buttons.back()->IsPlayable) return false;
    const int oldMax = _selectorMaxLevel;
    _selectorMaxLevel += LevelsPerGrowth;
    for (int level = oldMax + 1; level <= _selectorMaxLevel && LevelExists(level); ++level) {
        if (LevelButton* button = AddButton()) SetUpLaterLevel(*button, level);
    }
    return false;
}

float LevelSelectorScroll::RowPitch() const {
    const engine::GridLayoutGroup* grid = _setup->contentGridLayout.Get();
    return grid ? grid->CellSize().y + grid->Spacing().y : 0.0f;
}

void LevelSelectorScroll::ScrollLevelIntoView(int levelIndex, int offset) {
    // Whole rows down from the top, as many buttons a row as the grid holds.
    const engine::GridLayoutGroup* grid = _setup->contentGridLayout.Get();
    const int perRow = grid ? grid->ColumnCount() : 2;
    _scrolledPerRow = perRow;
    // With cells 200 high, spacing 20, two columns and an offset of 100, index 7 gives 220 * 3 -
    // 100 = 560. The integer division picks the row.
    const float y = RowPitch() * static_cast<float>(levelIndex / perRow) - static_cast<float>(offset);
    engine::ScrollRect* scroll = _setup->scrollRect ? _setup->scrollRect.Get() : GetComponent<engine::ScrollRect>();
    if (scroll) {
        scroll->ShiftContentTo(y);
    } else if (engine::RectTransform* content = _setup->contentPanel.Get()) {
        content->SetAnchoredPosition({0.0f, y});
    }
}

void LevelSelectorScroll::ScrollLevelIntoView(engine::SceneObject* level) {
    if (!level || !_setup->buttonHolder) return;
    const int index = level->GetTransform().SiblingIndex();
    ScrollLevelIntoView(index, 0);
}

void LevelSelectorScroll::LevelSelectorScrolled(glm::vec2 scroll) {
    // The scroll value is near 1 at the top and near 0 at the bottom. The flag stops a nested
    // call, should moving the content report a new value, from growing the grid again.
    if (scroll.y >= TopReached && !_retrievingLevels) {
        _retrievingLevels = true;
        // `added` is now the index of the button that used to be first, so scrolling to it keeps
        // the player near the same place instead of at the new top.
        if (const int added = GetPreviousLevels(); added != 0) ScrollLevelIntoView(added, 0);
        _retrievingLevels = false;
    }
    if (scroll.y <= BottomNear && !_retrievingLevels) {
        _retrievingLevels = true;
        GetMoreLevels();
        _retrievingLevels = false;
    }
}

void LevelSelectorScroll::SelectLevel(int levelNumber, bool levelPlayed) {
    EventManager::TriggerEvent(events::LevelSelected, EventArgs{}.Set(keys::Level, levelNumber));
    // The played flag becomes OnPlayTap's fromLevelSelect: after a replay the player returns to
    // the selector, after a new level to the menu.
    if (_setup->menu) _setup->menu->OnPlayTap(levelPlayed);
}

void LevelSelectorScroll::PressLevel(int levelNumber, bool levelPlayed) {
    if (_setup->audio) _setup->audio->PlayButtonClick();
    SelectLevel(levelNumber, levelPlayed);
}

// Passing false makes the way back lead to the main menu; the click sound belongs to PressLevel
// and is not played here.
void LevelSelectorScroll::SelectMaxLevel() { SelectLevel(_latestLevel, false); }

}  // namespace game
