#pragma once
// One level of the level selector: its number, and exactly one of a flattened goblin (beaten, with
// its stars), an alive goblin (playable, not beaten yet) or a cave lock. The current level also
// glows and sparkles. A locked button does nothing when tapped. Its object is named
// "LevelButton<N>" once set up, so scripts can press it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelSelectorScroll;

class LevelButton : public engine::Component {
public:
    static std::string ObjectName(int levelNumber) { return "LevelButton" + std::to_string(levelNumber); }

    // The scene configuration (the kit's Setup, named Parts here because Setup is the operation that
    // dresses a button for its level). The state objects, the stars and the particles start hidden.
    struct Parts {
        engine::Ref<engine::Text> levelText;                     // the level number
        engine::Ref<engine::SceneObject> flattenedGoblin;        // a beaten level
        engine::Ref<engine::SceneObject> aliveGoblin;            // playable, not beaten
        engine::Ref<engine::SceneObject> caveLock;               // locked
        engine::Ref<engine::SceneObject> pepa1, pepa2, pepa3;    // the star nuggets
        engine::Ref<engine::SceneObject> currentLevelParticles;  // the current level's sparkle
        engine::Ref<engine::Image> face;                         // coloured by the state, to read at a glance
        engine::Ref<engine::SceneObject> playCaption;            // "PLAY" on the current level
        engine::Ref<engine::SceneObject> parBadge;               // "PAR": won in the level's fewest swipes
    };
    void Configure(Parts parts) { _setup.Give(*this, std::move(parts)); }
    // The scroll that made the button, told of its taps; buttons are made while the menu runs, after
    // the scene's wiring is done, so the scroll hands itself over here.
    void PressesThrough(LevelSelectorScroll& scroll);

    bool IsPlayable = false;

    void Setup(int levelNumber, bool levelPlayed, int pepas, bool isPlayable, bool isCurrentLevel);
    // Marks a level won in its par.
    void ShowParMet(bool met);
    bool ParMet() const { return _parMet; }
    // Bound to the button.
    void OnClick();

    int LevelNumber() const { return _levelNumber; }
    bool LevelPlayed() const { return _levelPlayed; }
    bool IsCurrentLevel() const { return _isCurrentLevel; }

private:
    engine::Configured<Parts> _setup;
    engine::Ref<LevelSelectorScroll> _scroll;
    bool _isCurrentLevel = false;
    int _levelNumber = 0;
    bool _levelPlayed = false;
    bool _parMet = false;
};

}  // namespace game
