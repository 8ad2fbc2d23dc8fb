/*
 * Draws a damage class, or a step from one class to the next, as three bars of rising height. The
 * picture name is reduced to a number of lit bars and an upgrade flag, and SetSprite colours the
 * bars from these two values. The first SetSprite call builds the bars and later calls only
 * recolour them.
 */
#include "game/screens/DamagePicture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {
namespace {

const engine::Color kUnlit{0.0f, 0.0f, 0.0f, 0.28f};
const engine::Color kGold{1.0f, 0.80f, 0.20f, 1.0f};
const engine::Color kClassColours[] = {{0.36f, 0.80f, 0.36f, 1.0f}, {1.0f, 0.62f, 0.16f, 1.0f}, {0.92f, 0.26f, 0.22f, 1.0f}};

struct Look {
    int lit;       // bars lit
    bool upgrade;  // the last lit bar is the one the upgrade adds
};

Look LookOf(const std::string& sprite) {
    if (sprite == "damage_low") return {1, false};
    if (sprite == "damage_mid") return {2, false};
    if (sprite == "damage_high") return {3, false};
    if (sprite == "upgrade_low_mid") return {2, true};
    if (sprite == "upgrade_mid_high") return {3, true};
    return {0, false};
}

}  // namespace

void DamagePicture::MakeBars() {
    // The bars are sized once, so a rect resized afterwards keeps the old ones.
    if (!_bars.empty()) return;
    auto* rect = GetComponent<engine::RectTransform>();
    const glm::vec2 size = rect && rect->SizeDelta().x > 0.0f ? rect->SizeDelta() : glm::vec2(90.0f, 60.0f);
    // Three bars and two gaps of a quarter width take 3.5 widths, just inside the 3.6. At 90 by 60
    // a bar is 25 wide, the centres lie at -31.25, 0 and 31.25, and the heights are 27, 43.5 and
    // 60.
    const float width = size.x / 3.6f;
    for (int i = 0; i < 3; ++i) {
        const float height = size.y * (0.45f + 0.275f * static_cast<float>(i));
        engine::Image* bar =
            engine::CreateImage(GetScene(), "Bar" + std::to_string(i + 1), &GetTransform(), {width, height}, kUnlit);
        bar->SetCornerRadius(width * 0.3f);
        bar->SetOutline(3.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.9f));
        bar->SetRaycastTarget(false);
        engine::RectTransform* barRect = bar->GetComponent<engine::RectTransform>();
        barRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        barRect->SetPivot({0.5f, 0.0f});
        barRect->SetAnchoredPosition({(static_cast<float>(i) - 1.0f) * width * 1.25f, 0.0f});
        _bars.emplace_back(bar);
    }
}

void DamagePicture::SetSprite(const std::string& sprite) {
    _sprite = sprite;
    MakeBars();
    const Look look = LookOf(sprite);
    const engine::Color lit = look.lit > 0 ? kClassColours[look.lit - 1] : kUnlit;
    for (int i = 0; i < static_cast<int>(_bars.size()); ++i) {
        engine::Image* bar = _bars[static_cast<size_t>(i)].Get();
        if (!bar) continue;
        // For "upgrade_mid_high" lit is 3: two orange bars, then a gold one. Upgrades light at
        // least two bars, which keeps the index lit - 2 valid.
        if (i >= look.lit)
            bar->SetColor(kUnlit);
        else if (look.upgrade && i == look.lit - 1)
            bar->SetColor(kGold);
        else
            bar->SetColor(look.upgrade ? kClassColours[look.lit - 2] : lit);
    }
}

}  // namespace game
