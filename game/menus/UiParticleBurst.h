#pragma once
// A small burst of round sparks on the interface: they fly out from the element's centre, shrink and
// fade. Used for the taps in the menu and for the level badge when the player level rises. The
// sparks' directions are a fixed fan, so bursts never draw on the shared random stream.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTypes.h"

namespace game {

struct UiBurstSettings {
    int count = 10;
    float distance = 150.0f;   // canvas units a spark travels
    float sparkSize = 34.0f;
    float lifetime = 0.45f;    // seconds
    std::vector<engine::Color> colors;
    bool playOnStart = true;
    bool destroyWhenDone = true;
};

class UiParticleBurst : public engine::Component {
public:
    explicit UiParticleBurst(UiBurstSettings settings) : _settings(std::move(settings)) {}

    void Play();
    int Plays() const { return _plays; }

protected:
    void Start() override;

private:
    engine::Routine DestroyLater(engine::Ref<engine::SceneObject> object, float delay);

    UiBurstSettings _settings;
    int _plays = 0;
};

}  // namespace game
