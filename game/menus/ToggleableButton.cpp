/*
 * Remembers which of two icons is current and, through Put, keeps that record and the button's
 * image in step.
 */
#include "game/menus/ToggleableButton.h"

namespace game {

void ToggleableButton::SwapSprite() { Put(_currentSprite == _activeSprite ? _inactiveSprite : _activeSprite); }

void ToggleableButton::ShowActive(bool active) { Put(active ? _activeSprite : _inactiveSprite); }

void ToggleableButton::Put(engine::Icon sprite) {
    _currentSprite = sprite;
    if (_buttonImage) _buttonImage->SetSprite(sprite);
}

}  // namespace game
