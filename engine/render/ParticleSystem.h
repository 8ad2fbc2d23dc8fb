#pragma once
// Billboard particles: bursts and a steady emitter. Particles live in world space once emitted, so a
// moving emitter leaves a trail. The system advances in scaled game time (it freezes while the game
// is paused) and draws all its particles in the renderer's one instanced particle call.
// Emission leaves along the shape's +z axis; `shapeRotation` turns the shape relative to the object
// (euler degrees; (-90, 0, 0) emits upwards).

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
};

enum class ParticleShape { Point, Sphere, Cone };

struct ParticleSettings {
    float duration = 1.0f;  // one emission cycle, seconds
    bool looping = false;
    bool playOnAwake = true;
    glm::vec2 startLifetime{1.0f, 1.0f};  // min, max seconds
    glm::vec2 startSpeed{2.0f, 3.0f};     // min, max units per second
    glm::vec2 startSize{0.2f, 0.3f};      // min, max world units
    glm::vec4 startColor{1.0f};
    glm::vec4 endColorFactor{1.0f, 1.0f, 1.0f, 0.0f};  // colour over life: start colour times this at death
    float endSizeFactor = 1.0f;                        // size over life: start size times this at death
    float gravityModifier = 0.0f;                      // times 9.81 units/s^2 downwards
    float rateOverTime = 0.0f;                         // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25.0f;  // degrees from the axis
    float radius = 0.1f;      // spawn radius around the object
    glm::vec3 shapeRotation{0.0f};
    int maxParticles = 1000;
    bool additive = false;         // glows add light instead of covering
    bool destroyWhenDone = false;  // remove the object once stopped and empty
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec4 startColor;
    float startSize;
    float age;
    float lifetime;
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {}
    ~ParticleSystem() override;

    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // The rate emitter and bursts switch on and off without stopping the system.
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    bool EmissionEnabled() const { return emissionEnabled_; }

    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Current colour and size of a live particle (colour and size over life applied).
    glm::vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    // Advances by `deltaTime` seconds (Update calls it with the frame's scaled time).
    void Simulate(float deltaTime);

    static const std::vector<ParticleSystem*>& All() { return registry_.Items(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class ComponentRegistry<ParticleSystem>;
    float RandomValue();
    float RandomRange(const glm::vec2& range) { return range.x + (range.y - range.x) * RandomValue(); }

    static inline ComponentRegistry<ParticleSystem> registry_;
    size_t registrySlot_ = ComponentRegistry<ParticleSystem>::kNone;

    std::vector<Particle> particles_;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    size_t nextBurst_ = 0;
    uint32_t randomState_ = 0;
    bool playing_ = false;
    bool emissionEnabled_ = true;
};

}  // namespace engine
