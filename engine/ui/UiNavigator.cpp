#include "engine/ui/UiNavigator.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

ScrollRect* EnclosingScrollView(SceneObject& object) {
    for (Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        if (ScrollRect* scroll = t->GetSceneObject().GetComponent<ScrollRect>()) return scroll;
    }
    return nullptr;
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (const Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->GetSceneObject() == &ancestor) return true;
    }
    return false;
}

bool IsCancel(const Selectable* control) {
    const auto* button = dynamic_cast<const Button*>(control);
    return button && button->GetCancelRole() != CancelRole::None;
}

}  // namespace

std::vector<UiNavigator::Candidate> UiNavigator::Candidates() {
    ui_.UpdateLayout();
    std::vector<Candidate> out;
    for (const UiNode& node : ui_.Nodes()) {
        Selectable* control = node.object->GetComponent<Selectable>();
        if (!control || !control->IsAlive() || !control->IsInteractable()) continue;
        const Rect rect = node.rect->ScreenRect();
        const glm::vec2 centre = rect.Center();
        if (node.clipped && !node.clip.Contains(centre)) {
            // Scrolled out of its view: in play when the view itself is.
            ScrollRect* scroll = EnclosingScrollView(*node.object);
            if (scroll && IsWithin(ui_.HitAt(node.clip.Center()), scroll->GetSceneObject())) out.push_back({control, rect, true});
            continue;
        }
        if (ui_.PressTargetAt(centre) == control) out.push_back({control, rect, false});
    }
    return out;
}

const UiNavigator::Candidate* UiNavigator::Find(const std::vector<Candidate>& candidates, const Selectable* control) const {
    for (const Candidate& c : candidates) {
        if (c.control == control) return &c;
    }
    return nullptr;
}

void UiNavigator::Focus(const Candidate& candidate) {
    focus_ = candidate.control;
    showing_ = true;
    if (candidate.scrolledOut) {
        if (ScrollRect* scroll = EnclosingScrollView(candidate.control->GetSceneObject())) {
            if (const auto* rect = candidate.control->GetSceneObject().GetComponent<RectTransform>())
                scroll->ScrollIntoView(*rect);
        }
    }
}

void UiNavigator::Move(const std::vector<Candidate>& candidates, glm::vec2 direction) {
    const Candidate* from = Find(candidates, focus_.Get());
    if (!from) return;
    const glm::vec2 origin = from->rect.Center();
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates) {
        if (&c == from) continue;
        const glm::vec2 v = c.rect.Center() - origin;
        const float along = glm::dot(v, direction);
        if (along <= 1.0f) continue;
        // Straight ahead wins over the same distance off to the side.
        const float aside = std::abs(v.x * direction.y - v.y * direction.x);
        if (aside > 3.0f * along) continue;  // far more to the side than ahead: another direction's
        const float score = along + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    if (best) Focus(*best);
}

void UiNavigator::Activate(Selectable& control) {
    if (auto* button = dynamic_cast<Button*>(&control)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
        toggle->SetIsOn(!toggle->IsOn());
    } else if (auto* slider = dynamic_cast<Slider*>(&control)) {
        // A two-position slider (the settings' on/off switches) is pressed, not slid.
        if (slider->IsSwitch()) slider->Flip();
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(&control)) {
        if (!dropdown->Options().empty())
            dropdown->SetValue((dropdown->Value() + 1) % static_cast<int>(dropdown->Options().size()));
    } else if (auto* field = dynamic_cast<InputField*>(&control)) {
        ui_.Focus(field);
    }
}

Button* UiNavigator::CancelButton(int role) {
    ui_.UpdateLayout();
    const auto& nodes = ui_.Nodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* button = it->object->GetComponent<Button>();
        if (!button || static_cast<int>(button->GetCancelRole()) != role || !button->IsInteractable()) continue;
        if (ui_.PressTargetAt(it->rect->ScreenRect().Center()) == button) return button;
    }
    return nullptr;
}

