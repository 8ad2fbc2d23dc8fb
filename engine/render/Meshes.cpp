/*
 * Generates the engine's basic shapes from numbers alone, centred on the origin and within the box
 * from -0.5 to 0.5, except for coarse balls that are pushed out a little. The Build functions work
 * out points and feed them to a MeshBuilder, either as flat pieces with corners of their own or as
 * shared vertices with smooth normals. Solid shapes then have their winding turned outwards, while
 * the flat quad and triangle rely on their index order. The getters at the end build a shape on
 * the first call, some with two coarser levels attached, and hand out that same mesh from then on.
 */
#include "engine/render/Meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Integer hash to [0, 1): the rock noise must be the same on every platform, so no std::rand.
float Hash(int x, int y, int z, uint32_t seed) {
    // The coordinates go in one after the other, each with its own multiplier and with a rotation
    // in between, so the axes count differently. All of it is unsigned 32-bit arithmetic, where
    // overflow wraps by definition; negative coordinates are cast first and work as well.
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    // Keeps the top 24 bits, which a float holds exactly: the largest result is 16777215 /
    // 16777216, so it never rounds up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Smooth value noise in [0, 1).
float ValueNoise(const glm::vec3& p, uint32_t seed) {
    // Rounding down before the cast keeps negative positions in the right cell: -0.3 lies in cell
    // -1 at t = 0.7, where a bare cast would give cell 0.
    const glm::vec3 f = glm::floor(p);
    const glm::vec3 t = p - f;
    // These weights have zero slope at 0 and 1, so the noise shows no crease where two cells meet;
    // a t of 0.25 becomes 0.15625.
    const glm::vec3 s = t * t * (3.0f - 2.0f * t);
    const int x = static_cast<int>(f.x);
    const int y = static_cast<int>(f.y);
    const int z = static_cast<int>(f.z);
    auto lerp = [](float a, float b, float k) { return a + (b - a) * k; };
    // Blends the cell's eight corners along x, then y, then z. Neighbouring cells hash the same
    // corners on their common wall, so the values match there.
    const float x00 = lerp(Hash(x, y, z, seed), Hash(x + 1, y, z, seed), s.x);
    const float x10 = lerp(Hash(x, y + 1, z, seed), Hash(x + 1, y + 1, z, seed), s.x);
    const float x01 = lerp(Hash(x, y, z + 1, seed), Hash(x + 1, y, z + 1, seed), s.x);
    const float x11 = lerp(Hash(x, y + 1, z + 1, seed), Hash(x + 1, y + 1, z + 1, seed), s.x);
    return lerp(lerp(x00, x10, s.y), lerp(x01, x11, s.y), s.z);
}

glm::vec3 Axis(int i) {
    glm::vec3 a(0.0f);
    a[i] = 1.0f;
    return a;
}

}  // namespace

// A cube with rounded edges: six faces of nine flat quads, 108 triangles. At bevel 0 the outer
// quads have no area, AddFlatQuad skips them and a plain cube of 12 triangles is left.
std::shared_ptr<const Mesh> Meshes::BuildBevelledCube(float bevel) {
    const float h = 0.5f;
    // The cap of 0.49 leaves the inner box a half-size of at least 0.01, so the clamp bounds in
    // `project` stay in order.
    const float b = std::clamp(bevel, 0.0f, 0.49f);
    const float inner = h - b;
    const std::array<float, 4> steps = {-h, -inner, inner, h};
    MeshBuilder builder;
    // Each face is a 3x3 grid whose outer ring is pulled onto a rounded edge: a grid point p becomes
    // the nearest point of the inner box plus `b` along the direction to p.
    auto project = [&](const glm::vec3& p) {
        // With bevel 0.08 the inner box reaches 0.42. The cube's corner (0.5, 0.5, 0.5) is 0.139
        // from its core point and gets pulled in to about 0.466 on each axis; (0.5, 0.42, 0.42) is
        // already 0.08 away and stays put.
        const glm::vec3 core = glm::clamp(p, glm::vec3(-inner), glm::vec3(inner));
        const glm::vec3 offset = p - core;
        const float length = glm::length(offset);
        // A point on the inner box has no direction to follow and is returned as it is; at bevel 0
        // that goes for every grid point.
        return length > 1e-6f ? core + offset / length * b : p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            // Taking the next two axes in cyclic order makes cross(u, v) point along +axis. The
            // quads therefore wind outwards on the positive faces and inwards on the negative
            // ones, which OrientOutwards turns round below.
            const glm::vec3 n = Axis(axis) * sign;
            const glm::vec3 u = Axis((axis + 1) % 3);
            const glm::vec3 v = Axis((axis + 2) % 3);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    auto at = [&](int a, int c) {
                        return project(n * h + u * steps[static_cast<size_t>(a)] + v * steps[static_cast<size_t>(c)]);
                    };
                    builder.AddFlatQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                }
            }
        }
    }
    builder.OrientOutwards(glm::vec3(0.0f));
    return builder.Build("BevelledCube");
}

