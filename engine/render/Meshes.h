#pragma once
// Procedural shapes, so the game needs no model files. Each default shape fits the unit box
// [-0.5, 0.5]^3 centred on the origin, long axes along y:
//   BevelledCube  side 1 with rounded-off edges (two facets per edge)
//   Icosphere     diameter 1; with noise, a faceted rock whose radius varies by up to `noise`
//   Cylinder      diameter 1, height 1         Cone  base diameter 1 at y = -0.5, apex at y = 0.5
//   Capsule       diameter 0.5, height 1       Quad  1 x 1 in the xy plane, facing -z (the camera)
// The parameterless getters return one shared mesh each, built on first use.

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class Meshes {
public:
    static std::shared_ptr<const Mesh> BuildBevelledCube(float bevel);
    static std::shared_ptr<const Mesh> BuildIcosphere(int subdivisions, float noise, uint32_t seed);
    static std::shared_ptr<const Mesh> BuildCylinder(int segments);
    static std::shared_ptr<const Mesh> BuildCone(int segments);
    static std::shared_ptr<const Mesh> BuildCapsule(int segments, int ringsPerCap);
    static std::shared_ptr<const Mesh> BuildQuad();

    static const std::shared_ptr<const Mesh>& BevelledCube();  // bevel 0.08
    static const std::shared_ptr<const Mesh>& Sphere();        // smooth, 3 subdivisions
    static const std::shared_ptr<const Mesh>& Rock();          // 2 subdivisions, noise 0.12
    static const std::shared_ptr<const Mesh>& Cylinder();      // 24 segments
    static const std::shared_ptr<const Mesh>& Cone();          // 24 segments
    static const std::shared_ptr<const Mesh>& Capsule();       // 20 segments, 5 rings per cap
    static const std::shared_ptr<const Mesh>& Quad();
};

}  // namespace engine
