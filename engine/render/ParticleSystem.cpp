/*
 * Emits, moves and retires billboard particles on the CPU. Awake seeds the random state and may
 * call Play, which rewinds the cycle. From then on Update hands the frame's time to Simulate,
 * which ages the live particles, calls Emit for what the rate and the bursts owe, and wraps or
 * ends the cycle. Enabled systems sit in a shared registry, where the renderer finds them and asks
 * for each particle's colour and size.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Particles draw their own random numbers: the shared generator's sequence rebuilds levels and must
// not depend on how many sparks flew.
uint32_t nextSeed = 0x2545F491u;
constexpr float kGravity = 9.81f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

ParticleSystem::~ParticleSystem() { registry_.Remove(registrySlot_); }

void ParticleSystem::Awake() {
    randomState_ = nextSeed;
    nextSeed = nextSeed * 1664525u + 1013904223u;
    // Xorshift turns 0 into 0, so a zero state would return 0 forever.
    if (randomState_ == 0) randomState_ = 1;
    particles_.reserve(static_cast<size_t>(std::min(settings.maxParticles, 256)));
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnEnable() { registry_.Add(this, registrySlot_); }
void ParticleSystem::OnDisable() { registry_.Remove(registrySlot_); }
void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

float ParticleSystem::RandomValue() {
    // xorshift32
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(randomState_ >> 8) / 16777216.0f;
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
    // Simulate looks only at the next burst, so an early one placed behind a later one would be
    // held up.
    std::sort(settings.bursts.begin(), settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat shape = transform.Rotation() * Transform::EulerToQuat(settings.shapeRotation);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        glm::vec3 direction(0.0f, 0.0f, 1.0f);
        glm::vec3 offset(0.0f);
        if (settings.shape == ParticleShape::Sphere) {
            const float z = RandomValue() * 2.0f - 1.0f;
            const float a = RandomValue() * 2.0f * kPi;
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {r * std::cos(a), r * std::sin(a), z};
            offset = direction * settings.radius * RandomValue();
        } else if (settings.shape == ParticleShape::Cone) {
            // The square root makes up for the larger area of wider rings, so particles do not
            // crowd the axis: at 25 degrees a draw of 0.25 gives 12.5. The offset below reuses
            // angle a, so particles fan outwards.
            const float spread = glm::radians(settings.coneAngle) * std::sqrt(RandomValue());
            const float a = RandomValue() * 2.0f * kPi;
            direction = {std::sin(spread) * std::cos(a), std::sin(spread) * std::sin(a), std::cos(spread)};
            const float r = settings.radius * std::sqrt(RandomValue());
            offset = glm::vec3(std::cos(a) * r, std::sin(a) * r, 0.0f);
        }
        Particle p;
        p.position = origin + shape * offset;
        p.velocity = shape * direction * RandomRange(settings.startSpeed);
        p.startColor = settings.startColor;
        p.startSize = RandomRange(settings.startSize);
        p.age = 0.0f;
        // ColorOf and SizeOf divide by the lifetime, so it must stay above zero.
        p.lifetime = std::max(0.01f, RandomRange(settings.startLifetime));
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;  // paused
    // Age and move the live ones first, so new particles start at age 0 this frame.
    const glm::vec3 gravity(0.0f, -kGravity * settings.gravityModifier, 0.0f);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so nothing shifts but the order changes; i stays
            // put because the moved particle has not been aged yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        ++i;
    }

    if (playing_) {
        cycleTime_ += deltaTime;
        if (emissionEnabled_) {
            emitCarry_ += settings.rateOverTime * deltaTime;
            // The fraction carries over: 50 per second at 0.016 s adds 0.8, so the first frame
            // emits none and the second, at 1.6, emits one and keeps 0.6.
            const int due = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(due);
            if (due > 0) Emit(due);
            while (nextBurst_ < settings.bursts.size() && settings.bursts[nextBurst_].time <= cycleTime_) {
                Emit(settings.bursts[nextBurst_].count);
                ++nextBurst_;
            }
        }
        if (cycleTime_ >= settings.duration) {
            if (settings.looping) {
                // Keeping the overshoot holds the rhythm: 1.05 s into a 1 s cycle becomes 0.05,
                // and a burst at 0 fires on the next step.
                cycleTime_ = std::fmod(cycleTime_, std::max(settings.duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }

    if (!IsAlive() && settings.destroyWhenDone && !GetSceneObject().IsDestroyPending()) {
        GetScene().Destroy(&GetSceneObject());
    }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.age / particle.lifetime;
    return particle.startColor * glm::mix(glm::vec4(1.0f), settings.endColorFactor, t);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    // With an end factor of 0.5, a particle halfway through its life has 0.75 of its start size.
    const float t = particle.age / particle.lifetime;
    return particle.startSize * (1.0f + (settings.endSizeFactor - 1.0f) * t);
}

}  // namespace engine
