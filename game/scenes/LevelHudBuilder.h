#pragma once
// The level's interface in "GameScene": the top bar (pause, level, timer with its star markers, coins),
// the pause window, the level-complete window with its two panels and experience bar, the level-up
// popup and the rewarded-ad fail notice, all wired to one GameHUDManager. Objects carry the names
// scripts press them by.

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace game {

class GameHUDManager;

class LevelHudBuilder {
public:
    static constexpr int CanvasSortOrder = 10;

    // Call once the level's managers and the swipe input are in the scene: the pieces are handed
    // them. `inTutorialScene` for the tutorial's one level (its bar stays away after it). `levelCovered` says
    // whether a window of the menu covers the level (the timer waits meanwhile); none: nothing does.
    // `levelName`: a level file's name, shown in place of the level number.
    static GameHUDManager* Build(engine::Scene& scene, bool inTutorialScene = false, std::function<bool()> levelCovered = {},
                                 std::string levelName = {});
};

}  // namespace game
