#pragma once
// The short notice over the main menu that tells the player what happened to their saved progress
// (restored from a copy, cannot be saved, a value repaired). It never blocks: it slides over the top
// of the menu for a few seconds, a tap closes it at once, and the next notice follows. Built by
// SaveNoticeToastBuilder.

#include <deque>
#include <string>

#include "engine/core/Collaborator.h"
#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class MainMenuHUDManager;

class SaveNoticeToast : public engine::SingleInstance<SaveNoticeToast> {
public:
    struct Setup {
        engine::Ref<engine::SceneObject> toast;  // the card, shown and hidden whole
        engine::Ref<engine::Text> message;
        engine::Required<MainMenuHUDManager> menu;  // the notice waits while a level covers the menu
        float showSeconds = 9.0f;  // long enough to read a path
    };
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // The text on show; empty when the toast is hidden.
    const std::string& Shown() const { return _shown; }
    void Dismiss();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowNext();

    engine::Configured<Setup> _setup;
    std::deque<std::string> _queue;
    std::string _shown;
    float _left = 0.0f;
};

}  // namespace game
