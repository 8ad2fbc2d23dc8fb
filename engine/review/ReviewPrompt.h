#pragma once
// The store-review prompt of our own. A request opens a dialog with four answers (rate, postpone,
// feedback, refuse) and hands the answer to the requester's handler.
//
// When a request is allowed:
//   - never again once the player has answered "rate" or "refuse" (or NeverAskAgain was called);
//   - at most MaxRequestsPerYear requests in a calendar year (UTC);
//   - at least MinDaysBetweenRequests days after the previous request.
// A request counts when its dialog opens, whatever the answer. The bookkeeping lives in the key-value
// store under "ReviewYear", "ReviewRequests", "ReviewLastRequestDay" and "ReviewNeverAsk". A stored
// value that makes no sense (a count below 0, a last request after today, a value of the wrong kind)
// is read as no restriction from it, so a broken value can never lock the prompt away for good.

#include <chrono>
#include <functional>

#include "engine/review/ReviewAnswer.h"
#include "engine/review/ReviewPresenter.h"

namespace engine {

class KeyValueStore;

class ReviewPrompt {
public:
    using Clock = std::function<std::chrono::sys_days()>;
    using AnswerHandler = std::function<void(ReviewAnswer)>;

    static constexpr int MaxRequestsPerYear = 3;
    static constexpr int MinDaysBetweenRequests = 30;

    // The process-wide prompt: the first one made, until it is destroyed.
    static ReviewPrompt* Current() { return current_; }

    // Today by the system clock, UTC.
    static std::chrono::sys_days SystemToday();

    explicit ReviewPrompt(KeyValueStore& store, Clock today = SystemToday);
    ~ReviewPrompt();
    ReviewPrompt(const ReviewPrompt&) = delete;
    ReviewPrompt& operator=(const ReviewPrompt&) = delete;

    // Whether Request would open the dialog now.
    bool CanRequest() const;
    // Requests counted in the current calendar year.
    int RequestsThisYear() const;
    bool IsStopped() const;

    // Opens the dialog and counts the request; false (and nothing opens) when not allowed or already open.
    bool Request(AnswerHandler onAnswer);
    bool IsOpen() const { return open_; }
    // The dialog's buttons: closes it, records a final answer, then calls the handler once.
    void Answer(ReviewAnswer answer);
    // No further requests, ever (until the store is erased).
    void NeverAskAgain();

    // Not owned; null draws nothing.
    void SetPresenter(ReviewPresenter* presenter) { presenter_ = presenter; }

private:
    static inline ReviewPrompt* current_ = nullptr;
    int CurrentYear() const;

    KeyValueStore& store_;
    Clock today_;
    ReviewPresenter* presenter_ = nullptr;
    AnswerHandler onAnswer_;
    bool open_ = false;
};

}  // namespace engine
