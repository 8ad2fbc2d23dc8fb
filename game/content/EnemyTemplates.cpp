#include "game/content/EnemyTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/content/FloatingDamageText.h"
#include "game/content/TimedRemoval.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAnimator.h"
#include "game/enemies/EnemyHealthBar.h"

namespace game::content {

namespace {

// Health and coins. The default rock deals 1, the middle skins 2 (500 coins), the top skins 3 (1000):
// - a soldier falls to any rock, so the first levels are about painting, not fighting;
// - a shield goblin takes two hits from the default rock. It arrives at level 5 and the first 500
//   coins come around level 12, so for a few levels the player has to bump it first or paint around it;
// - a royal takes two hits even from a middle skin, which keeps the top skins worth saving for;
// - coins grow with the trouble an enemy gives, and a coin bag is the rare treat that pays most.
constexpr EnemyValues kSoldier{EnemyType::Soldier, 1, 3, false};
constexpr EnemyValues kShield{EnemyType::Shield, 2, 6, true};
constexpr EnemyValues kRoyal{EnemyType::Royal, 3, 10, false};
constexpr EnemyValues kCoinBag{EnemyType::CoinBag, 1, 15, false};

constexpr float kEffectTime = 1.0f;  // the particle placeholders' play time

engine::Template Effect(std::string name) {
    return [name](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject(name);
        root->AddComponent<TimedRemoval>(kEffectTime);
        return root;
    };
}

engine::Template DroppedCoin() {
    return [](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject("DroppedCoin");
        scene.CreateObject("Figure", &root->GetTransform());
        return root;
    };
}

engine::SceneObject* Hidden(engine::Scene& scene, const char* name, engine::SceneObject* parent) {
    engine::SceneObject* child = scene.CreateObject(name, &parent->GetTransform());
    child->SetActive(false);
    return child;
}

}  // namespace

EnemyTemplate EnemyFigure(std::string name, const EnemyValues& values, const char* damageHide) {
    engine::Template build = [name, values, damageHide](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject(name);
        EnemyParts parts;
        engine::SceneObject* figure = scene.CreateObject("Figure", &root->GetTransform());
        parts.model = figure;
        if (damageHide) parts.damageHide = scene.CreateObject(damageHide, &figure->GetTransform());
        parts.flattenedSprite = Hidden(scene, "FlattenedSprite", root);
        parts.bloodSplatterSprite = Hidden(scene, "BloodSplatterSprite", root);
        // Every enemy has a bar, coin bags too: whatever survives a hit shows its health.
        parts.hpSlider = Hidden(scene, "HPSlider", root)->AddComponent<EnemyHealthBar>();
        parts.animator = root->AddComponent<EnemyAnimator>();
        parts.droppedCoin = DroppedCoin();
        parts.droppedCoinParticle = Effect("DroppedCoinParticle");
        parts.explodeParticle = Effect("ExplodeParticle");
        parts.splatParticle = Effect("SplatParticle");
        parts.smallSplatParticle = Effect("SmallSplatParticle");
        root->AddComponent<Enemy>(values, std::move(parts));
        return root;
    };
    return {values, std::move(build)};
}

EnemyTemplate SoldierGoblin() { return EnemyFigure("SoldierGoblin", kSoldier, nullptr); }
EnemyTemplate ShieldGoblin() { return EnemyFigure("ShieldGoblin", kShield, nullptr); }
EnemyTemplate RoyalGoblin() { return EnemyFigure("RoyalGoblin", kRoyal, "Crown"); }
EnemyTemplate CoinBag() { return EnemyFigure("CoinBag", kCoinBag, nullptr); }

engine::Template DamageText() {
    return [](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject("DamageText");
        root->AddComponent<FloatingDamageText>();
        root->AddComponent<TimedRemoval>(FloatingDamageText::FloatTime);
        return root;
    };
}

}  // namespace game::content
