#pragma once
// Presses its object's button when a key goes down, while the button can be pressed: a window's key
// for its action (R restarts from the pause window). Hidden windows cost nothing: only active
// objects are updated.

#include "engine/core/Component.h"
#include "engine/platform/Key.h"

namespace engine {

class KeyShortcut : public Component {
public:
    explicit KeyShortcut(Key key) : key_(key) {}
    Key GetKey() const { return key_; }

protected:
    void Update() override;

private:
    Key key_;
};

}  // namespace engine
