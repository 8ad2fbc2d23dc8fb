#pragma once
// A rock skin's picture on an interface image: the skin's sprite name picks the rock's colours, drawn
// as a shaded ball. The name stays readable so screens and tests know which rock is shown.

#include <string>

#include "engine/core/Component.h"

namespace game {

class RockPicture : public engine::Component {
public:
    const std::string& Sprite() const { return _sprite; }
    // Shows the skin with this sprite name; an unknown name shows a plain grey rock.
    void SetSprite(const std::string& sprite);

private:
    std::string _sprite;
};

}  // namespace game
