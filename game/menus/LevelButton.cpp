/*
 * Dresses one selector button for its level and passes its taps to the scroll that made it. Setup
 * turns the level's state into a picture, stars and colours, and stores the number and played flag
 * that OnClick later hands on. A tap gets through only after both Setup, which opens IsPlayable,
 * and PressesThrough, which gives the receiver.
 */
#include "game/menus/LevelButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/LevelSelectorScroll.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

const engine::Color BeatenFace = engine::Rgb(0xFFF7EA);
const engine::Color CurrentFace = engine::Rgb(0xFFC233);
const engine::Color OpenFace = engine::Rgb(0xD8F0FF);
const engine::Color LockedFace = engine::Rgb(0x4A4452);
const engine::Color DarkNumber = engine::Rgb(0x4B3526);
const engine::Color LockedNumber = engine::Rgb(0xA49CB0);

}  // namespace

void LevelButton::Setup(int levelNumber, bool levelPlayed, int pepas, bool isPlayable, bool isCurrentLevel) {
    _levelNumber = levelNumber;
    _levelPlayed = levelPlayed;
    GetSceneObject().SetName(ObjectName(levelNumber));
    if (engine::Text* text = _setup->levelText.Get()) text->SetText(std::to_string(levelNumber));
    // Played outranks playable, so the three conditions exclude each other: a beaten level that is
    // also playable shows the flattened goblin alone.
    Show(_setup->flattenedGoblin, levelPlayed);
    Show(_setup->aliveGoblin, !levelPlayed && isPlayable);
    Show(_setup->caveLock, !levelPlayed && !isPlayable);
    _isCurrentLevel = isCurrentLevel;
    if (isCurrentLevel) Show(_setup->currentLevelParticles, true);
    // The stars fill in order: with pepas at 2, the first two show and the third stays hidden.
    Show(_setup->pepa1, pepas > 0);
    Show(_setup->pepa2, pepas > 1);
    Show(_setup->pepa3, pepas > 2);
    IsPlayable = isPlayable;

    Show(_setup->playCaption, isCurrentLevel);
    // The first match wins, so the current level keeps its own face even when it has been played
    // before.
    const engine::Color face = isCurrentLevel ? CurrentFace : levelPlayed ? BeatenFace : isPlayable ? OpenFace : LockedFace;
    if (engine::Image* image = _setup->face.Get()) {
        image->SetColor(face);
        image->SetShadow({0.0f, -12.0f}, 0.0f, engine::Darker(face, 0.3f));
        if (isCurrentLevel) image->SetOutline(8.0f, engine::Color(1.0f));
    }
    if (engine::Text* text = _setup->levelText.Get()) text->SetColor(isPlayable ? DarkNumber : LockedNumber);
}

void LevelButton::ShowParMet(bool met) {
    _parMet = met;
    Show(_setup->parBadge, met);
}

void LevelButton::PressesThrough(LevelSelectorScroll& scroll) { _scroll = &scroll; }

void LevelButton::OnClick() {
    if (!IsPlayable) return;
    if (LevelSelectorScroll* scroll = _scroll.Get()) scroll->PressLevel(_levelNumber, _levelPlayed);
}

}  // namespace game
