/*
 * Plays a burst by tweening a set of spark images outwards from the element's middle while they
 * shrink and fade. The images are made on the first Play and kept in _sparks, so a replay resets
 * them instead of creating more. Each spark's direction and reach are computed from its index
 * alone, which makes every burst of the same settings identical. A one-off burst finally destroys
 * its whole scene object.
 */
#include "game/menus/UiParticleBurst.h"

#include <cmath>
#include <string>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameIcon.h"

namespace game {

void UiParticleBurst::Start() {
    if (_settings.playOnStart) Play();
}

void UiParticleBurst::MakeSparks() {
    for (int i = 0; i < _settings.count; ++i) {
        engine::Image* spark = engine::CreateImage(GetScene(), "Spark" + std::to_string(i), &GetTransform(),
                                                   glm::vec2(_settings.sparkSize), SparkColor(i));
        const bool star = _settings.starsAmongDots && i % 2 == 0;
        if (star) {
            spark->SetSprite(game::GameIcon::Star);
        } else {
            spark->SetShape(engine::ImageShape::Circle);
        }
        spark->SetRaycastTarget(false);
        _sparks.emplace_back(spark);
    }
}

engine::Color UiParticleBurst::SparkColor(int index) const {
    // Guards the modulo below against an empty list. With three colours, spark 7 takes colour 7 %
    // 3 = 1.
    if (_settings.colors.empty()) return engine::Color(1.0f);
    return _settings.colors[static_cast<size_t>(index) % _settings.colors.size()];
}

void UiParticleBurst::Play() {
    ++_plays;
    GetSceneObject().SetActive(true);
    if (_sparks.empty()) MakeSparks();
    const float count = static_cast<float>(_sparks.size());
    for (size_t n = 0; n < _sparks.size(); ++n) {
        engine::Image* spark = _sparks[n].Get();
        // A spark that is gone leaves a gap in the fan, since the count still includes it.
        if (!spark) continue;
        // With ten sparks a slot is 36 degrees. Spark 1 is shifted by 0.35 * sin(2.3), about 0.26
        // of a slot, so it flies at about 45 degrees.
        const float i = static_cast<float>(n);
        // An even fan, each spark a little off its slot and at its own reach, so it does not look ruled.
        const float angle = (i + 0.35f * std::sin(i * 2.3f)) * 6.2831853f / count;
        // Reach stays between 0.7 and 1.0 of the distance: 105 to 150 units at the default 150.
        const float reach = _settings.distance * (0.7f + 0.3f * std::fabs(std::sin(i * 1.7f)));
        auto* rect = spark->GetComponent<engine::RectTransform>();
        // The slide, the shrink and the fade each have their own target. All three must be stopped
        // before the reset, or a tween from the previous burst would go on overwriting it.
        engine::Tweens::KillTarget(rect);
        engine::Tweens::KillTarget(&spark->GetTransform());
        engine::Tweens::KillTarget(spark);
        rect->SetAnchoredPosition({0.0f, 0.0f});
        spark->GetTransform().SetLocalScale(glm::vec3(1.0f));
        // Also restores the alpha, which the last fade took to 0.
        spark->SetColor(SparkColor(static_cast<int>(n)));

        const float lifetime = _settings.lifetime;
        engine::Tweens::AnchorPos(*rect, {std::cos(angle) * reach, std::sin(angle) * reach}, lifetime)
            .SetEase(engine::Ease::OutQuad);
        engine::Tweens::Scale(spark->GetTransform(), 0.2f, lifetime).SetEase(engine::Ease::InQuad);
        engine::Tweens::To<float>([spark] { return spark->GetColor().a; },
                                  [spark](float a) {
                                      // Reads the colour afresh and changes only its alpha,
                                      // leaving the spark's tint alone.
                                      engine::Color faded = spark->GetColor();
                                      faded.a = a;
                                      spark->SetColor(faded);
                                  },
                                  0.0f, lifetime)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(static_cast<const void*>(spark), *spark);
    }
    // The extra 0.05 seconds lets the tweens finish first: the default lifetime of 0.45 gives 0.5.
    if (_settings.destroyWhenDone) StartRoutine(DestroyLater(_settings.lifetime + 0.05f));
}

engine::Routine UiParticleBurst::DestroyLater(float delay) {
    co_await engine::WaitForSeconds(delay);
    engine::Destroy(&GetSceneObject());
}

}  // namespace game
