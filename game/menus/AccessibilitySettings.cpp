/*
 * Copies the saved switches to the sliders at start, then saves each change and applies it to the
 * running scene. Sliders and collaborators are checked for null before use, and a missing slider
 * reads as off.
 */
#include "game/menus/AccessibilitySettings.h"

#include "engine/ui/Slider.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/LevelGraphicsManager.h"
#include "game/progression/SaveManager.h"

namespace game {
namespace {

bool IsOn(const engine::Ref<engine::Slider>& slider) { return slider && slider->Value() >= 1.0f; }

// Set without notifying, so that showing a saved value does not count as a change by the player.
void Show(const engine::Ref<engine::Slider>& slider, bool on) {
    if (slider) slider->SetValueWithoutNotify(on ? 1.0f : 0.0f);
}

}  // namespace

void AccessibilitySettings::Start() {
    Show(_setup->reducedMotionSwitch, SaveManager::ReducedMotionOn());
    Show(_setup->patternedPaintSwitch, SaveManager::PatternedPaintOn());
}

void AccessibilitySettings::OnReducedMotionChange() {
    const bool on = IsOn(_setup->reducedMotionSwitch);
    if (SaveManager* save = _setup->save.Get()) save->SaveReducedMotion(on);
    // A rumble already going (the level-complete window's) stops now rather than at the next level.
    if (on) {
        if (CameraManager* camera = _setup->cameras.Get()) camera->StopCameraRumble();
    }
}

// The refresh is handed no value, so the new setting is saved before it runs.
void AccessibilitySettings::OnPatternedPaintChange() {
    if (SaveManager* save = _setup->save.Get()) save->SavePatternedPaint(IsOn(_setup->patternedPaintSwitch));
    if (LevelGraphicsManager* graphics = _setup->graphics.Get()) graphics->RefreshPaintMarks();
}

}  // namespace game
