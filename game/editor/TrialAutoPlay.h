#pragma once
// A tried level starts at once, as a level file does: once the menu has woken (and the ads question,
// which a trial's store has answered, is out of the way), PLAY is pressed for the designer.

#include <functional>

#include "engine/core/Component.h"

namespace game {

class TrialAutoPlay : public engine::Component {
public:
    struct Setup {
        std::function<bool()> ready;  // the menu is there and nothing stands before PLAY
        std::function<void()> play;   // presses it
    };
    explicit TrialAutoPlay(Setup setup) : _setup(std::move(setup)) {}
    bool Started() const { return _started; }

protected:
    void Update() override;

private:
    Setup _setup;
    bool _started = false;
    int _frames = 0;
};

}  // namespace game
