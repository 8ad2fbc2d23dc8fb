#pragma once
// The personalised-ads consent prompt, on the prompt's window itself. The window is built shown, so a
// player who has never answered meets it over the menu; it hides itself once the player has answered,
// and a settings control brings it back with Show. Its two answers are the only way out: no close
// button, and the Cancel key leaves it alone, so nobody answers it by accident.

#include "engine/core/Collaborator.h"
#include "engine/core/SingleInstance.h"

namespace game {

class PavrelAdManager;
class SaveManager;

class PersonalizedAdsManager : public engine::SingleInstance<PersonalizedAdsManager> {
public:
    // The answer is saved in `save` and handed to the ads at once (none of either: that part is skipped).
    PersonalizedAdsManager(engine::Optional<SaveManager> save, engine::Optional<PavrelAdManager> ads)
        : _save(std::move(save)), _ads(std::move(ads)) {}

    // The prompt's two answers.
    void OnPersonalizedAdsClicked(bool hasPersonalizedAds);
    void Show();

protected:
    void Start() override;

private:
    engine::Optional<SaveManager> _save;
    engine::Optional<PavrelAdManager> _ads;
};

}  // namespace game
