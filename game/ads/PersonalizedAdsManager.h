#pragma once
// The personalised-ads consent prompt. It hides itself once the player has answered; a settings control
// can bring it back with Show.

#include "engine/core/Component.h"

namespace game {

class PersonalizedAdsManager : public engine::Component {
public:
    // The prompt's two answers.
    void OnPersonalizedAdsClicked(bool hasPersonalizedAds);
    void Show();

protected:
    void Start() override;
};

}  // namespace game
