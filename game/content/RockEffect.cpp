/*
 * Compares a rock's damage with the health of four goblin types and returns the phrase for the
 * last one it can flatten, or a fallback when it reaches none.
 */
#include "game/content/RockEffect.h"

#include "engine/i18n/Translations.h"
#include "game/content/EnemyTemplates.h"

namespace game::content {

std::string RockEffect(int damage) {
    // Weakest first: the last one the damage reaches is the one worth naming.
    const struct {
        EnemyType type;
        const char* text;
    } goblins[] = {
        {EnemyType::Soldier, engine::TrMark("Flattens goblins in one roll")},
        {EnemyType::Shield, engine::TrMark("Flattens shield goblins in one roll")},
        {EnemyType::Royal, engine::TrMark("Flattens royal goblins in one roll")},
        {EnemyType::Brute, engine::TrMark("Flattens brutes in one roll")},
    };
    const char* effect = engine::TrMark("Bounces off every goblin");
    for (const auto& goblin : goblins) {
        // Later matches overwrite earlier ones, so a list out of health order could name a weaker
        // goblin.
        if (damage >= GoblinHealth(goblin.type)) effect = goblin.text;
    }
    return effect;
}

}  // namespace game::content
