#pragma once
// A small burst of sparks on the interface: they fly out from the element's centre, shrink and fade.
// The menu copies one-off bursts under taps; the level badges, the timer markers and the experience
// bar keep one each and play it again. The directions are a fixed fan, so bursts never draw on the
// shared random stream.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTypes.h"

namespace engine {
class Image;
}

namespace game {

struct UiBurstSettings {
    int count = 10;
    float distance = 150.0f;  // canvas units a spark travels
    float sparkSize = 34.0f;
    float lifetime = 0.45f;             // seconds
    std::vector<engine::Color> colors;  // taken in turn by the sparks; white when empty
    bool starsAmongDots = false;        // every other spark a star instead of a dot
    bool playOnStart = true;
    bool destroyWhenDone = true;  // a one-off burst takes its object away with it
};

class UiParticleBurst : public engine::Component {
public:
    explicit UiParticleBurst(UiBurstSettings settings = {}) : _settings(std::move(settings)) {}

    // Starts a burst; one still running starts over with the same sparks.
    void Play();
    int Plays() const { return _plays; }

protected:
    void Start() override;

private:
    void MakeSparks();
    engine::Color SparkColor(int index) const;
    engine::Routine DestroyLater(float delay);

    UiBurstSettings _settings;
    std::vector<engine::Ref<engine::Image>> _sparks;
    int _plays = 0;
};

}  // namespace game
