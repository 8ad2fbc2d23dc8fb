#pragma once
// What the enemy health warning window is made of, given to GameHUDManager once by its builder. The
// texts of each tier are written into the speakers' labels when the warning opens, and each turn then
// types its label's text, so a scene can author the words where they are shown.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/enemies/EnemyIntroduction.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct EnemyHPWarningSetup {
    engine::Ref<engine::SceneObject> window;    // the whole warning, hidden while Inactive
    engine::Ref<engine::Button> tap;            // the tap-to-continue area over the window
    engine::Ref<engine::Image> enemyPhoto;      // picture slot for the tier's enemy
    engine::Ref<engine::Text> enemyName;        // optional caption under it
    engine::Ref<engine::RectTransform> goblin;  // speaking goblin; rests at anchored (0, 0)
    engine::Ref<engine::SceneObject> goblinSpeechBubble;
    engine::Ref<engine::SceneObject> goblinSpeechImages;     // picture row shown after the goblin's text
    std::vector<engine::Ref<engine::SceneObject>> hitMarks;  // in that row: the first `hits` of the tier show
    engine::Ref<engine::Text> goblinText;
    engine::Ref<engine::RectTransform> golem;  // speaking golem; rests at anchored (0, 0)
    engine::Ref<engine::SceneObject> golemSpeechBubble;
    engine::Ref<engine::SceneObject> golemSpeechImages;
    engine::Ref<engine::Text> golemText;
    // One per warning level, in order: tier n is tiers[n - 1].
    std::vector<EnemyHPWarningTier> tiers;
};

}  // namespace game
