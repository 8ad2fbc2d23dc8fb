#include "game/menus/UiParticleBurst.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

void UiParticleBurst::Start() {
    if (_settings.playOnStart) Play();
}

void UiParticleBurst::Play() {
    ++_plays;
    engine::Scene& scene = GetScene();
    const int count = _settings.count;
    for (int i = 0; i < count; ++i) {
        // An even fan, each spark a little off its slot and at its own reach, so it does not look ruled.
        const float angle = (static_cast<float>(i) + 0.35f * std::sin(static_cast<float>(i) * 2.3f)) * 6.2831853f /
                            static_cast<float>(count);
        const float reach = _settings.distance * (0.7f + 0.3f * std::fabs(std::sin(static_cast<float>(i) * 1.7f)));
        const engine::Color color = _settings.colors.empty() ? engine::Color(1.0f)
                                                             : _settings.colors[static_cast<size_t>(i) % _settings.colors.size()];
        engine::Image* spark = engine::CreateImage(scene, "Spark", &GetTransform(), glm::vec2(_settings.sparkSize), color);
        spark->SetShape(engine::ImageShape::Circle);
        spark->SetRaycastTarget(false);
        auto* rect = spark->GetComponent<engine::RectTransform>();
        const glm::vec2 target{std::cos(angle) * reach, std::sin(angle) * reach};
        engine::Tweens::AnchorPos(*rect, target, _settings.lifetime).SetEase(engine::Ease::OutQuad);
        engine::Tweens::Scale(spark->GetTransform(), 0.2f, _settings.lifetime).SetEase(engine::Ease::InQuad);
        engine::Tweens::To<float>([spark] { return spark->GetColor().a; },
                                  [spark](float a) {
                                      engine::Color c = spark->GetColor();
                                      c.a = a;
                                      spark->SetColor(c);
                                  },
                                  0.0f, _settings.lifetime)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(*spark);
        if (!_settings.destroyWhenDone) StartRoutine(DestroyLater(&spark->GetSceneObject(), _settings.lifetime + 0.05f));
    }
    if (_settings.destroyWhenDone) StartRoutine(DestroyLater(&GetSceneObject(), _settings.lifetime + 0.05f));
}

engine::Routine UiParticleBurst::DestroyLater(engine::Ref<engine::SceneObject> object, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (object) engine::Destroy(object.Get());
}

}  // namespace game
