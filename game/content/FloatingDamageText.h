#pragma once
// The floating damage number until the presentation's ScoreIndicator replaces it: keeps the text it
// shows and goes after the float's time.

#include <string>

#include "engine/core/Component.h"
#include "game/enemies/IScoreText.h"

namespace game {

class FloatingDamageText : public engine::Component, public IScoreText {
public:
    static constexpr float FloatTime = 1.0f;

    void SetScoreText(const std::string& score) override { text_ = "-" + score; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace game
