#pragma once
// The interface's system: lays the canvases out, routes pointer input to the topmost element that
// takes it, and tells the game whether a gesture belongs to the interface (a tap on a button is not
// also a swipe on the level). Scripts press buttons by name and dump the interface's state here.
//
// Fed at the start of each frame (registered after Input): the touches of Input become pointer events
// (finger id = pointer id; pixels with the origin at the bottom left, as Touch), typed text and
// Backspace / Submit / Cancel go to a focused text field, and the screen size follows Screen. Tests may
// inject events directly. A touch that begins and ends in one frame is seen by Input over two frames,
// so by the time a swipe is reported its press has been routed: swipe code asks
// ConsumedThisGesture(fingerId) and drops gestures the interface took.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNavigator.h"
#include "engine/ui/UiResources.h"

namespace engine {

class Button;
class Component;
class InputField;
class SceneObject;

class UiSystem : public EngineSystem {
public:
    // Fonts come from `fontDirectory`; pass an empty path for a UI without fonts or icons (fastest tests).
    explicit UiSystem(const std::filesystem::path& fontDirectory = UiResources::DefaultFontDirectory());
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current() { return current_; }
    UiResources* Resources() { return resources_.get(); }

    // Window size in pixels; 1080x1920 until told otherwise (the headless virtual screen).
    void SetScreenSize(const glm::vec2& size) { screenSize_ = size; }
    const glm::vec2& ScreenSize() const { return screenSize_; }
    // Lays every canvas out now (input and drawing do it themselves).
    void UpdateLayout();
    const std::vector<UiNode>& Nodes() const { return layout_.Nodes(); }

    void BeginFrame(float unscaledDeltaTime) override;
    // Lays out after Update, routines and tweens, so scroll views and tints see this frame's rectangles.
    void AfterRoutines(float deltaTime) override { UpdateLayout(); }

    // --- Input ---
    // Routes one pointer event; true when the interface takes it (the press began over an element).
    bool InjectPointer(const PointerEvent& event);
    void InjectText(std::string_view utf8);
    void InjectKey(UiKey key);

    // An element that blocks taps is under this window point.
    bool IsPointerOverUi(const glm::vec2& screenPosition);
    // The pointer's last known position is over the interface.
    bool PointerOverUi(int pointerId = 0) const;
    // The pointer's current gesture (or its last one, once released) began on the interface.
    bool ConsumedThisGesture(int pointerId = 0) const;
    // Moves a pointer must make before a press becomes a drag, in pixels.
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // Arrow keys, Submit and Cancel over the controls (see UiNavigator).
    UiNavigator& Navigator() { return navigator_; }
    // The object a press at this window point lands on, and the control that takes it (null for none).
    SceneObject* HitAt(const glm::vec2& screenPosition);
    Component* PressTargetAt(const glm::vec2& screenPosition);

    InputField* FocusedField() const;
    void Focus(InputField* field);  // null ends editing

    // --- Scripts and checks ---
    // A shown button with this object name (the topmost when several), or null.
    Button* FindButton(std::string_view name);
    // That button, else a shown on/off switch of that name: what a tap by name can press.
    Selectable* FindTappable(std::string_view name);
    struct ClickResult {
        bool ok = false;
        std::string error;  // why not, for the script's error line
    };
    // Taps the centre of the named button through the pointer routing a finger's touch takes; an error
    // naming what took the tap when another element is on top there, or when the button is off screen,
    // hidden or not interactable.
    // Where a tap reaches the named shown, interactable button (its centre, in touch pixels), or
    // nothing while it is hidden, disabled or covered there by something that takes the tap.
    std::optional<glm::vec2> TapPoint(std::string_view name);
    // Presses the named button, flips the named check box or focuses the named input field, as a tap
    // would; an error if no such control is shown and interactable.
    ClickResult Click(std::string_view name);
    // A tap on the named button's centre would reach it now.
    bool CanTap(std::string_view name);
    // The pointer id script taps use, apart from the mouse and the fingers.
    static constexpr int ScriptPointerId = 90;
    // For every shown UI element: name, and where they apply text, fill, value and interactable.
    nlohmann::json Dump();
    // The UI fields of one object ({} when it has none), for the scene-tree dump.
    static nlohmann::json DescribeElement(const SceneObject& object);

private:
    struct PointerState {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool consumed = false;
        bool over = false;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        Ref<Component> press;
        Ref<Component> drag;
        Ref<SceneObject> pressHit;
    };
    PointerState& StateOf(int pointerId);
    const PointerState* FindState(int pointerId) const;
    const UiNode* Raycast(const glm::vec2& screenPosition) const;
    void Release(PointerState& state, const glm::vec2& position, bool cancelled);
    // Why a tap on the named button's centre would not reach it (empty when it would); sets `centre`.
    std::string TapProblem(std::string_view name, glm::vec2& centre);

    static inline UiSystem* current_ = nullptr;
    std::unique_ptr<UiResources> resources_;
    UiLayout layout_;
    glm::vec2 screenSize_{1080.0f, 1920.0f};
    std::vector<PointerState> pointers_;
    float dragThreshold_ = 10.0f;
    Ref<Component> focused_;
    UiNavigator navigator_{*this};
};

}  // namespace engine
