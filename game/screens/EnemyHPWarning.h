#pragma once
// The enemy health warning: at a few chosen levels a goblin slides in and types its text, then a golem
// takes over; each turn ends by showing a row of pictures in its speech bubble. Each tap hurries the
// text being typed or goes on. The rock takes no input meanwhile.
//
// The texts of each tier are written into the speakers' labels when the warning opens, and each turn
// then types its label's text, so a scene can author the words where they are shown.

#include <string>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "game/enemies/EnemyIntroduction.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GameAudioManager;
class SwipeInput;

class EnemyHPWarning : public engine::Component {
public:
    // Where the warning stands; the window shows while it is not Inactive.
    enum class EnemyWarningStatus { Inactive = 0, GoblinTalking = 1, GolemTalking = 2 };
    static constexpr float GoblinTextTime = 4.0f;  // seconds to type each speaker's text
    static constexpr float GolemTextTime = 2.5f;

    // Given once by the warning's builder; a scene without the window (the tutorial's) never shows it.
    struct Setup {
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
        engine::Required<SwipeInput> swipe;  // holds the rock while the window shows
        engine::Required<GameAudioManager> audio;
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }
    const Setup& Parts() const { return *_setup; }

    // Opens the warning with the goblin's turn. Tiers other than those listed have no enemy to
    // introduce and show nothing. The rock takes no input until the window closes.
    void EnableEnemyHPWarning(int warningTier);
    // The golem's turn.
    void SwitchEnemyHPWarning();
    // The window's tap: hurries a text being typed, else goes on to the golem or closes.
    void OnContinueHPWarningPress();
    EnemyWarningStatus WarningStatus() const { return _warningStatus; }

private:
    void GoblinSpeaks();
    void CentreHitMarks(int hits);
    void GoblinTurnEnds();
    void GolemSpeaks();
    void GolemTurnEnds();
    void SetWarningTapInteractable(bool interactable);

    engine::Configured<Setup> _setup;
    EnemyWarningStatus _warningStatus = EnemyWarningStatus::Inactive;
    engine::TweenHandle _levelWarningTextScroll;
    engine::TweenHandle _goblinBobAnimation;
    engine::TweenHandle _golemBobAnimation;
    std::string _goblinSpeech;  // the turns' texts, taken from their labels
    std::string _golemSpeech;
};

}  // namespace game
