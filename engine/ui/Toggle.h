#pragma once
// A check box: each tap flips it; its check graphic shows while it is on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);  // runs the value-changed listeners when it changes
    void SetIsOnWithoutNotify(bool on);
    void SetCheckGraphic(Graphic* graphic) {
        check_ = graphic;
        Refresh();
    }
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Refresh();
    bool isOn_ = false;
    Ref<Graphic> check_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
