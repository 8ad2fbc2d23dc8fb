#pragma once
// The picture of a damage class, or of an upgrade from one class to the next, by name: three bars
// rising like a strength meter, as many lit as the class (green, orange, red), an upgrade's new bar
// in gold. The name stays readable for screens and tests.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class DamagePicture : public engine::Component {
public:
    const std::string& Sprite() const { return _sprite; }
    // "damage_low", "damage_mid", "damage_high", "upgrade_low_mid", "upgrade_mid_high"; any other
    // name lights no bar.
    void SetSprite(const std::string& sprite);

private:
    void MakeBars();

    std::string _sprite;
    std::vector<engine::Ref<engine::Image>> _bars;
};

}  // namespace game
