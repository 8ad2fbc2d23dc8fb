#pragma once
// The review prompt's look, drawn with the interface toolkit: a dialog over everything with the four
// answers as buttons "ReviewRateButton", "ReviewPostponeButton", "ReviewFeedbackButton" and
// "ReviewRefuseButton". It lives in the persistent scene, like the ads' overlay.

#include "engine/core/Ref.h"
#include "engine/review/ReviewPresenter.h"

namespace engine {

class ReviewPrompt;
class SceneObject;

class ReviewCanvasPresenter : public ReviewPresenter {
public:
    static constexpr int SortOrder = 950;

    // Presents `prompt` from now on, until destroyed.
    explicit ReviewCanvasPresenter(ReviewPrompt& prompt);
    ~ReviewCanvasPresenter() override;
    ReviewCanvasPresenter(const ReviewCanvasPresenter&) = delete;
    ReviewCanvasPresenter& operator=(const ReviewCanvasPresenter&) = delete;

    void PromptOpened() override;
    void PromptClosed() override;

private:
    void Build();

    ReviewPrompt& prompt_;
    Ref<SceneObject> canvas_;
};

}  // namespace engine