bool UiNavigator::WindowOpen() { return CancelButton(static_cast<int>(CancelRole::ClosesWindow)) != nullptr; }

bool UiNavigator::ArrowsForGame() { return gameTakesArrows_ && gameTakesArrows_() && !WindowOpen(); }

Selectable* UiNavigator::Shown() const {
    Selectable* control = focus_.Get();
    return showing_ && control && control->IsAlive() && control->IsInteractable() ? control : nullptr;
}

// A screen's main action is its biggest control that is not a way out (the menu's play button, a
// window's confirm); a screen of ways out only starts on one of them.
const UiNavigator::Candidate* UiNavigator::MainAction(const std::vector<Candidate>& candidates, const SceneObject* within) const {
    const Candidate* pick = nullptr;
    for (const Candidate& c : candidates) {
        if (within && !IsWithin(&c.control->GetSceneObject(), *within)) continue;
        if (IsCancel(c.control) && pick) continue;
        const bool better = !pick || (IsCancel(pick->control) && !IsCancel(c.control)) ||
                            (!IsCancel(c.control) && c.rect.width * c.rect.height > pick->rect.width * pick->rect.height);
        if (better) pick = &c;
    }
    return pick;
}

void UiNavigator::Refresh() {
    if (!showing_) return;
    if (ArrowsForGame()) {
        showing_ = false;  // the rock is in play: no focus drawn over the level
        return;
    }
    const std::vector<Candidate> candidates = Candidates();
    // A window that opens takes the focus to its main action, even from a control still in reach
    // beside it (the menu's bar under its screens).
    Button* topClose = CancelButton(static_cast<int>(CancelRole::ClosesWindow));
    const bool windowOpened = topClose && topClose != topClose_.Get();
    topClose_ = topClose;
    if (windowOpened) {
        const Transform* card = topClose->GetSceneObject().GetTransform().Parent();
        if (const Candidate* pick = MainAction(candidates, card ? &card->GetSceneObject() : nullptr)) {
            Focus(*pick);
            return;
        }
    }
    if (Find(candidates, focus_.Get())) return;
    // The screen changed under the focus (a window closed): start again on the new one.
    if (const Candidate* pick = MainAction(candidates, nullptr)) {
        Focus(*pick);
    } else {
        focus_.Reset();
        showing_ = false;
    }
}

void UiNavigator::Press(NavKey key) {
    if (key == NavKey::Cancel) {
        Button* button = CancelButton(static_cast<int>(CancelRole::ClosesWindow));
        if (!button) button = CancelButton(static_cast<int>(CancelRole::PausesGame));
        if (button) button->Press();
        return;
    }
    const bool arrow = key != NavKey::Submit;
    if (arrow && ArrowsForGame()) return;
    const std::vector<Candidate> candidates = Candidates();
    if (!showing_ || !Find(candidates, focus_.Get())) {
        // The first key only shows where the focus is.
        showing_ = true;
        focus_.Reset();
        Refresh();
        return;
    }
    Selectable* focused = focus_.Get();
    if (key == NavKey::Submit) {
        Activate(*focused);
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(focused);
        slider && !slider->IsSwitch() && (key == NavKey::Left || key == NavKey::Right)) {
        const float step = (slider->MaxValue() - slider->MinValue()) * 0.1f;
        slider->SetValue(slider->Value() + (key == NavKey::Right ? step : -step));
        return;
    }
    switch (key) {
        case NavKey::Left: Move(candidates, {-1.0f, 0.0f}); break;
        case NavKey::Right: Move(candidates, {1.0f, 0.0f}); break;
        case NavKey::Up: Move(candidates, {0.0f, 1.0f}); break;
        case NavKey::Down: Move(candidates, {0.0f, -1.0f}); break;
        default: break;
    }
}

}  // namespace engine
