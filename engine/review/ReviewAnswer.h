#pragma once

#include <string_view>

namespace engine {

// The store-review prompt's four answers.
enum class ReviewAnswer { Rate, Postpone, Feedback, Refuse };

std::string_view ReviewAnswerName(ReviewAnswer answer);

}  // namespace engine
