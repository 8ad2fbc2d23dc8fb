#pragma once
// Where the review prompt becomes visible: a dialog with the four answers, whose buttons call
// ReviewPrompt::Answer. Without a presenter the prompt is logic only (headless runs and tests).

namespace engine {

class ReviewPresenter {
public:
    virtual ~ReviewPresenter() = default;
    virtual void PromptOpened() = 0;
    virtual void PromptClosed() = 0;
};

}  // namespace engine
