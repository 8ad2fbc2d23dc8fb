/*
 * Plays a burst by sending a ring of images outward while their alpha falls to 0. The images are
 * made on the first Play and kept in _sparks for later ones, so changing Sparks or SparkSize after
 * that has no effect, while Distance, Lifetime and SparkColor are read on each call.
 */
#include "game/screens/UiBurst.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

void UiBurst::Play() {
    ++_timesPlayed;
    GetSceneObject().SetActive(true);
    if (_sparks.empty()) {
        for (int i = 0; i < Sparks; ++i) {
            engine::Image* spark = engine::CreateImage(GetScene(), "Spark" + std::to_string(i), &GetTransform(),
                                                       glm::vec2(SparkSize), SparkColor);
            spark->SetSprite(i % 2 == 0 ? engine::Icon::Star : engine::Icon::None);
            if (i % 2 != 0) spark->SetShape(engine::ImageShape::Circle);
            spark->SetRaycastTarget(false);
            _sparks.emplace_back(spark);
        }
    }
    // Angle between neighbours in radians: 10 sparks give about 0.628, so spark 0 flies to (120,
    // 0) and spark 5 to about (-120, 0).
    const float step = 6.2831853f / static_cast<float>(_sparks.size());
    for (size_t i = 0; i < _sparks.size(); ++i) {
        engine::Image* spark = _sparks[i].Get();
        if (!spark) continue;
        auto* rect = spark->GetComponent<engine::RectTransform>();
        engine::Tweens::KillTarget(rect);
        // The fade is registered under the image by SetTarget below; left running, an old fade
        // would fight the new one over the alpha.
        engine::Tweens::KillTarget(spark);
        rect->SetAnchoredPosition({0.0f, 0.0f});
        spark->GetTransform().SetLocalScale(glm::vec3(1.0f));
        spark->SetColor(SparkColor);
        const float angle = step * static_cast<float>(i);
        const glm::vec2 to{std::cos(angle) * Distance, std::sin(angle) * Distance};
        engine::Tweens::AnchorPos(*rect, to, Lifetime).SetEase(engine::Ease::OutCubic);
        engine::Tweens::To<float>([spark] { return spark->GetColor().a; },
                                  [spark](float a) { engine::Color faded = spark->GetColor(); faded.a = a; spark->SetColor(faded); },
                                  0.0f, Lifetime)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(static_cast<const void*>(spark), *spark);
    }
}

}  // namespace game
