#include "LevelFilePlay.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ads/PersonalizedAdsManager.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelVerifier.h"
#include "game/menus/MainMenuHUDManager.h"

namespace app {

std::string CheckLevelFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return "no such file";
    // A 50 x 50 level is 2.6 KB; a file far larger is no level, whatever it holds.
    if (std::filesystem::file_size(path, ec) > 64 * 1024) return "larger than any level file (64 KB)";
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot be read";
    std::ostringstream text;
    text << file.rdbuf();
    const game::ParsedLevelFile parsed = game::LevelFileParser::Parse(text.str());
    if (!parsed.blocks) return parsed.fault;
    // A level nobody can finish still plays (a designer may be halfway through it), with a warning.
    if (const game::LayoutCheck layout = game::LevelVerifier::CheckLayout(*parsed.blocks); !layout.ok) {
        engine::Log::Warningf("Level file {} cannot be finished: {}", path.string(), layout.fault);
    }
    return {};
}

void LevelFilePlay::EndFrame(float) {
    if (started_) return;
    game::MainMenuHUDManager* menu = scene_.menu.Get();
    if (!menu) return;
    // The question's Start hides it on the first frame when it was answered before.
    if (const game::PersonalizedAdsManager* question = scene_.consent.Get();
        question && question->GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    started_ = true;
    menu->OnPlayTap(false);
}

}  // namespace app
