/*
 * Runs particle systems through simulated frames and checks their live particles and how long
 * their objects last. Each test fills a ParticleSettings, attaches a system to a new scene object
 * and steps time with Frames or Seconds. Lifetimes and rates are picked so that the expected
 * counts follow by simple arithmetic.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testsupport::EngineFixture {};

TEST_F(ParticleSystemTest, BurstSystemThatDestroysItselfGoesOnceItsParticlesDie) {
    ParticleSettings settings;
    settings.bursts = {{0.0f, 12}};
    settings.startLifetime = {0.5f, 0.5f};
    settings.duration = 0.2f;
    settings.destroyWhenDone = true;
    SceneObject* object = scene().CreateObject("Sparks");
    object->AddComponent<ParticleSystem>(settings);
    // The raw pointer must not be used once the object is destroyed, so the Ref is what tells
    // whether it still exists.
    Ref<SceneObject> ref(object);
    Frames(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(object->GetComponent<ParticleSystem>()->Particles().size(), 12u);
    // Outlasts both the 0.5 s lifetime and the 0.2 s duration.
    Seconds(0.6f);
    EXPECT_FALSE(ref) << "a finished burst should remove its object";
}

TEST_F(ParticleSystemTest, EmitterFollowsRateAndStopsEmittingWhenSwitchedOff) {
    ParticleSettings settings;
    settings.looping = true;
    settings.rateOverTime = 30.0f;
    // Ten seconds outlast the two simulated here, so no particle dies and the count equals those
    // emitted: 30 per second for 1 s gives 30, give or take one.
    settings.startLifetime = {10.0f, 10.0f};
    auto* system = scene().CreateObject("Torch")->AddComponent<ParticleSystem>(settings);
    Seconds(1.0f);
    EXPECT_NEAR(static_cast<int>(system->Particles().size()), 30, 1);
    system->SetEmissionEnabled(false);
    const size_t before = system->Particles().size();
    Seconds(1.0f);
    EXPECT_EQ(system->Particles().size(), before);
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndColourFadesOverLife) {
    ParticleSettings settings;
    settings.bursts = {{0.0f, 1}};
    // With no starting speed, gravity alone moves the particle.
    settings.startSpeed = {0.0f, 0.0f};
    settings.gravityModifier = 1.0f;
    settings.startLifetime = {2.0f, 2.0f};
    settings.startColor = {1, 1, 1, 1};
    settings.endColorFactor = {1, 1, 1, 0};
    auto* system = scene().CreateObject("Drop")->AddComponent<ParticleSystem>(settings);
    Frames(1);
    Seconds(1.0f);
    ASSERT_EQ(system->Particles().size(), 1u);
    const Particle& p = system->Particles()[0];
    EXPECT_LT(p.position.y, -4.0f);
    // About 1 s into a 2 s life the alpha factor is halfway from 1 to 0, hence 0.5.
    EXPECT_NEAR(system->ColorOf(p).a, 0.5f, 0.05f);
}

TEST_F(ParticleSystemTest, PausedGameFreezesParticles) {
    ParticleSettings settings;
    settings.looping = true;
    settings.rateOverTime = 50.0f;
    auto* system = scene().CreateObject("Torch")->AddComponent<ParticleSystem>(settings);
    Seconds(0.5f);
    const size_t count = system->Particles().size();
    Time::SetTimeScale(0.0f);
    Seconds(0.5f);
    // EXPECT, unlike ASSERT, carries on after a failure, so the time scale is still restored
    // below.
    EXPECT_EQ(system->Particles().size(), count);
    Time::SetTimeScale(1.0f);
}

}  // namespace
