#pragma once
// Relays the end-of-level ad: publishes "LevelEndAdViewed", which lets the level-complete screen go on.
// One copy lives for the whole run: it survives scene loads and a later copy destroys itself.

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace game {

class AdManager : public engine::SingleInstance<AdManager> {
public:
    // `delay` is accepted for the controls bound to it; the event goes out at once.
    void ShowVideo(float delay);
    void OnVideoWatch();

protected:
    void Awake() override;
    void OnDuplicate() override;
};

}  // namespace game
