#pragma once
// Types a text into a label character by character, honouring rich-text tags. The label is only
// written when another character shows.

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tween/RichText.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

template <class Setter>
class TextDriver final : public TweenDriver {
public:
    TextDriver(Setter setter, std::string text)
        : setter_(std::move(setter)), text_(std::move(text)), length_(RichText::VisibleLength(text_)) {}

    void Start(bool) override { shown_ = -1; }
    void Apply(float t, Ease ease) override {
        const int count = static_cast<int>(std::floor(Evaluate(ease, t) * static_cast<float>(length_) + 1e-4f));
        if (count == shown_) return;
        shown_ = count;
        RichText::TypedPrefix(text_, count, typed_);
        setter_(std::string_view(typed_));
    }

private:
    Setter setter_;
    std::string text_;
    std::string typed_;
    int length_;
    int shown_ = -1;
};

}  // namespace engine
