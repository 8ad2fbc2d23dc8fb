#pragma once
// One level of the level selector: its number, and exactly one of a flattened goblin (beaten, with
// its stars), an alive goblin (playable, not beaten yet) or a cave lock. The current level also
// glows and sparkles. A locked button does nothing when tapped. Its object is named
// "LevelButton<N>" once set up, so scripts can press it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelButton : public engine::Component {
public:
    static std::string ObjectName(int levelNumber) { return "LevelButton" + std::to_string(levelNumber); }

    // --- Scene references (the state objects and the particles are hidden in the template) ---
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::SceneObject> _flattenedGoblin;
    engine::Ref<engine::SceneObject> _aliveGoblin;
    engine::Ref<engine::SceneObject> _caveLock;
    engine::Ref<engine::SceneObject> _pepa1;
    engine::Ref<engine::SceneObject> _pepa2;
    engine::Ref<engine::SceneObject> _pepa3;
    engine::Ref<engine::SceneObject> _currentLevelParticles;
    // The button's face, coloured by its state so the grid reads at a glance.
    engine::Ref<engine::Image> _face;
    engine::Ref<engine::SceneObject> _playCaption;  // "PLAY" on the current level

    bool IsPlayable = false;

    void Setup(int levelNumber, bool levelPlayed, int pepas, bool isPlayable, bool isCurrentLevel);
    // Bound to the button.
    void OnClick();

    int LevelNumber() const { return _levelNumber; }
    bool LevelPlayed() const { return _levelPlayed; }
    bool IsCurrentLevel() const { return _isCurrentLevel; }

private:
    bool _isCurrentLevel = false;
    int _levelNumber = 0;
    bool _levelPlayed = false;
};

}  // namespace game
