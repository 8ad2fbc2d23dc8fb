#include "game/menus/BurstLoop.h"

#include "game/menus/UiParticleBurst.h"

namespace game {

void BurstLoop::OnEnable() { StartRoutine(Loop()); }

engine::Routine BurstLoop::Loop() {
    while (true) {
        if (auto* burst = GetComponent<UiParticleBurst>()) burst->Play();
        // Menus move on real time, so the sparkle goes on while the game is paused.
        co_await engine::WaitForSecondsRealtime(_interval);
    }
}

}  // namespace game
