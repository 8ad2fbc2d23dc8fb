#pragma once
// The floating damage number's label. The damage text template carries a component that implements it.

#include <string>

namespace game {

class IScoreText {
public:
    virtual ~IScoreText() = default;
    // Shows "-" and `score`, then floats up and fades by itself.
    virtual void SetScoreText(const std::string& score) = 0;
};

}  // namespace game
