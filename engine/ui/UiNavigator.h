#pragma once
// Playing the interface without a pointer: arrow keys (and a pad's d-pad, which Input maps to them)
// move a focus between the controls a tap could reach now, Submit presses the focused one, Cancel
// presses the top window's close button (or, with no window open, the control that pauses the level).
//
// The controls a tap could reach are the shown, interactable ones whose centre no other element
// covers, so a window's backdrop leaves exactly that window's controls in play; controls scrolled out
// of a scroll view count when the view itself can be reached, and are scrolled in when focused.
// The focus shows only after a key has been used, and hides again at the next pointer press.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Button;
class SceneObject;
class Selectable;
class UiSystem;
struct UiNode;

enum class NavKey { Left, Right, Up, Down, Submit, Cancel };

class UiNavigator {
public:
    explicit UiNavigator(UiSystem& ui) : ui_(ui) {}

    // One key, as the frame's input reported it.
    void Press(NavKey key);
    // Each frame: keeps the focus on a control that can still be reached.
    void Refresh();
    void PointerPressed() { showing_ = false; }

    // The focused control while the focus shows, else null.
    Selectable* Shown() const;
    // A window (something with a close button that answers Cancel) is open over the rest.
    bool WindowOpen();
    // While this says the game uses the arrows (the rock rolls with them) and no window is open, the
    // arrows are left to it.
    void SetGameTakesArrows(std::function<bool()> predicate) { gameTakesArrows_ = std::move(predicate); }
    bool ArrowsForGame();

private:
    struct Candidate {
        Selectable* control;
        Rect rect;         // on screen, pixels, y up
        bool scrolledOut;  // inside a scroll view, outside its view
    };
    std::vector<Candidate> Candidates();
    const Candidate* Find(const std::vector<Candidate>& candidates, const Selectable* control) const;
    void Focus(const Candidate& candidate);
    void Move(const std::vector<Candidate>& candidates, glm::vec2 direction);
    void Activate(Selectable& control);
    // The topmost reachable button with this cancel role, or null.
    Button* CancelButton(int role);

    UiSystem& ui_;
    // The main action among `candidates`, those under `within` only when it is given.
    const Candidate* MainAction(const std::vector<Candidate>& candidates, const SceneObject* within) const;

    Ref<Selectable> focus_;
    Ref<Button> topClose_;  // the top window's close button when the focus last looked
    bool showing_ = false;
    std::function<bool()> gameTakesArrows_;
};

}  // namespace engine
