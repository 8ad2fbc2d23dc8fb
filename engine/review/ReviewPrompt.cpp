/*
 * Decides whether the player may be asked for a rating and carries one request from opening to
 * answer. Request consults CanRequest, saves the count, year and day, and only then notifies the
 * presenter; Answer closes the dialog, saves a final answer and calls the handler last. All limits
 * are read back from the store, so they hold across restarts as far as the store does.
 */
#include "engine/review/ReviewPrompt.h"

#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

constexpr std::string_view YearKey = "ReviewYear";
constexpr std::string_view RequestsKey = "ReviewRequests";
constexpr std::string_view LastRequestDayKey = "ReviewLastRequestDay";
constexpr std::string_view NeverAskKey = "ReviewNeverAsk";

}  // namespace

std::chrono::sys_days ReviewPrompt::SystemToday() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

ReviewPrompt::ReviewPrompt(KeyValueStore& store, Clock today) : store_(store), today_(std::move(today)) {
    if (!current_) current_ = this;
}

ReviewPrompt::~ReviewPrompt() {
    if (current_ == this) current_ = nullptr;
}

int ReviewPrompt::CurrentYear() const { return static_cast<int>(std::chrono::year_month_day(today_()).year()); }

bool ReviewPrompt::IsStopped() const { return store_.GetInt(NeverAskKey, 0) == 1; }

int ReviewPrompt::RequestsThisYear() const {
    // A count saved under another year reads as zero, so the yearly limit resets without a write.
    if (store_.GetInt(YearKey, 0) != CurrentYear()) return 0;
    const int requests = store_.GetInt(RequestsKey, 0);
    return requests < 0 ? 0 : requests;
}

bool ReviewPrompt::CanRequest() const {
    if (open_ || IsStopped() || RequestsThisYear() >= MaxRequestsPerYear) return false;
    if (store_.KindOf(LastRequestDayKey) != ValueKind::Int) return true;
    const int today = static_cast<int>(today_().time_since_epoch().count());
    // With the last request on day 20000, day 20029 gives 29 and is refused, while day 20030 gives
    // 30 and is allowed.
    const int daysSince = today - store_.GetInt(LastRequestDayKey, today);
    return daysSince < 0 || daysSince >= MinDaysBetweenRequests;
}

bool ReviewPrompt::Request(AnswerHandler onAnswer) {
    if (!CanRequest()) {
        Log::Info("Review: a rating may not be requested now");
        return false;
    }
    const int year = CurrentYear();
    // The count must be written before the year: with the new year already stored, last year's 3
    // would pass for this year's and become 4 instead of 1.
    store_.SetInt(RequestsKey, RequestsThisYear() + 1);
    store_.SetInt(YearKey, year);
    store_.SetInt(LastRequestDayKey, static_cast<int>(today_().time_since_epoch().count()));
    onAnswer_ = std::move(onAnswer);
    open_ = true;
    Log::Infof("Review: asking for a rating ({} of {} this year)", RequestsThisYear(), MaxRequestsPerYear);
    if (presenter_) presenter_->PromptOpened();
    return true;
}

void ReviewPrompt::Answer(ReviewAnswer answer) {
    if (!open_) return;
    open_ = false;
    if (presenter_) presenter_->PromptClosed();
    Log::Infof("Review: the player chose {}", ReviewAnswerName(answer));
    // A player who rated or refused has given the answer for good.
    if (answer == ReviewAnswer::Rate || answer == ReviewAnswer::Refuse) NeverAskAgain();
    // The member is emptied before the call and the running handler is a local, so nothing the
    // handler does to the prompt can replace it while it runs.
    const AnswerHandler onAnswer = std::exchange(onAnswer_, nullptr);
    if (onAnswer) onAnswer(answer);
}

void ReviewPrompt::NeverAskAgain() { store_.SetInt(NeverAskKey, 1); }

}  // namespace engine
