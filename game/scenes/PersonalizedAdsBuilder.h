#pragma once
// The personalised-ads question over the main menu: a shade that takes every tap, a card with the
// question and its two answers. Built shown; the prompt hides itself when the player has answered.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

class PavrelAdManager;
class PersonalizedAdsManager;
class SaveManager;

class PersonalizedAdsBuilder {
public:
    // Object names scripts and tests press.
    static constexpr const char* WindowName = "PersonalizedAdsWindow";
    static constexpr const char* YesButtonName = "PersonalizedAdsYesButton";
    static constexpr const char* NoButtonName = "PersonalizedAdsNoButton";

    // Call from the menu's builder inside the scene's build scope, after the menu's windows, so the
    // prompt lies over all of them.
    static PersonalizedAdsManager* Build(engine::Scene& scene, engine::Transform* menuCanvas, SaveManager* save,
                                         PavrelAdManager* ads);
};

}  // namespace game
