#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>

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

// Gives the nearest scroll view above the object; one on the object itself does not count.
ScrollRect* EnclosingScrollView(SceneObject& object) {
    for (Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        if (ScrollRect* scroll = t->GetSceneObject().GetComponent<ScrollRect>()) return scroll;
    }
    return nullptr;
}

// An object counts as within itself. A null object gives false, so a hit test that found nothing
// needs no check by the caller.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (const Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (&t->GetSceneObject() == &ancestor) return true;
    }
    return false;
}

// Null and controls other than buttons give false, since the cast then yields null.
bool IsCancel(const Selectable* control) {
    const auto* button = dynamic_cast<const Button*>(control);
    return button && button->GetCancelRole() != CancelRole::None;
}

}  // namespace

std::vector<UiNavigator::Candidate> UiNavigator::Candidates() {
    ui_.UpdateLayout();
    // An open window keeps the focus: controls drawn under its card and outside it (the menu's bar
    // beside its screens) stay tappable but out of the keys' reach. What opens over the card (a
    // dropdown's list, a dialog) is drawn after it and stays in reach.
    const SceneObject* card = nullptr;
    if (Button* close = CancelButton(static_cast<int>(CancelRole::ClosesWindow))) {
        if (const Transform* parent = close->GetSceneObject().GetTransform().Parent()) card = &parent->GetSceneObject();
    }
    bool cardDrawn = card == nullptr;
    std::vector<Candidate> out;
    for (const UiNode& node : ui_.Nodes()) {
        if (node.object == card) cardDrawn = true;
        Selectable* control = node.object->GetComponent<Selectable>();
        if (!control || !control->IsAlive() || !control->IsInteractable()) continue;
        if (!cardDrawn) continue;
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
    // The candidate's rectangle dates from before the scrolling, so positions have to be read from
    // a new candidate list afterwards.
    if (candidate.scrolledOut) {
        if (ScrollRect* scroll = EnclosingScrollView(candidate.control->GetSceneObject())) {
            if (const auto* rect = candidate.control->GetSceneObject().GetComponent<RectTransform>())
                scroll->ScrollIntoView(*rect);
        }
    }
}

namespace {

// A rectangle's extent along a direction: where it starts and where it ends, looking that way.
struct Span {
    float from, to;
};
Span Along(const Rect& r, glm::vec2 d) {
    const float a = d.x != 0.0f ? r.x * d.x : r.y * d.y;
    const float b = d.x != 0.0f ? (r.x + r.width) * d.x : (r.y + r.height) * d.y;
    return {std::min(a, b), std::max(a, b)};
}
Span Across(const Rect& r, glm::vec2 d) { return d.x != 0.0f ? Span{r.y, r.y + r.height} : Span{r.x, r.x + r.width}; }

// Lies further that way than `from`: its far edge beyond `from`'s, not reaching back behind it, and
// its centre more ahead than off to the side (a control a little further left but far above is Up's).
bool LiesToward(const Rect& from, const Rect& to, glm::vec2 d) {
    const Span f = Along(from, d);
    const Span t = Along(to, d);
    const glm::vec2 v = to.Center() - from.Center();
    const float ahead = glm::dot(v, d);
    const float aside = std::abs(v.x * d.y - v.y * d.x);
    return t.to > f.to + 0.5f && (t.from > f.from + 0.5f || t.from >= f.to - 0.5f) && ahead > 1.0f && aside <= 3.0f * ahead;
}
// Shares a row (for Left and Right) or a column (for Up and Down) with `from`.
bool InBeam(const Rect& from, const Rect& to, glm::vec2 d) {
    const Span f = Across(from, d);
    const Span t = Across(to, d);
    return t.to > f.from + 0.5f && t.from < f.to - 0.5f;
}
float Gap(const Rect& from, const Rect& to, glm::vec2 d) { return std::max(0.0f, Along(to, d).from - Along(from, d).to); }
float FarGap(const Rect& from, const Rect& to, glm::vec2 d) { return std::max(1.0f, Along(to, d).to - Along(from, d).to); }
float Aside(const Rect& from, const Rect& to, glm::vec2 d) {
    const glm::vec2 v = to.Center() - from.Center();
    return std::abs(v.x * d.y - v.y * d.x);
}

// Whether `a` is a better next stop than `b` going `d` from `from`. A control in the same row (or
// column) wins, except that going up or down a nearer row wins over a far one in the same column
// (a settings list whose switches sit right and whose icons sit left); otherwise the gap ahead
// counts far more than the offset to the side.
bool Beats(const Rect& from, const Rect& a, const Rect& b, glm::vec2 d) {
    const bool aBeam = InBeam(from, a, d);
    const bool bBeam = InBeam(from, b, d);
    if (aBeam != bBeam) {
        const Rect& beam = aBeam ? a : b;
        const Rect& other = aBeam ? b : a;
        const bool beamWins = d.x != 0.0f || Gap(from, beam, d) < FarGap(from, other, d);
        if (beamWins) return aBeam;
    }
    const auto weight = [&](const Rect& r) {
        const float gap = Gap(from, r, d);
        const float aside = Aside(from, r, d);
        return 13.0f * gap * gap + aside * aside;
    };
    return weight(a) < weight(b);
}

}  // namespace

void UiNavigator::Move(const std::vector<Candidate>& candidates, glm::vec2 direction) {
    const Candidate* from = Find(candidates, focus_.Get());
    if (!from) return;
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        if (&c == from || !LiesToward(from->rect, c.rect, direction)) continue;
        if (!best || Beats(from->rect, c.rect, best->rect, direction)) best = &c;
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

// Walks the nodes backwards because later ones are drawn on top, so the first match is the
// topmost. The hit test comes last, after the cheaper checks have ruled out other buttons.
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

// Not a stored flag: each call updates the layout and searches the nodes.
bool UiNavigator::WindowOpen() { return CancelButton(static_cast<int>(CancelRole::ClosesWindow)) != nullptr; }

// The order matters for cost: the window search runs only when a predicate is set and says yes.
bool UiNavigator::ArrowsForGame() { return gameTakesArrows_ && gameTakesArrows_() && !WindowOpen(); }

// Checks the control again because it may have died or been disabled since the last Refresh.
// Whether it is covered is not tested here.
Selectable* UiNavigator::Shown() const {
    Selectable* control = focus_.Get();
    return showing_ && control && control->IsAlive() && control->IsInteractable() ? control : nullptr;
}

// A screen's main action is the control marked as one (the menu's play button, a window's confirm);
// without a mark, the first control in reading order that is not a way out; a screen of ways out
// only starts on one of them.
const UiNavigator::Candidate* UiNavigator::MainAction(const std::vector<Candidate>& candidates, const SceneObject* within) const {
    const Candidate* pick = nullptr;
    const auto rank = [](const Candidate& c) { return c.control->IsMainAction() ? 0 : IsCancel(c.control) ? 2 : 1; };
    for (const Candidate& c : candidates) {
        if (within && !IsWithin(&c.control->GetSceneObject(), *within)) continue;
        if (c.scrolledOut) continue;
        if (!pick || rank(c) < rank(*pick)) {
            pick = &c;
            continue;
        }
        if (rank(c) > rank(*pick)) continue;
        const float top = c.rect.y + c.rect.height;
        const float pickTop = pick->rect.y + pick->rect.height;
        // Rows a few pixels apart are one row: left goes first there.
        if (top > pickTop + 4.0f || (std::abs(top - pickTop) <= 4.0f && c.rect.x < pick->rect.x)) pick = &c;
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
    // Compared with the button seen last time, so a window that stays open does not pull the focus
    // back each frame. Closing a window that lay over another also changes the button, and the
    // focus moves to the lower window's main action.
    const bool windowOpened = topClose && topClose != topClose_.Get();
    topClose_ = topClose;
    if (windowOpened) {
        // The close button's parent is taken as the window's card; without a parent the whole list
        // is searched.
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
        // Nothing can be focused, so the next key starts afresh.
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
