/*
 * Routes touches, typed text and keys to the interface, and lets scripts find, tap and describe
 * controls by name. BeginFrame turns each frame's input into InjectPointer, InjectText and
 * InjectKey calls, or into navigator presses when no text field is being edited. Hit tests walk
 * the layout's node list backwards, so the list must be current: the public entry points that test
 * a position or search by name refresh it first. A pointer's state lives from press to release in
 * its PointerState, and Click sends its taps down the same path under its own pointer id.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

enum class Want { Press, Drag };

// Handler lookups, deliveries and the focused field all pass through this test, so a control that
// was disabled or destroyed mid-gesture gets no further calls.
bool Usable(const Component& c) { return c.IsAlive() && c.IsActiveAndEnabled(); }

// The nearest component from `object` up to its canvas that wants presses (or drags).
Component* FindHandler(SceneObject* object, Want want) {
    // The climb lets a label or icon inside a button pass its hit to the button. Where one object
    // holds several matching components, the first in component order wins.
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        SceneObject& o = t->GetSceneObject();
        for (const auto& c : o.Components()) {
            if (!Usable(*c)) continue;
            const auto* h = dynamic_cast<const PointerHandler*>(c.get());
            if (h && (want == Want::Press ? h->WantsPress() : h->WantsDrag())) return c.get();
        }
    }
    return nullptr;
}

// Handlers are resolved again at each delivery rather than kept as raw pointers, because an
// earlier callback may have disabled or destroyed the component. Null then means the event is
// skipped.
PointerHandler* AsHandler(const Ref<Component>& ref) {
    Component* c = ref.Get();
    return c && Usable(*c) ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// Names are prepended on the way up, so the root comes first: a Play object under Menu under
// Canvas gives "Canvas/Menu/Play".
std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        path = t->GetSceneObject().Name() + "/" + path;
    }
    return path;
}

}  // namespace

UiSystem::UiSystem(const std::filesystem::path& fontDirectory) {
    // With an empty path no fonts or atlases are loaded and resources_ stays null.
    if (!fontDirectory.empty()) resources_ = std::make_unique<UiResources>(fontDirectory);
    current_ = this;
}

UiSystem::~UiSystem() {
    // A newer system may have taken over current_ since; destroying the older one must not clear
    // it.
    if (current_ == this) current_ = nullptr;
}

void UiSystem::UpdateLayout() { layout_.Update(screenSize_); }

void UiSystem::BeginFrame(float) {
    screenSize_ = glm::vec2(Screen::Size());
    const Input* input = Input::Current();
    if (!input) return;
    for (const Touch& touch : input->Touches()) {
        PointerPhase phase = PointerPhase::Move;
        switch (touch.phase) {
            case TouchPhase::Began: phase = PointerPhase::Down; break;
            case TouchPhase::Moved: phase = PointerPhase::Move; break;
            // Leaves the switch and goes on to the next touch: a finger at rest sends no event, so
            // its state stays as the last event left it.
            case TouchPhase::Stationary: continue;
            case TouchPhase::Ended: phase = PointerPhase::Up; break;
            case TouchPhase::Canceled: phase = PointerPhase::Cancel; break;
        }
        InjectPointer({touch.fingerId, phase, touch.position, {}});
    }
    if (!Input::TextThisFrame().empty()) InjectText(Input::TextThisFrame());
    // Asked after the touches have been handled, so a press outside the field in this same frame
    // has already ended the editing and the keys go to the navigator.
    if (FocusedField()) {
        // Typing: the keys belong to the text field.
        if (Input::GetKeyDown(Key::Backspace)) InjectKey(UiKey::Backspace);
        if (Input::GetKeyDown(Key::Submit)) InjectKey(UiKey::Return);
        if (Input::GetKeyDown(Key::Cancel)) InjectKey(UiKey::Escape);
        // Without this return, the Submit that just ended the editing would also press the
        // navigator's focused control in the same frame.
        return;
    }
    static constexpr std::pair<Key, NavKey> kKeys[] = {{Key::Left, NavKey::Left},     {Key::Right, NavKey::Right},
                                                       {Key::Up, NavKey::Up},         {Key::Down, NavKey::Down},
                                                       {Key::Submit, NavKey::Submit}, {Key::Cancel, NavKey::Cancel}};
    // Runs before the presses so that they start from a control that can still be reached this
    // frame.
    navigator_.Refresh();
    for (const auto& [key, nav] : kKeys) {
        if (Input::GetKeyDown(key)) navigator_.Press(nav);
    }
}

SceneObject* UiSystem::HitAt(const glm::vec2& screenPosition) {
    UpdateLayout();
    const UiNode* hit = Raycast(screenPosition);
    return hit ? hit->object : nullptr;
}

Component* UiSystem::PressTargetAt(const glm::vec2& screenPosition) {
    SceneObject* hit = HitAt(screenPosition);
    return hit ? FindHandler(hit, Want::Press) : nullptr;
}

// The first match from the back of the list is the topmost element. The result points into the
// layout's own list, so callers here take what they need from it before running any handler and
// keep only the object.
const UiNode* UiSystem::Raycast(const glm::vec2& p) const {
    const auto& nodes = layout_.Nodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& n = *it;
        if (!n.blocksRaycasts || !n.graphic || !n.graphic->RaycastTarget() || !n.graphic->IsActiveAndEnabled()) continue;
        // A clipped element can reach beyond its clip box; the part outside is not hit, and the
        // search goes on to what lies beneath.
        if (n.clipped && !n.clip.Contains(p)) continue;
        if (n.rect->ContainsScreenPoint(p)) return &n;
    }
    return nullptr;
}

// Finds the pointer's entry or adds one. Release leaves the entry in place, so PointerOverUi and
// ConsumedThisGesture still answer for a finger that has lifted.
UiSystem::PointerState& UiSystem::StateOf(int pointerId) {
    for (PointerState& s : pointers_) {
        if (s.id == pointerId) return s;
    }
    pointers_.push_back({});
    pointers_.back().id = pointerId;
    return pointers_.back();
}

const UiSystem::PointerState* UiSystem::FindState(int pointerId) const {
    for (const PointerState& s : pointers_) {
        if (s.id == pointerId) return &s;
    }
    return nullptr;
}

// Returns whether the interface took the event. For a gesture this is settled at the press and
// holds until its end, even if the finger slides off the element it started on.
bool UiSystem::InjectPointer(const PointerEvent& event) {
    UpdateLayout();
    PointerState& st = StateOf(event.pointerId);
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.position;
    data.pressPosition = st.pressPosition;
    // Measured from the pointer's previous event, so it must be read before st.position is
    // overwritten below: from (100, 100) to (104, 103) gives (4, 3).
    data.delta = event.position - st.position;
    data.scrollDelta = event.scrollDelta;

    switch (event.phase) {
        case PointerPhase::Down: {
            if (st.down) Release(st, st.position, true);  // a lost release: end the old press quietly
            navigator_.PointerPressed();
            const UiNode* hit = Raycast(event.position);
            st.down = true;
            st.dragging = false;
            st.position = st.pressPosition = data.pressPosition = event.position;
            data.delta = glm::vec2(0.0f);
            // A hit is enough to consume the gesture, even when no component above it wants
            // presses or drags, so a plain panel still keeps the touch from the game.
            st.consumed = st.over = hit != nullptr;
            st.pressHit = hit ? hit->object : nullptr;
            st.press = hit ? FindHandler(hit->object, Want::Press) : nullptr;
            st.drag = hit ? FindHandler(hit->object, Want::Drag) : nullptr;
            // Pressing anything but the field being edited ends the edit, and does so before the
            // new control hears of the press. Pressing the field itself keeps it.
            if (focused_ && focused_.Get() != st.press.Get()) Focus(nullptr);
            st.eligibleForClick = static_cast<bool>(st.press);
            if (PointerHandler* h = AsHandler(st.press)) h->OnPointerDown(data);
            if (PointerHandler* h = AsHandler(st.drag)) h->OnInitializeDrag(data);
            return st.consumed;
        }
        case PointerPhase::Move: {
            st.position = event.position;
            // With no press under way a move is hovering: it updates what PointerOverUi reports
            // and calls no handler.
            if (!st.down) {
                st.over = Raycast(event.position) != nullptr;
                return false;
            }
            // The distance is taken from the press, not from the last event, so slow movement adds
            // up: with a threshold of 10, three moves of 4 in one direction start the drag at 12.
            // That same event then sends both OnBeginDrag and OnDrag.
            if (!st.dragging && st.drag && glm::length(event.position - st.pressPosition) >= dragThreshold_) {
                st.dragging = true;
                // When one component takes both press and drag, the press is kept, and a release
                // over it still sends OnPointerClick after the drag.
                if (st.press && st.press.Get() != st.drag.Get()) {
                    // The drag belongs to another control (a scroll view): the press is off, no click.
                    if (PointerHandler* h = AsHandler(st.press)) h->OnPointerUp(data);
                    st.press.Reset();
                    st.eligibleForClick = false;
                }
                if (PointerHandler* h = AsHandler(st.drag)) h->OnBeginDrag(data);
            }
            if (st.dragging) {
                if (PointerHandler* h = AsHandler(st.drag)) h->OnDrag(data);
            }
            return st.consumed;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            // A release without a known press does nothing, so no control gets an OnPointerUp it
            // has no OnPointerDown for.
            if (!st.down) return false;
            st.position = event.position;
            Release(st, event.position, event.phase == PointerPhase::Cancel);
            st.over = Raycast(event.position) != nullptr;
            return st.consumed;
        }
        case PointerPhase::Scroll: {
            const UiNode* hit = Raycast(event.position);
            if (!hit) return false;
            // Scrolling goes to the nearest component that wants drags and leaves any press alone.
            // The event counts as taken wherever an element was hit, even if none handles it.
            if (PointerHandler* h = dynamic_cast<PointerHandler*>(FindHandler(hit->object, Want::Drag))) h->OnScroll(data);
            return true;
        }
    }
    return false;
}

// Ends a gesture in a fixed order: OnEndDrag, OnPointerUp, then OnPointerClick if it was not
// cancelled. The press and drag references are cleared last because each step still needs them;
// consumed and over are left for the caller.
void UiSystem::Release(PointerState& st, const glm::vec2& position, bool cancelled) {
    PointerEventData data;
    data.pointerId = st.id;
    data.position = position;
    data.pressPosition = st.pressPosition;
    if (st.dragging) {
        if (PointerHandler* h = AsHandler(st.drag)) h->OnEndDrag(data);
    }
    if (PointerHandler* h = AsHandler(st.press)) {
        h->OnPointerUp(data);
        if (!cancelled && st.eligibleForClick) {
            // A click needs the release over the same control as the press.
            const UiNode* hit = Raycast(position);
            if (hit && FindHandler(hit->object, Want::Press) == st.press.Get()) {
                // Looked up afresh because OnPointerUp may have removed the control; two nulls
                // would pass the comparison above, and this check stops them.
                if (PointerHandler* still = AsHandler(st.press)) still->OnPointerClick(data);
            }
        }
    }
    st.down = false;
    st.dragging = false;
    st.eligibleForClick = false;
    st.press.Reset();
    st.drag.Reset();
}

void UiSystem::InjectText(std::string_view utf8) {
    if (InputField* field = FocusedField()) field->InsertText(utf8);
}

void UiSystem::InjectKey(UiKey key) {
    InputField* field = FocusedField();
    if (!field) return;
    switch (key) {
        case UiKey::Backspace: field->DeleteBackward(); break;
        case UiKey::Return:
        // Both keys just end the editing; nothing here restores the earlier text.
        case UiKey::Escape: Focus(nullptr); break;
    }
}

bool UiSystem::IsPointerOverUi(const glm::vec2& screenPosition) {
    UpdateLayout();
    return Raycast(screenPosition) != nullptr;
}

// Reports what the pointer's last events found, without a new hit test, unlike IsPointerOverUi. A
// pointer that has sent no event gives false.
bool UiSystem::PointerOverUi(int pointerId) const {
    const PointerState* s = FindState(pointerId);
    return s && s->over;
}

bool UiSystem::ConsumedThisGesture(int pointerId) const {
    const PointerState* s = FindState(pointerId);
    return s && s->consumed;
}

InputField* UiSystem::FocusedField() const {
    Component* c = focused_.Get();
    return c && Usable(*c) ? dynamic_cast<InputField*>(c) : nullptr;
}

void UiSystem::Focus(InputField* field) {
    InputField* old = FocusedField();
    if (old == field) return;
    // Set before the callbacks, so code run from EndEdit already sees the new focus, and a nested
    // Focus call for the same field returns at once.
    focused_ = field;
    if (old) old->EndEdit();
    if (field) field->BeginEdit();
}

// Among several shown buttons of one name the topmost wins. The button may still be covered or not
// interactable; TapPoint and TapProblem test that.
Button* UiSystem::FindButton(std::string_view name) {
    UpdateLayout();
    const auto& nodes = layout_.Nodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->object->Name() != name) continue;
        if (Button* b = it->object->GetComponent<Button>(); b && b->IsActiveAndEnabled()) return b;
    }
    return nullptr;
}

Selectable* UiSystem::FindTappable(std::string_view name) {
    // FindButton has refreshed the layout, which the loop below relies on. A button wins over a
    // switch or dropdown of the same name, even one drawn above it.
    if (Button* button = FindButton(name)) return button;
    // A settings switch answers a tap like a button (it flips), and so does a dropdown (it opens), so
    // scripts and checks tap them by name.
    const auto& nodes = layout_.Nodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->object->Name() != name) continue;
        if (Slider* s = it->object->GetComponent<Slider>(); s && s->IsActiveAndEnabled() && s->IsSwitch()) return s;
        if (Dropdown* d = it->object->GetComponent<Dropdown>(); d && d->IsActiveAndEnabled()) return d;
    }
    return nullptr;
}

namespace {

const char* KindOf(const Selectable& control) {
    if (dynamic_cast<const InputField*>(&control)) return "input field";
    if (dynamic_cast<const Toggle*>(&control)) return "check box";
    return "button";
}

}  // namespace

std::optional<glm::vec2> UiSystem::TapPoint(std::string_view name) {
    Selectable* button = FindTappable(name);
    if (!button || !button->IsInteractable()) return std::nullopt;
    const RectTransform* rect = button->GetSceneObject().GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const glm::vec2 centre = rect->ScreenRect().Center();
    // The tap must land on this very control. A label over the centre does no harm, since the
    // handler search climbs from it to its button.
    if (PressTargetAt(centre) != button) return std::nullopt;
    return centre;
}

// Gives the first reason a tap would fail, or an empty string when it would work. `centre` is
// filled in once the control's rectangle is known, so a rectangle at (100, 40) sized 60 by 20
// gives (130, 50), also when a later check fails.
std::string UiSystem::TapProblem(std::string_view name, glm::vec2& centre) {
    Selectable* button = FindTappable(name);
    if (!button) return fmt::format("no button named '{}' is shown", name);
    if (!button->IsInteractable()) return fmt::format("button '{}' is not interactable", name);
    const RectTransform* rect = button->GetSceneObject().GetComponent<RectTransform>();
    if (!rect) return fmt::format("button '{}' has no place on the screen", name);
    const Rect r = rect->ScreenRect();
    centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // The far edges are exclusive: in a window 800 wide, a centre at x = 800 is already outside.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= screenSize_.x || centre.y >= screenSize_.y) {
        return fmt::format("button '{}' is off screen: its centre ({:.0f}, {:.0f}) is outside the {:.0f}x{:.0f} window", name,
                           centre.x, centre.y, screenSize_.x, screenSize_.y);
    }
    const UiNode* hit = Raycast(centre);
    Component* taker = hit ? FindHandler(hit->object, Want::Press) : nullptr;
    if (taker != button) {
        const std::string on = hit ? PathOf(*hit->object) : std::string("nothing");
        return fmt::format("the tap on button '{}' at ({:.0f}, {:.0f}) was taken by '{}'", name, centre.x, centre.y, on);
    }
    return {};
}

bool UiSystem::CanTap(std::string_view name) {
    glm::vec2 centre{0.0f};
    return TapProblem(name, centre).empty();
}

UiSystem::ClickResult UiSystem::Click(std::string_view name) {
    // An input field is focused and a check box flipped (the level editor's); a button gets a tap at
    // its centre, routed as a finger's: whatever is on top there takes it.
    UpdateLayout();
    const auto& nodes = layout_.Nodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->object->Name() != name) continue;
        Selectable* control = it->object->GetComponent<Selectable>();
        // A disabled control does not end the search; one of the same name further down may be
        // active.
        if (!control || !control->IsActiveAndEnabled()) continue;
        auto* field = dynamic_cast<InputField*>(control);
        auto* toggle = dynamic_cast<Toggle*>(control);
        // Anything else leaves the loop for the tap below, which does its own lookup and checks.
        if (!field && !toggle) break;
        if (!control->IsInteractable()) return {false, fmt::format("{} '{}' is not interactable", KindOf(*control), name)};
        if (field) {
            Focus(field);
        } else {
            // Setting the toggle directly sends no press, so the edit that a press would have
            // ended is ended here.
            if (FocusedField()) Focus(nullptr);
            toggle->SetIsOn(!toggle->IsOn());
        }
        return {true, {}};
    }
    glm::vec2 centre{0.0f};
    if (std::string problem = TapProblem(name, centre); !problem.empty()) return {false, std::move(problem)};
    if (FocusedField()) Focus(nullptr);
    PointerEvent tap;
    tap.pointerId = ScriptPointerId;
    tap.position = centre;
    // Down and Up come at the same point with no Move between them, so the tap cannot turn into a
    // drag.
    tap.phase = PointerPhase::Down;
    InjectPointer(tap);
    tap.phase = PointerPhase::Up;
    InjectPointer(tap);
    return {true, {}};
}

// Keys appear only for components the object has. Later writes replace earlier ones, so on an
// object with both a Text and an InputField, "text" is the field's content. The layout is not
// refreshed here, so "rect" is as of the last update.
nlohmann::json UiSystem::DescribeElement(const SceneObject& object) {
    nlohmann::json out = nlohmann::json::object();
    if (Text* text = object.GetComponent<Text>()) out["text"] = text->PlainText();
    if (Image* image = object.GetComponent<Image>(); image && image->GetFillMethod() != FillMethod::None) {
        out["fill"] = image->FillAmount();
    }
    if (Slider* slider = object.GetComponent<Slider>()) out["value"] = slider->Value();
    if (Toggle* toggle = object.GetComponent<Toggle>()) out["value"] = toggle->IsOn();
    if (ScrollRect* scroll = object.GetComponent<ScrollRect>()) out["value"] = scroll->VerticalNormalizedPosition();
    if (Dropdown* dropdown = object.GetComponent<Dropdown>()) {
        out["value"] = dropdown->Value();
        out["text"] = dropdown->SelectedText();
    }
    if (InputField* field = object.GetComponent<InputField>()) out["text"] = field->GetText();
    if (Selectable* selectable = object.GetComponent<Selectable>()) out["interactable"] = selectable->IsInteractable();
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        const Rect r = rect->ScreenRect();
        out["rect"] = {r.x, r.y, r.width, r.height};  // window pixels, origin bottom left
    }
    return out;
}

// Elements come in layout order, so of two that overlap, the later one is on top.
nlohmann::json UiSystem::Dump() {
    UpdateLayout();
    nlohmann::json elements = nlohmann::json::array();
    for (const UiNode& n : layout_.Nodes()) {
        nlohmann::json e = DescribeElement(*n.object);
        e["name"] = n.object->Name();
        e["path"] = PathOf(*n.object);
        const Rect r = n.rect->ScreenRect();
        e["rect"] = {r.x, r.y, r.width, r.height};
        elements.push_back(std::move(e));
    }
    return elements;
}

}  // namespace engine