// Splits each of an icosahedron's 20 faces in four per level: 320 faces at level 2, 20480 at the
// cap of 5. Without noise the result is a smooth ball and `seed` has no effect; with noise it is a
// flat-faced rock.
std::shared_ptr<const Mesh> Meshes::BuildIcosphere(int subdivisions, float noise, uint32_t seed) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (glm::vec3& p : points) p = glm::normalize(p);
    std::vector<std::array<uint32_t, 3>> faces = {
        {0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
        {3, 9, 4},  {3, 4, 2}, {3, 2, 6}, {3, 6, 8},  {3, 8, 9},   {4, 9, 5}, {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    const int levels = std::clamp(subdivisions, 0, 5);
    for (int level = 0; level < levels; ++level) {
        // The map starts empty at each level because every edge is split anew. Two faces sharing
        // an edge may name its ends in either order; the sorted key gives both the same midpoint,
        // which keeps vertices shared and the surface free of cracks.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
        auto midpoint = [&](uint32_t a, uint32_t b) {
            const auto key = std::minmax(a, b);
            if (const auto it = midpoints.find(key); it != midpoints.end()) return it->second;
            // The middle of a straight edge lies inside the sphere, so it is pushed back out to
            // radius 1.
            points.push_back(glm::normalize(points[a] + points[b]));
            const auto index = static_cast<uint32_t>(points.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::array<uint32_t, 3>> finer;
        finer.reserve(faces.size() * 4);
        for (const auto& f : faces) {
            const uint32_t ab = midpoint(f[0], f[1]);
            const uint32_t bc = midpoint(f[1], f[2]);
            const uint32_t ca = midpoint(f[2], f[0]);
            // Three corner triangles and the middle one, all in the parent's winding.
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }

    MeshBuilder builder;
    const float radius = 0.5f;
    if (noise <= 0.0f) {
        // On a ball around the origin the unit direction to a point is also its normal.
        for (const glm::vec3& p : points) builder.AddVertex(p * radius, p);
        for (const auto& f : faces) builder.AddIndexedTriangle(f[0], f[1], f[2]);
        builder.OrientOutwards(glm::vec3(0.0f));
        return builder.Build("Sphere");
    }
    // Two octaves so the rock has both lumps and chips; scaled so the shape stays inside the unit box.
    std::vector<glm::vec3> displaced;
    displaced.reserve(points.size());
    for (const glm::vec3& p : points) {
        // Both samples lie in [0, 1) and the weights add up to 1, so the radius stays between 0.5
        // * (1 - noise) and 0.5: from 0.44 to 0.5 for a noise of 0.12.
        const float n = 0.65f * ValueNoise(p * 1.8f + 7.0f, seed) + 0.35f * ValueNoise(p * 4.0f + 3.0f, seed + 1);
        displaced.push_back(p * radius * (1.0f - noise + noise * n));
    }
    // The shared points were moved before the faces are made, so neighbours still meet at their
    // corners although each face gets its own copies and normal.
    for (const auto& f : faces) builder.AddFlatTriangle(displaced[f[0]], displaced[f[1]], displaced[f[2]]);
    builder.OrientOutwards(glm::vec3(0.0f));
    return builder.Build("Rock");
}

// Rings of shared vertices: the side's smooth normals and each cap's flat one, with a centre vertex
// per cap, so a segment costs four vertices instead of ten.
std::shared_ptr<const Mesh> Meshes::BuildCylinder(int segments) {
    // Fewer than three segments would enclose no volume. For n segments there are 4n + 2 vertices
    // and 4n triangles, 66 and 64 at n = 16.
    const int n = std::max(3, segments);
    const float r = 0.5f;
    MeshBuilder builder;
    auto direction = [n](int i) {
        const float a = 2.0f * kPi * static_cast<float>(i % n) / static_cast<float>(n);
        return glm::vec3(std::cos(a), 0.0f, std::sin(a));
    };
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    std::vector<uint32_t> sideBottom, sideTop, capBottom, capTop;
    for (int i = 0; i < n; ++i) {
        const glm::vec3 d = direction(i);
        // Side and cap vertices share their places but not their normals; sharing the vertices too
        // would shade the sharp rim as if it were round.
        sideBottom.push_back(builder.AddVertex(d * r - up * 0.5f, d));
        sideTop.push_back(builder.AddVertex(d * r + up * 0.5f, d));
        capBottom.push_back(builder.AddVertex(d * r - up * 0.5f, -up));
        capTop.push_back(builder.AddVertex(d * r + up * 0.5f, up));
    }
    const uint32_t bottomCentre = builder.AddVertex(-up * 0.5f, -up);
    const uint32_t topCentre = builder.AddVertex(up * 0.5f, up);
    for (int i = 0; i < n; ++i) {
        // The last segment wraps to vertex 0, so the ring closes without a doubled seam.
        const auto j = static_cast<size_t>((i + 1) % n);
        const auto k = static_cast<size_t>(i);
        builder.AddIndexedTriangle(sideBottom[k], sideBottom[j], sideTop[j]);
        builder.AddIndexedTriangle(sideBottom[k], sideTop[j], sideTop[k]);
        builder.AddIndexedTriangle(topCentre, capTop[k], capTop[j]);
        builder.AddIndexedTriangle(bottomCentre, capBottom[k], capBottom[j]);
    }
    // The side and top triangles wind inwards as listed and are turned here; the normals already
    // point outwards and stay as they are.
    builder.OrientOutwards(glm::vec3(0.0f));
    return builder.Build("Cylinder");
}

// Rim vertices come twice, with the side's slanted normal and with the base's downward one. With
// an apex per face and the base's centre that makes 3n + 1 vertices for 2n triangles.
std::shared_ptr<const Mesh> Meshes::BuildCone(int segments) {
    const int n = std::max(3, segments);
    const float r = 0.5f;
    const float height = 1.0f;
    const glm::vec3 apex(0.0f, 0.5f, 0.0f);
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    MeshBuilder builder;
    auto angle = [n](float i) { return 2.0f * kPi * i / static_cast<float>(n); };
    // Perpendicular to the slant: the side goes r inwards for `height` upwards, so its normal goes
    // `height` outwards for r upwards. Here that gives about 0.894 outwards and 0.447 up.
    auto sideNormal = [&](float a) { return glm::normalize(glm::vec3(std::cos(a) * height, r, std::sin(a) * height)); };
    auto rim = [&](float a) { return glm::vec3(std::cos(a) * r, -0.5f, std::sin(a) * r); };
    std::vector<uint32_t> side, base;
    for (int i = 0; i < n; ++i) {
        side.push_back(builder.AddVertex(rim(angle(static_cast<float>(i))), sideNormal(angle(static_cast<float>(i)))));
        base.push_back(builder.AddVertex(rim(angle(static_cast<float>(i))), down));
    }
    const uint32_t centre = builder.AddVertex(glm::vec3(0.0f, -0.5f, 0.0f), down);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(i);
        const auto j = static_cast<size_t>((i + 1) % n);
        // Each face has its own apex vertex, with the normal of the face's middle.
        const uint32_t top = builder.AddVertex(apex, sideNormal(angle(static_cast<float>(i) + 0.5f)));
        builder.AddIndexedTriangle(side[k], side[j], top);
        builder.AddIndexedTriangle(centre, base[k], base[j]);
    }
    // The centre of mass is below the middle of the box; use the base's centre-ish point for winding.
    builder.OrientOutwards(glm::vec3(0.0f, -0.25f, 0.0f));
    return builder.Build("Cone");
}

// The capsule is 1 high and 0.5 across: half balls of radius 0.25 centred at y = 0.25 and y =
// -0.25, with a straight body between them.
std::shared_ptr<const Mesh> Meshes::BuildCapsule(int segments, int ringsPerCap) {
    const int n = std::max(3, segments);
    const int rings = std::max(1, ringsPerCap);
    const float r = 0.25f;
    const float halfBody = 0.5f - r;
    MeshBuilder builder;
    // Latitude rows from the top pole to the bottom pole; the two middle rows are the body's ends.
    std::vector<std::pair<float, float>> rows;  // (latitude angle, y offset of its cap centre)
    // Three rings give latitudes 90, 60, 30 and 0 degrees round the upper centre, then 0, -30, -60
    // and -90 round the lower one. Latitude 0 comes twice at different heights, and the band
    // between those two rows is the body.
    for (int k = 0; k <= rings; ++k)
        rows.emplace_back(kPi / 2.0f - (kPi / 2.0f) * static_cast<float>(k) / static_cast<float>(rings), halfBody);
    for (int k = 0; k <= rings; ++k)
        rows.emplace_back(-(kPi / 2.0f) * static_cast<float>(k) / static_cast<float>(rings), -halfBody);
    std::vector<std::vector<uint32_t>> grid;
    for (const auto& [lat, yOffset] : rows) {
        std::vector<uint32_t> row;
        // Runs up to and including n: the last column repeats the first one's place, so the quads
        // below can use i + 1 without wrapping.
        for (int i = 0; i <= n; ++i) {
            const float lon = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
            const glm::vec3 normal(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            row.push_back(builder.AddVertex(normal * r + glm::vec3(0.0f, yOffset, 0.0f), normal));
        }
        grid.push_back(std::move(row));
    }
    // Joins neighbouring rows by n quads of two triangles. A pole row has all its columns at
    // practically one point, so one triangle of each quad there has next to no area.
    for (size_t k = 0; k + 1 < grid.size(); ++k) {
        for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
            builder.AddIndexedTriangle(grid[k][i], grid[k + 1][i], grid[k + 1][i + 1]);
            builder.AddIndexedTriangle(grid[k][i], grid[k + 1][i + 1], grid[k][i + 1]);
        }
    }
    builder.RemoveDegenerate();
    builder.OrientOutwards(glm::vec3(0.0f));
    return builder.Build("Capsule");
}

// The index order must be right by hand here: the quad lies in the same plane as its centre, so
// the test in OrientOutwards would come out as 0 whichever way it faced.
std::shared_ptr<const Mesh> Meshes::BuildQuad() {
    MeshBuilder builder;
    const glm::vec3 n(0.0f, 0.0f, -1.0f);
    const uint32_t a = builder.AddVertex({-0.5f, -0.5f, 0.0f}, n);
    const uint32_t b = builder.AddVertex({-0.5f, 0.5f, 0.0f}, n);
    const uint32_t c = builder.AddVertex({0.5f, 0.5f, 0.0f}, n);
    const uint32_t d = builder.AddVertex({0.5f, -0.5f, 0.0f}, n);
    // cross(b - a, c - a) = -z: the front faces the default camera.
    builder.AddIndexedTriangle(a, b, c);
    builder.AddIndexedTriangle(a, c, d);
    return builder.Build("Quad");
}

// The six corners are shared and their normals run along the axes, so light blends across the
// eight faces instead of showing each as a flat facet.
std::shared_ptr<const Mesh> Meshes::BuildOctahedron() {
    MeshBuilder builder;
    const glm::vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& axis : axes) builder.AddVertex(axis * 0.5f, axis);
    // Every face takes one corner from each axis.
    for (const uint32_t x : {0u, 1u})
        for (const uint32_t y : {2u, 3u})
            for (const uint32_t z : {4u, 5u}) builder.AddIndexedTriangle(x, y, z);
    // Four of the eight faces wind inwards as listed, since swapping one end of an axis for the
    // other mirrors the triangle.
    builder.OrientOutwards(glm::vec3(0.0f));
    return builder.Build("Octahedron");
}

std::shared_ptr<const Mesh> Meshes::BuildTriangle() {
    MeshBuilder builder;
    // Each AddVertex call below returns the index of its own corner, so the winding holds in
    // whatever order the compiler evaluates the arguments.
    const glm::vec3 n(0.0f, 0.0f, -1.0f);
    // cross(b - a, c - a) = -z, like the quad's.
    builder.AddIndexedTriangle(builder.AddVertex({-0.5f, -0.5f, 0.0f}, n), builder.AddVertex({0.0f, 0.5f, 0.0f}, n),
                               builder.AddVertex({0.5f, -0.5f, 0.0f}, n));
    return builder.Build("Triangle");
}

namespace {

// A coarse ball's flat faces sit inside the round one; pushed out a little, it looks as large.
std::shared_ptr<const Mesh> Inflated(const std::shared_ptr<const Mesh>& mesh, float factor) {
    // Works on a copy, because a built mesh is shared and must not change. Scaling all axes alike
    // leaves the normals right. The new mesh has no coarser levels of its own.
    std::vector<Vertex> vertices = mesh->Vertices();
    for (Vertex& v : vertices) v.position *= factor;
    return std::make_shared<const Mesh>(mesh->Name(), std::move(vertices), mesh->Indices());
}

// A shape with its two coarser levels attached.
std::shared_ptr<const Mesh> WithLods(std::shared_ptr<const Mesh> full, std::shared_ptr<const Mesh> medium,
                                     std::shared_ptr<const Mesh> low) {
    auto mesh = std::const_pointer_cast<Mesh>(full);
    // The levels go onto `full` itself, not onto a copy, so pass a freshly built mesh that nobody
    // else holds yet.
    mesh->SetLods(std::move(medium), std::move(low));
    return mesh;
}

}  // namespace

// Flat bevels in place of rounded ones: 6 face quads, 12 edge quads and 8 corner triangles make 44
// triangles, or 12 at bevel 0.
std::shared_ptr<const Mesh> Meshes::BuildChamferedCube(float bevel) {
    const float h = 0.5f;
    const float inner = h - std::clamp(bevel, 0.0f, 0.49f);
    MeshBuilder builder;
    // The point of face (axis, sign) nearest the corner or edge given by the signs of the other axes.
    auto corner = [&](int axis, float sign, float su, float sv) {
        // With bevel 0.08, corner(0, 1, 1, -1) is (0.5, 0.42, -0.42): on the face, but drawn in
        // from its edges by the bevel.
        glm::vec3 p(0.0f);
        p[axis] = sign * h;
        p[(axis + 1) % 3] = su * inner;
        p[(axis + 2) % 3] = sv * inner;
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            builder.AddFlatQuad(corner(axis, sign, -1, -1), corner(axis, sign, 1, -1), corner(axis, sign, 1, 1),
                                corner(axis, sign, -1, 1));
        }
    }
    // One flat facet along each of the twelve edges and one triangle at each of the eight corners.
    for (int axis = 0; axis < 3; ++axis) {
        // The edge runs along `axis`; the signs on the other two axes pick one of the four
        // parallel edges, so 3 * 4 = 12 in all.
        const int u = (axis + 1) % 3;
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                // The edge along `axis` between the faces (u, su) and (v, sv).
                auto onU = [&](float along) {
                    // For axis 0, su = 1 and sv = -1 at bevel 0.08, onU(-1) is (-0.42, 0.5, -0.42)
                    // and onV(-1) is (-0.42, 0.42, -0.5). Both are corners of face quads too, so
                    // facet and faces meet without a gap.
                    glm::vec3 p(0.0f);
                    p[u] = su * h;
                    p[(u + 1) % 3] = (u + 1) % 3 == axis ? along * inner : sv * inner;
                    p[(u + 2) % 3] = (u + 2) % 3 == axis ? along * inner : sv * inner;
                    return p;
                };
                auto onV = [&](float along) {
                    const int v = (axis + 2) % 3;
                    glm::vec3 p(0.0f);
                    p[v] = sv * h;
                    p[(v + 1) % 3] = (v + 1) % 3 == axis ? along * inner : su * inner;
                    p[(v + 2) % 3] = (v + 2) % 3 == axis ? along * inner : su * inner;
                    return p;
                };
                // Out along one face and back along the other, since AddFlatQuad needs its corners
                // in order round the quad.
                builder.AddFlatQuad(onU(-1), onU(1), onV(1), onV(-1));
            }
        }
    }
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            for (const float sz : {-1.0f, 1.0f}) {
                // Takes one corner from each of the three faces that meet here, the same points
                // their quads use.
                builder.AddFlatTriangle({sx * h, sy * inner, sz * inner}, {sx * inner, sy * h, sz * inner},
                                        {sx * inner, sy * inner, sz * h});
            }
        }
    }
    builder.RemoveDegenerate();  // bevel 0 leaves the edge and corner facets without area
    builder.OrientOutwards(glm::vec3(0.0f));
    return builder.Build("ChamferedCube");
}

