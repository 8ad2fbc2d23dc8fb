/*
 * Gives each answer the lowercase word that the review log prints, with "unknown" for values
 * outside the enum.
 */
#include "engine/review/ReviewAnswer.h"

namespace engine {

std::string_view ReviewAnswerName(ReviewAnswer answer) {
    switch (answer) {
        case ReviewAnswer::Rate: return "rate";
        case ReviewAnswer::Postpone: return "postpone";
        case ReviewAnswer::Feedback: return "feedback";
        case ReviewAnswer::Refuse: return "refuse";
    }
    return "unknown";
}

}  // namespace engine
