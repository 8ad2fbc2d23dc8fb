/*
 * Shows the review prompt as a dialog and passes the pressed button's answer back to it. The
 * prompt drives it through PromptOpened and PromptClosed. The canvas is built at the first
 * opening, then only shown and hidden until the presenter is destroyed.
 */
#include "engine/review/ReviewCanvasPresenter.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/i18n/Translations.h"
#include "engine/review/ReviewPrompt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

// The prompt must outlive this presenter, which holds a reference to it. A prompt that is already
// open is shown at once, since its opening call has passed.
ReviewCanvasPresenter::ReviewCanvasPresenter(ReviewPrompt& prompt) : prompt_(prompt) {
    prompt_.SetPresenter(this);
    if (prompt_.IsOpen()) PromptOpened();
}

// Detaches first, so the prompt keeps no pointer to a destroyed presenter. The canvas must go too,
// because its button listeners capture this.
ReviewCanvasPresenter::~ReviewCanvasPresenter() {
    prompt_.SetPresenter(nullptr);
    if (canvas_) canvas_->GetScene().DestroyImmediate(canvas_.Get());
}

void ReviewCanvasPresenter::Build() {
    // Without an engine there is no scene to build in; canvas_ stays empty and the next opening
    // tries again.
    if (canvas_ || !Engine::Current()) return;
    Scene& scene = Engine::Current()->Scenes().PersistentScene();
    const UiStyle& style = DefaultUiStyle();
    Canvas* canvas = CreateCanvas(scene, "ReviewPromptCanvas", SortOrder);
    canvas_ = &canvas->GetSceneObject();
    Transform* root = &canvas->GetTransform();

    Image* backdrop = CreateImage(scene, "ReviewBackdrop", root, glm::vec2(0.0f), {0.02f, 0.01f, 0.05f, 0.6f});
    backdrop->GetComponent<RectTransform>()->SetStretch();
    Image* panel = CreatePanel(scene, "ReviewPanel", root, {860.0f, 1120.0f});
    Transform* inside = &panel->GetTransform();
    Text* title = CreateText(scene, "ReviewTitle", inside, "Enjoying the game?", style.titleSize, style.textDark);
    title->SetBold(true);
    title->GetComponent<RectTransform>()->SetFixed({0.5f, 1.0f}, {780.0f, 120.0f}, {0.0f, -50.0f});
    Text* body = CreateText(scene, "ReviewBody", inside, "A rating in the store helps us a lot.", style.bodySize, style.textDark);
    body->SetWrap(true);
    body->GetComponent<RectTransform>()->SetFixed({0.5f, 1.0f}, {760.0f, 140.0f}, {0.0f, -190.0f});

    struct Choice {
        const char* name;
        const char* label;
        ReviewAnswer answer;
        Color face;
    };
    const std::array<Choice, 4> choices{{
        {"ReviewRateButton", TrMark("Rate it"), ReviewAnswer::Rate, style.primary},
        {"ReviewPostponeButton", TrMark("Later"), ReviewAnswer::Postpone, style.secondary},
        {"ReviewFeedbackButton", TrMark("Send feedback"), ReviewAnswer::Feedback, style.accent},
        {"ReviewRefuseButton", TrMark("No, thanks"), ReviewAnswer::Refuse, style.danger},
    }};
    // Buttons are 140 high and 170 apart, leaving gaps of 30: offsets run -380, -550, -720, -890.
    float y = -380.0f;
    for (const Choice& choice : choices) {
        Button* button = CreateButton(scene, choice.name, inside, choice.label, {620.0f, 140.0f}, choice.face);
        button->GetComponent<RectTransform>()->SetFixed({0.5f, 1.0f}, {620.0f, 140.0f}, {0.0f, y});
        // Copied for the listener, which outlives the local choices array.
        const ReviewAnswer answer = choice.answer;
        button->OnClick().AddListener([this, answer] { prompt_.Answer(answer); });
        y -= 170.0f;
    }
}

void ReviewCanvasPresenter::PromptOpened() {
    Build();
    if (canvas_) canvas_->SetActive(true);
}

void ReviewCanvasPresenter::PromptClosed() {
    if (canvas_) canvas_->SetActive(false);
}

}  // namespace engine