// A new mesh that starts at the shape's medium level: the cylinder's becomes one of 10 segments,
// with the 5-segment version at levels 1 and 2. A shape without coarser levels gives a plain copy
// of itself.
std::shared_ptr<const Mesh> Meshes::OneLevelCoarser(const std::shared_ptr<const Mesh>& shape) {
    // Falls back to the shape itself where it has no mesh for the level, so the result is not
    // null.
    const auto level = [&](int i) -> const std::shared_ptr<const Mesh>& { return shape->Lod(i) ? shape->Lod(i) : shape; };
    const Mesh& medium = *level(1);
    auto mesh = std::make_shared<Mesh>(medium.Name(), medium.Vertices(), medium.Indices());
    // When both levels are the same mesh, nothing coarser is left to attach.
    if (level(2) != level(1)) mesh->SetLods(level(2), level(2));
    return mesh;
}

// Level 0 is what a figure filling a good part of the screen needs; smooth normals carry the roundness,
// so the silhouette is all the triangles have to give. Far and crowded, the coarser levels take over.
const std::shared_ptr<const Mesh>& Meshes::BevelledCube() {
    // Built on the first call and kept until the program ends, so all callers share one mesh and
    // renderers using it can be drawn together. The levels have 108, 44 and 12 triangles.
    static const auto mesh = WithLods(BuildBevelledCube(0.08f), BuildChamferedCube(0.08f), BuildChamferedCube(0.0f));
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Sphere() {
    // 320, 80 and 20 triangles. The coarser the ball, the more it is inflated: the middles of an
    // icosahedron's faces lie only 0.40 from the centre at radius 0.5, and the factor 1.1 brings
    // them to about 0.44 while its corners reach 0.55.
    static const auto mesh = WithLods(BuildIcosphere(2, 0.0f, 0), Inflated(BuildIcosphere(1, 0.0f, 0), 1.03f),
                                      Inflated(BuildIcosphere(0, 0.0f, 0), 1.1f));
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Rock() {
    // No coarser levels are attached, so the rock keeps its 320 flat triangles however small it is
    // on screen.
    static const auto mesh = BuildIcosphere(2, 0.12f, 1);
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Cylinder() {
    // 64, 40 and 20 triangles.
    static const auto mesh = WithLods(BuildCylinder(16), BuildCylinder(10), BuildCylinder(5));
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Cone() {
    // 32, 20 and 8 triangles; the coarsest is a four-sided pyramid.
    static const auto mesh = WithLods(BuildCone(16), BuildCone(10), BuildCone(4));
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Capsule() {
    // The latitude rows go from 8 to 6 to 4 as the segments go down; with one ring per cap, each
    // end is a plain six-sided point.
    static const auto mesh = WithLods(BuildCapsule(12, 3), BuildCapsule(8, 2), BuildCapsule(6, 1));
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Octahedron() {
    static const auto mesh = BuildOctahedron();
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Triangle() {
    static const auto mesh = BuildTriangle();
    return mesh;
}
const std::shared_ptr<const Mesh>& Meshes::Quad() {
    static const auto mesh = BuildQuad();
    return mesh;
}

}  // namespace engine
