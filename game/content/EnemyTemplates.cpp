#include "game/content/EnemyTemplates.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/content/Effects.h"
#include "game/content/EnemyFigures.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyHealthBar.h"
#include "game/presentation/GlyphLabel.h"
#include "game/presentation/GoblinAnimation.h"
#include "game/presentation/ScoreIndicator.h"

namespace game::content {

namespace {

// Health and coins. The default rock deals 1, the middle skins 2 (500 coins), the top skins 3 (1000):
// - a soldier falls to any rock, so the first levels are about painting, not fighting;
// - a shield goblin takes two hits from the default rock. It arrives at level 8; the balance report
//   puts 500 coins (enemy coins alone, every enemy flattened) at about level 15, the same time the
//   player level unlocks the first damage-2 skin, so for some seven levels the player bumps shields
//   first or paints around them, and then has a clear thing to buy;
// - a royal takes two hits even from a middle skin, which keeps the top skins worth saving for;
// - coins grow with the trouble an enemy gives, and a coin bag is the rare treat that pays most.
//   The first cheap skin (100) is within reach by about level 4;
// - a brute, the late levels' heavy, takes two hits even from the strongest rock (three from a middle
//   one, five from the plain rock), so damage still tells once every rock on sale is of the top class;
//   it pays a little more than a royal for the detour it costs, not like a coin bag: by then coins
//   are plenty.
constexpr EnemyValues kSoldier{EnemyType::Soldier, 1, 9, false};
constexpr EnemyValues kShield{EnemyType::Shield, 2, 18, true};
constexpr EnemyValues kRoyal{EnemyType::Royal, 3, 30, false};
constexpr EnemyValues kCoinBag{EnemyType::CoinBag, 1, 45, false};
constexpr EnemyValues kBrute{EnemyType::Brute, 5, 36, false};

constexpr float kBarWidth = 0.68f;

}  // namespace

int GoblinHealth(EnemyType type) {
    switch (type) {
        case EnemyType::Soldier: return kSoldier.hp;
        case EnemyType::Shield: return kShield.hp;
        case EnemyType::Royal: return kRoyal.hp;
        case EnemyType::Brute: return kBrute.hp;
        case EnemyType::CoinBag: return kCoinBag.hp;
    }
    return kSoldier.hp;
}

EnemyTemplate EnemyFigure(std::string name, const EnemyValues& values, const char* damageHide) {
    engine::Template build = [name, values, damageHide](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject(name);
        const bool bag = values.type == EnemyType::CoinBag;
        const FigureRefs figure =
            bag ? BuildCoinBag(scene, *root, damageHide) : BuildGoblin(scene, *root, values.type, damageHide, values.hasShield);
        EnemyParts parts;
        parts.model = figure.model;
        parts.damageHide = figure.damageHide;
        parts.flattenedSprite = figure.flattened;
        parts.bloodSplatterSprite = figure.bloodSplatter;
        // Every enemy has a bar, coin bags too: whatever survives a hit shows its health. It floats
        // beyond the head along the figure's up axis.
        engine::SceneObject* bar = scene.CreateObject("HPSlider", &root->GetTransform());
        bar->GetTransform().SetLocalPosition({0.0f, 0.0f, bag ? -0.95f : -1.2f});
        auto* hp = bar->AddComponent<EnemyHealthBar>();
        hp->SetFill(BuildHealthBarParts(scene, *bar), kBarWidth);
        bar->SetActive(false);
        parts.hpSlider = hp;
        // Neighbours breathe out of step: each new figure's phase turns on by the golden angle. A count,
        // not the object's address, so a replay builds the same figures.
        static unsigned figuresBuilt = 0;
        const float phase = std::fmod(static_cast<float>(figuresBuilt++) * 2.3999632f, 6.2831853f);
        root->AddComponent<engine::Animator>(
            std::make_unique<GoblinAnimation>(GoblinParts{figure.model, figure.head, figure.shield}, phase));
        parts.animator = root->AddComponent<EnemyAnimator>();
        parts.droppedCoin = DroppedCoinFigure();
        parts.droppedCoinParticle = CoinBurst();
        parts.explodeParticle = ExplodeBurst();
        parts.splatParticle = SplatBurst();
        parts.smallSplatParticle = SmallSplatBurst();
        root->AddComponent<Enemy>(values, std::move(parts));
        return root;
    };
    return {values, std::move(build)};
}

EnemyTemplate SoldierGoblin() { return EnemyFigure("SoldierGoblin", kSoldier, nullptr); }
EnemyTemplate ShieldGoblin() { return EnemyFigure("ShieldGoblin", kShield, nullptr); }
EnemyTemplate RoyalGoblin() { return EnemyFigure("RoyalGoblin", kRoyal, "Crown"); }
EnemyTemplate CoinBag() { return EnemyFigure("CoinBag", kCoinBag, nullptr); }
EnemyTemplate BruteGoblin() { return EnemyFigure("BruteGoblin", kBrute, "Helmet"); }

engine::Template DamageText() {
    return [](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject("DamageText");
        root->AddComponent<GlyphLabel>(glm::vec4(1.0f, 0.93f, 0.82f, 1.0f), 0.55f);
        root->AddComponent<ScoreIndicator>();
        return root;
    };
}

}  // namespace game::content
