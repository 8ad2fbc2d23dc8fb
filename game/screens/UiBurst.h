#pragma once
// The interface's particle effect: a ring of small sparks that fly out from the element's centre and
// fade. Used by the timer markers when they are lost and by the experience bar on a level-up.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Image;
}

namespace game {

class UiBurst : public engine::Component {
public:
    int Sparks = 10;
    float Distance = 120.0f;  // reference pixels a spark travels
    float Lifetime = 0.6f;    // seconds
    float SparkSize = 28.0f;
    engine::Color SparkColor{1.0f, 0.85f, 0.3f, 1.0f};

    // Starts a burst (a running one starts over).
    void Play();
    int TimesPlayed() const { return _timesPlayed; }

private:
    std::vector<engine::Ref<engine::Image>> _sparks;
    int _timesPlayed = 0;
};

}  // namespace game
