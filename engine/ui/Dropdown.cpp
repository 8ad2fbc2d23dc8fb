/*
 * Runs a drop-down choice: it keeps a list of option strings and a chosen index, shows the choice
 * in a caption, and builds a pop-up list on the canvas when tapped. Options come either as a fixed
 * list or from a function that is asked again when the translation version moves. Setting options
 * or a value ends in Refresh, which binds the caption to SelectedText. The open list is two
 * objects, a full-canvas catcher and a panel above it, which Show creates and Hide destroys.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

// Dropping the function makes Reread leave this fixed list alone. The old index is kept where it
// still fits: index 4 with three new options becomes 2, and the listeners are not told. The empty
// case is split off because clamp needs its upper bound not below the lower, and here it would be
// -1.
void Dropdown::SetOptions(std::vector<std::string> options) {
    optionsFrom_ = nullptr;
    options_ = std::move(options);
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    Refresh();
}

void Dropdown::SetOptionsFrom(std::function<std::vector<std::string>()> options) {
    optionsFrom_ = std::move(options);
    optionsVersion_ = Translations::Version();
    options_ = optionsFrom_ ? optionsFrom_() : std::vector<std::string>{};
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    Refresh();
}

// Replaces the options but not the index, so a shorter new list can leave `value_` past its end;
// SelectedText checks the range for that reason.
void Dropdown::Reread() const {
    if (!optionsFrom_ || optionsVersion_ == Translations::Version()) return;
    optionsVersion_ = Translations::Version();
    options_ = optionsFrom_();
}

// Compares after clamping, so asking for 9 when the last of three options is already chosen
// notifies nobody.
void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged_.Invoke(GetSceneObject().Name(), value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    Refresh();
}

std::string Dropdown::SelectedText() const {
    Reread();
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : std::string();
}

void Dropdown::SetCaption(Text* caption) {
    caption_ = caption;
    Refresh();
}

// The function given to the caption holds a Ref rather than `this`, so a caption that outlives the
// dropdown reads an empty string.
void Dropdown::Refresh() {
    // The caption asks again when the language changes, so options built from words follow it.
    if (Text* caption = caption_.Get()) caption->SetTextFrom([self = Ref<Dropdown>(this)] { return self ? self->SelectedText() : std::string(); });
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    Reread();
    if (IsExpanded() || options_.empty()) return;
    Canvas* canvas = nullptr;
    // No break on a match: the walk goes on to the root, so the outermost canvas wins over any
    // nested one.
    for (Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (auto* c = t->GetSceneObject().GetComponent<Canvas>()) canvas = c;
    }
    const RectTransform* self = GetComponent<RectTransform>();
    if (!canvas || !self) return;
    Scene& scene = GetScene();
    Transform* root = &canvas->GetTransform();
    const UiStyle& style = DefaultUiStyle();

    // The catcher under the list: a tap anywhere else closes it.
    RectTransform* blocker = CreateUiObject(scene, "DropdownBlocker", root);
    blocker->SetStretch();
    blocker->GetSceneObject().AddComponent<Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    blocker->GetSceneObject().AddComponent<Button>()->OnClick().AddListener([this] { Hide(); });
    blocker_ = &blocker->GetSceneObject();

    const Rect r = self->LocalRect();
    const glm::vec2 below = TransformPoint2D(self->LocalToCanvas(), {r.x + r.width * 0.5f, r.y});
    const glm::vec2 above = TransformPoint2D(self->LocalToCanvas(), {r.x + r.width * 0.5f, r.y + r.height});
    const float padding = 12.0f;
    const float gap = 10.0f;
    const float height = itemHeight_ * static_cast<float>(options_.size()) + 2.0f * padding;
    const RectTransform* canvasRect = root->GetSceneObject().GetComponent<RectTransform>();
    const float canvasHeight = canvasRect ? canvasRect->LocalRect().height : height;
    // Below the box when the list fits there (clear of the bottom strip), else above it, else as low as
    // keeps its top on the canvas: a long list (the languages) must not open off the screen.
    const float floor = keepClearBelow_;
    // `top` is the list's upper edge, with y growing upwards. With a box from 300 to 400, a canvas
    // of 1920 and a floor of 100, a list 500 high would reach down to -210, so it opens above with
    // its top at 910. One 1800 high fits neither way and gets its top at 1900, resting on the
    // floor.
    float top = below.y - gap;
    if (top - height < floor)
        top = above.y + gap + height <= canvasHeight ? above.y + gap + height : std::min(canvasHeight, std::max(top, height + floor));
    Image* panel = CreatePanel(scene, "DropdownList", root, {r.width, height}, style);
    RectTransform* panelRect = panel->GetComponent<RectTransform>();
    // Anchored to the canvas's bottom left with the pivot at its own top centre, so the position
    // is simply the box's middle and `top`.
    panelRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    panelRect->SetPivot({0.5f, 1.0f});
    panelRect->SetAnchoredPosition({below.x, top});
    list_ = &panel->GetSceneObject();

    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        const bool chosen = i == value_;
        RectTransform* item = CreateUiObject(scene, "Item " + std::to_string(i), &panel->GetTransform());
        item->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        item->SetPivot({0.5f, 1.0f});
        item->SetSizeDelta({-2.0f * padding, itemHeight_ - 8.0f});
        item->SetAnchoredPosition({0.0f, -padding - itemHeight_ * static_cast<float>(i)});
        Image* face = item->GetSceneObject().AddComponent<Image>();
        face->SetCornerRadius(18.0f);
        face->SetColor(chosen ? style.accentSoft : Color(1.0f, 1.0f, 1.0f, 0.0f));
        // The index is captured by value, one per row. Listeners run inside SetValue, while the
        // list is still up.
        item->GetSceneObject().AddComponent<Button>()->OnClick().AddListener([this, i] {
            SetValue(i);
            Hide();
        });
        Text* label = CreateText(scene, "Label", &item->GetTransform(), options_[static_cast<size_t>(i)], style.bodySize,
                                 style.textDark, TextAnchor::MiddleLeft);
        label->GetComponent<RectTransform>()->SetStretch({28.0f, 0.0f}, {80.0f, 0.0f});
        label->SetBold(chosen);
        if (chosen) {
            Image* check = CreateImage(scene, "Check", &item->GetTransform(), {48.0f, 48.0f}, style.accent);
            check->SetSprite(Icon::Check);
            check->GetComponent<RectTransform>()->SetFixed({1.0f, 0.5f}, {48.0f, 48.0f}, {-56.0f, 0.0f});
            check->SetRaycastTarget(false);
        }
    }
}

// Does nothing when the list is closed, so OnDisable can call it freely; resetting both refs keeps
// a second call from destroying the same objects again.
void Dropdown::Hide() {
    if (SceneObject* list = list_.Get()) list->GetScene().Destroy(list);
    if (SceneObject* blocker = blocker_.Get()) blocker->GetScene().Destroy(blocker);
    list_.Reset();
    blocker_.Reset();
}

}  // namespace engine
