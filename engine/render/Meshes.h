#pragma once
// Procedural shapes, so the game needs no model files. Each default shape fits the unit box
// [-0.5, 0.5]^3 centred on the origin, long axes along y:
//   BevelledCube  side 1 with rounded-off edges (two facets per edge)
//   Icosphere     diameter 1; with noise, a faceted rock whose radius varies by up to `noise`
//   Cylinder      diameter 1, height 1         Cone  base diameter 1 at y = -0.5, apex at y = 0.5
//   Capsule       diameter 0.5, height 1       Quad  1 x 1 in the xy plane, facing -z (the camera)
//   Octahedron    corners on the sphere of diameter 1   Triangle  1 x 1 like the quad, its apex at +y
// The parameterless getters return one shared mesh each, built on first use, with coarser levels of
// detail attached (see Mesh::Lod); the rock is the exception, as there is only ever one of it.

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class Meshes {
public:
    static std::shared_ptr<const Mesh> BuildBevelledCube(float bevel);
    // One flat facet per edge and a triangle per corner (44 triangles); bevel 0 is a plain box.
    static std::shared_ptr<const Mesh> BuildChamferedCube(float bevel);
    static std::shared_ptr<const Mesh> BuildIcosphere(int subdivisions, float noise, uint32_t seed);
    static std::shared_ptr<const Mesh> BuildCylinder(int segments);
    static std::shared_ptr<const Mesh> BuildCone(int segments);
    static std::shared_ptr<const Mesh> BuildCapsule(int segments, int ringsPerCap);
    static std::shared_ptr<const Mesh> BuildQuad();
    // Eight faces with the sphere's normals at the corners: a far stand-in for a ball or a capsule
    // that is a few pixels across, where a silhouette of six corners and smooth shading look round.
    static std::shared_ptr<const Mesh> BuildOctahedron();
    // One face: from afar, a pointed part (an ear) or a dot (an eye) seen from the front.
    static std::shared_ptr<const Mesh> BuildTriangle();

    // The shape one level coarser at every level (the coarsest stays): for the small parts of a
    // figure (hands, feet, ears), which take up a fraction of the pixels its level is chosen by.
    static std::shared_ptr<const Mesh> OneLevelCoarser(const std::shared_ptr<const Mesh>& shape);

    static const std::shared_ptr<const Mesh>& BevelledCube();  // bevel 0.08; chamfered, then a box
    static const std::shared_ptr<const Mesh>& Sphere();        // smooth, 2 subdivisions; then 1, 0
    static const std::shared_ptr<const Mesh>& Rock();          // 2 subdivisions, noise 0.12
    static const std::shared_ptr<const Mesh>& Cylinder();      // 16 segments; then 10, 5
    static const std::shared_ptr<const Mesh>& Cone();          // 16 segments; then 10, 4
    static const std::shared_ptr<const Mesh>& Capsule();       // 12 segments, 3 rings per cap; then 8x2, 6x1
    static const std::shared_ptr<const Mesh>& Quad();
    static const std::shared_ptr<const Mesh>& Octahedron();
    static const std::shared_ptr<const Mesh>& Triangle();
};

}  // namespace engine
