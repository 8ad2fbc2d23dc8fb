#pragma once
// The game scene's pieces the run watches from outside it, handed over by the scene's builder each
// time the scene is built; empty while another scene runs.

#include "engine/core/Ref.h"
#include "game/ads/PersonalizedAdsManager.h"
#include "game/menus/MainMenuHUDManager.h"
#include "game/scenes/GameSceneBuilder.h"

namespace app {

struct GameSceneWatch {
    engine::Ref<game::MainMenuHUDManager> menu;
    engine::Ref<game::PersonalizedAdsManager> consent;

    void Take(const game::GameScenePieces& pieces) {
        menu = pieces.menu;
        consent = pieces.consent;
    }
};

}  // namespace app
