#pragma once
// A closed box showing the chosen option; a tap opens the list of options over everything (with a
// screen-wide catcher behind it that closes the list), a tap on an option picks it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;
class Text;

class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const {
        Reread();
        return options_;
    }
    void SetOptions(std::vector<std::string> options);
    // Options built from translated words, built again when the language changes.
    void SetOptionsFrom(std::function<std::vector<std::string>()> options);
    int Value() const { return value_; }
    void SetValue(int index);  // clamped to the options; notifies on change
    void SetValueWithoutNotify(int index);
    std::string SelectedText() const;
    void SetCaption(Text* caption);
    void SetItemHeight(float height) { itemHeight_ = height; }
    // Canvas units at the bottom the open list keeps clear of (a bar along the screen's foot).
    void SetKeepClearBelow(float units) { keepClearBelow_ = units; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    UiEvent<int>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void Reread() const;

    mutable std::vector<std::string> options_;
    std::function<std::vector<std::string>()> optionsFrom_;
    mutable uint64_t optionsVersion_ = 0;
    int value_ = 0;
    float itemHeight_ = 96.0f;
    float keepClearBelow_ = 0.0f;
    Ref<Text> caption_;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    UiEvent<int> onValueChanged_;
};

}  // namespace engine
