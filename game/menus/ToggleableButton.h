#pragma once
// Swaps a button's picture between two icons on each press (sound on and off, vibration on and off).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"

namespace game {

class ToggleableButton : public engine::Component {
public:
    ToggleableButton(engine::Icon activeSprite, engine::Icon inactiveSprite, engine::Image* buttonImage)
        : _activeSprite(activeSprite), _inactiveSprite(inactiveSprite), _buttonImage(buttonImage) {}

    // Bound to the button's press: the other icon.
    void SwapSprite();
    // Shows one of the two without a press, so the picture can follow a loaded setting.
    void ShowActive(bool active);
    bool ShowsActive() const { return _currentSprite == _activeSprite; }

protected:
    void Awake() override { _currentSprite = _activeSprite; }

private:
    void Put(engine::Icon sprite);

    engine::Icon _activeSprite;
    engine::Icon _inactiveSprite;
    engine::Ref<engine::Image> _buttonImage;
    engine::Icon _currentSprite = engine::Icon::None;
};

}  // namespace game
