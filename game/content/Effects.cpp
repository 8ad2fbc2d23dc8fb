/*
 * Builds the game's particle effects from code. Burst fills in what the one-shot effects share,
 * each effect then adjusts its own copy, and Emitter wraps the result in a template that creates
 * an object with a particle system in a given scene. RockTrail stands apart: it returns bare
 * looping settings for the caller to attach.
 */
#include "game/content/Effects.h"

#include <string>

#include "engine/core/SceneObject.h"

namespace game::content {

namespace {

// Bursts spread from a small ball around the spot; seen from straight above they open like a ring.
engine::ParticleSettings Burst(int count, glm::vec4 color, glm::vec2 speed, glm::vec2 size, glm::vec2 lifetime) {
    engine::ParticleSettings s;
    s.duration = 0.2f;
    s.bursts = {{0.0f, count}};
    s.shape = engine::ParticleShape::Sphere;
    s.radius = 0.15f;
    s.startSpeed = speed;
    s.startSize = size;
    s.startLifetime = lifetime;
    s.startColor = color;
    s.endSizeFactor = 0.5f;
    // Each use of a template creates a new object, so a finished burst has to remove itself or
    // spent ones would pile up in the scene.
    s.destroyWhenDone = true;
    return s;
}

engine::Template Emitter(std::string name, engine::ParticleSettings settings) {
    // Name and settings are captured by value because the template runs after this function has
    // returned, and may run many times.
    return [name, settings](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject(name);
        root->AddComponent<engine::ParticleSystem>(settings);
        return root;
    };
}

}  // namespace

engine::Template RockCrashBurst() {
    auto s = Burst(36, {0.62f, 0.56f, 0.48f, 0.85f}, {2.0f, 4.0f}, {0.18f, 0.34f}, {0.4f, 0.8f});
    // Above 1 the particles grow as they fade out of life, where Burst's 0.5 shrinks them: one
    // that starts at 0.2 ends at 0.36.
    s.endSizeFactor = 1.8f;
    return Emitter("RockCrashParticle", s);
}

engine::Template SmallSplatBurst() {
    return Emitter("SmallSplatParticle", Burst(10, {0.45f, 0.75f, 0.25f, 1.0f}, {1.0f, 2.2f}, {0.07f, 0.13f}, {0.25f, 0.45f}));
}

engine::Template SplatBurst() {
    return Emitter("SplatParticle", Burst(22, {0.40f, 0.70f, 0.22f, 1.0f}, {1.5f, 3.5f}, {0.09f, 0.18f}, {0.3f, 0.6f}));
}

engine::Template ExplodeBurst() {
    auto s = Burst(18, {0.85f, 0.85f, 0.80f, 0.7f}, {1.0f, 2.5f}, {0.2f, 0.35f}, {0.35f, 0.6f});
    s.endSizeFactor = 2.0f;
    return Emitter("ExplodeParticle", s);
}

engine::Template CoinBurst() {
    auto s = Burst(20, {1.0f, 0.85f, 0.3f, 1.0f}, {1.5f, 3.0f}, {0.08f, 0.15f}, {0.3f, 0.55f});
    s.additive = true;
    return Emitter("DroppedCoinParticle", s);
}

engine::ParticleSettings RockTrail() {
    engine::ParticleSettings s;
    s.looping = true;
    s.playOnAwake = true;
    s.rateOverTime = 45.0f;
    s.startLifetime = {0.3f, 0.55f};
    s.startSpeed = {0.3f, 0.9f};
    s.startSize = {0.12f, 0.24f};
    s.startColor = {0.60f, 0.55f, 0.48f, 0.6f};
    s.endSizeFactor = 1.8f;
    s.shape = engine::ParticleShape::Cone;
    s.coneAngle = 35.0f;
    s.radius = 0.25f;
    // At 45 particles a second living at most 0.55 s, about 25 are alive at once, well under this
    // cap.
    s.maxParticles = 200;
    return s;
}

}  // namespace game::content
