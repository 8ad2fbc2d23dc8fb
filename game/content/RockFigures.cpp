/*
 * Builds a rock in two stages. First the look is turned into shared assets: a body mesh shaped by
 * the seed, the surface pieces merged into one mesh, materials and trail settings. Then the
 * returned template uses those assets each time it runs, so spawning a rock repeats none of the
 * mesh work. Pieces are placed by matrices around the body's centre, with the random choices drawn
 * in a fixed order from the look's seed, so the same look gives the same placement.
 */
#include "game/content/RockFigures.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/Effects.h"
#include "game/presentation/MeshKit.h"

namespace game::content {
namespace {

// Applied to the body object alone. Distances in the surface code are in the body's units before
// this scale: a piece 0.44 from the centre ends up about 0.34 from it.
constexpr float kRockSize = 0.78f;
// In radians, about 137.5 degrees. Stepping by it keeps successive points from lining up in
// columns.
constexpr float kGoldenAngle = 2.39996323f;

// A small generator of the figure's own, so building a rock never moves the game's shared stream.
class Scatter {
public:
    // Unsigned arithmetic wraps, so any seed is valid, 0 included.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1013904223u) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, which vary least in this kind of generator. The 24 left fit a
        // float exactly, so the result is at least 0 and below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    // Takes one draw per call. Adding, removing or reordering calls changes the placements drawn
    // after them, and so the look of existing rocks.
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t state_;
};

// `count` directions spread evenly over the sphere (a Fibonacci spiral), turned by the seed.
std::vector<glm::vec3> SpreadDirections(int count, Scatter& scatter) {
    std::vector<glm::vec3> directions;
    const float turn = scatter.Between(0.0f, 6.2831853f);
    for (int i = 0; i < count; ++i) {
        // Heights sit in the middle of equal bands, which cover equal areas of a sphere. With a
        // count of 10 they run 0.9, 0.7 and so on down to -0.9, never quite at a pole.
        const float y = 1.0f - (static_cast<float>(i) + 0.5f) * 2.0f / static_cast<float>(count);
        // Radius of the circle at that height, which keeps the direction at unit length: 0.9 gives
        // about 0.44. The clamp stops rounding from passing a negative number to the root.
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float a = static_cast<float>(i) * kGoldenAngle + turn;
        directions.emplace_back(std::cos(a) * r, y, std::sin(a) * r);
    }
    return directions;
}

// A placement whose local +y points along `direction`, centred `distance` from the middle.
glm::mat4 Along(const glm::vec3& direction, float distance, const glm::vec3& scale, float spinDegrees = 0.0f) {
    // Callers may pass a direction of any length except zero, which cannot be normalised.
    const glm::vec3 d = glm::normalize(direction);
    const glm::quat toDirection = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), d);
    const glm::quat spin = glm::angleAxis(glm::radians(spinDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    // Read from the right: scale along the piece's own axes, spin about its y, turn y outwards,
    // then move out. So the y scale is thickness or height above the stone, and x and z lie along
    // the surface.
    return glm::translate(glm::mat4(1.0f), d * distance) * glm::mat4_cast(toDirection * spin) *
           glm::scale(glm::mat4(1.0f), scale);
}

// Returns an empty list for a surface without pieces, which the caller takes as no surface object
// at all.
std::vector<TransformedShape> SurfacePieces(const RockLook& look) {
    Scatter scatter(look.seed);
    std::vector<TransformedShape> pieces;
    // Small pieces need few triangles: a once-subdivided ball looks round at their size.
    static const std::shared_ptr<const engine::Mesh> sphere = engine::Meshes::BuildIcosphere(1, 0.0f, 0u);
    switch (look.surface) {
        case RockSurface::Lumps:
        case RockSurface::Facets: break;
        case RockSurface::Strata:
            // Bands of darker stone round the rock, each tilted a little differently.
            for (const float y : {-0.24f, -0.02f, 0.2f}) {
                // The tilt multiplies from the left of the shift in height, so each band swings
                // about the rock's centre and not its own.
                const glm::mat4 tilt =
                    glm::rotate(glm::mat4(1.0f), glm::radians(scatter.Between(-14.0f, 14.0f)), glm::vec3(0, 0, 1));
                pieces.push_back({engine::Meshes::Cylinder(), tilt * glm::translate(glm::mat4(1.0f), {0.0f, y, 0.0f}) *
                                                                  glm::scale(glm::mat4(1.0f), {0.9f, 0.06f, 0.9f})});
            }
            break;
        case RockSurface::Moss:
            // SpreadDirections takes its single draw, the turn, before the loop starts; the draws
            // for each piece follow in order.
            for (const glm::vec3& d : SpreadDirections(16, scatter)) {
                const float s = scatter.Between(0.16f, 0.26f);
                pieces.push_back({engine::Meshes::Rock(), Along(d, 0.44f, {s, s * 0.7f, s}, scatter.Between(0.0f, 360.0f))});
            }
            break;
        case RockSurface::Studs:
            for (const glm::vec3& d : SpreadDirections(14, scatter)) {
                pieces.push_back({engine::Meshes::Cylinder(), Along(d, 0.47f, {0.14f, 0.08f, 0.14f})});
                // A narrower cap on the same direction, 0.04 further out than the stud, gives it a
                // rounded top.
                pieces.push_back({sphere, Along(d, 0.51f, {0.11f, 0.06f, 0.11f})});
            }
            break;
        case RockSurface::Veins:
            // Thin ridges lying on the surface, crossing at odd angles.
            for (const glm::vec3& d : SpreadDirections(11, scatter)) {
                const float length = scatter.Between(0.3f, 0.55f);
                // The ridge's length runs along local z, flat against the stone, and the spin
                // picks its heading. Half a turn covers every case, since a bar reversed looks the
                // same.
                glm::mat4 m = Along(d, 0.43f, {1.0f, 1.0f, 1.0f}, scatter.Between(0.0f, 180.0f));
                m = m * glm::scale(glm::mat4(1.0f), {0.05f, 0.05f, length});
                pieces.push_back({engine::Meshes::BevelledCube(), m});
            }
            break;
        case RockSurface::Crystals:
            for (const glm::vec3& d : SpreadDirections(9, scatter)) {
                const float length = scatter.Between(0.32f, 0.5f);
                const float width = scatter.Between(0.13f, 0.19f);
                // Adding half the length keeps the inner end near 0.36 whatever the length, so
                // long crystals reach further out instead of sinking deeper: a length of 0.4 is
                // centred at 0.56. The spikes are placed the same way from 0.4.
                pieces.push_back({engine::Meshes::Cone(),
                                  Along(d, 0.36f + length * 0.5f, {width, length, width}, scatter.Between(0.0f, 90.0f))});
            }
            break;
        case RockSurface::Glow:
            // Dark flecks caught inside the glowing stone.
            for (const glm::vec3& d : SpreadDirections(10, scatter)) {
                const float s = scatter.Between(0.07f, 0.12f);
                pieces.push_back({sphere, Along(d, 0.47f, {s, s * 0.5f, s})});
            }
            break;
        case RockSurface::Stars:
            for (const glm::vec3& d : SpreadDirections(18, scatter)) {
                const float s = scatter.Between(0.05f, 0.1f);
                pieces.push_back({sphere, Along(d, 0.49f, {s, s, s})});
            }
            break;
        case RockSurface::Scales:
            for (const glm::vec3& d : SpreadDirections(26, scatter)) {
                pieces.push_back({sphere, Along(d, 0.45f, {0.3f, 0.09f, 0.3f}, scatter.Between(0.0f, 360.0f))});
            }
            break;
        case RockSurface::Branches:
            // Each twig a short capsule leaning out, with a smaller one forking off its tip.
            for (const glm::vec3& d : SpreadDirections(10, scatter)) {
                const float length = scatter.Between(0.16f, 0.24f);
                const float spin = scatter.Between(0.0f, 360.0f);
                pieces.push_back({engine::Meshes::Capsule(), Along(d, 0.44f + length * 0.5f, {0.09f, length, 0.09f}, spin)});
                // A sideways direction for the fork. The fixed axis, once normalised, has a height
                // of about 0.94 while the ten twigs have heights of 0.9, 0.7 and so on, so the two
                // are never parallel. Another count could bring them together and leave nothing to
                // normalise.
                const glm::vec3 side = glm::normalize(glm::cross(d, glm::vec3(0.3f, 1.0f, 0.2f)));
                // The fork leans about 24 degrees away from its twig. For a length of 0.2 the twig
                // is centred at 0.54 and the fork at 0.64.
                pieces.push_back({engine::Meshes::Capsule(),
                                  Along(glm::normalize(d + side * 0.45f), 0.5f + length * 0.7f, {0.06f, length * 0.6f, 0.06f}, spin)});
            }
            break;
        case RockSurface::Spikes:
            for (const glm::vec3& d : SpreadDirections(30, scatter)) {
                const float length = scatter.Between(0.22f, 0.34f);
                pieces.push_back({engine::Meshes::Cone(), Along(d, 0.4f + length * 0.5f, {0.06f, length, 0.06f})});
            }
            break;
        case RockSurface::Ring: {
            // Blocks round a circle wider than the rock, the whole band tipped so it reads from above.
            const glm::mat4 tilt =
                glm::rotate(glm::mat4(1.0f), glm::radians(scatter.Between(50.0f, 58.0f)), glm::normalize(glm::vec3(0.5f, 0, 1)));
            // At radius 0.62 the blocks are about 0.139 apart, less than their 0.16 scale along
            // the circle, so the band closes. Fewer blocks or a wider circle could open gaps.
            constexpr int kBlocks = 28;
            for (int i = 0; i < kBlocks; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kBlocks);
                const glm::mat4 place = glm::rotate(glm::mat4(1.0f), a, glm::vec3(0, 1, 0)) *
                                        glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 0.62f}) *
                                        glm::scale(glm::mat4(1.0f), {0.16f, 0.05f, 0.2f});
                pieces.push_back({engine::Meshes::BevelledCube(), tilt * place});
            }
            break;
        }
        case RockSurface::Runes:
            // Two rows of tablets, each turned a little, like signs carved and left proud of the stone.
            for (const float row : {-0.22f, 0.22f}) {
                // A fraction of one step, drawn for each row, so the tablets of the two rows need
                // not line up.
                const float start = scatter.Between(0.0f, 1.0f);
                for (int i = 0; i < 7; ++i) {
                    const float a = 6.2831853f * (static_cast<float>(i) + start) / 7.0f;
                    // Not of unit length; Along normalises it. The height of 0.44 becomes about
                    // 0.40, which at distance 0.45 puts the row 0.18 from the middle.
                    const glm::vec3 d{std::cos(a), row * 2.0f, std::sin(a)};
                    pieces.push_back({engine::Meshes::BevelledCube(),
                                      Along(d, 0.45f, {0.14f, 0.04f, 0.2f}, scatter.Between(-20.0f, 20.0f))});
                }
            }
            break;
        case RockSurface::Pearls:
            for (const glm::vec3& d : SpreadDirections(13, scatter)) {
                const float s = scatter.Between(0.12f, 0.2f);
                pieces.push_back({engine::Meshes::Sphere(), Along(d, 0.44f, glm::vec3(s))});
            }
            break;
        case RockSurface::Spots:
            for (const glm::vec3& d : SpreadDirections(7, scatter)) {
                const float s = scatter.Between(0.26f, 0.34f);
                pieces.push_back({sphere, Along(d, 0.43f, {s, 0.08f, s})});
            }
            break;
        case RockSurface::Meridians:
            // Thin rings through both poles, turned evenly about the rock's axis.
            for (int i = 0; i < 4; ++i) {
                // Four turns of 45 degrees are enough: each disc stands on edge and shows on both
                // sides, so a fifth at 180 would repeat the first.
                const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f * static_cast<float>(i)), glm::vec3(0, 1, 0));
                const glm::mat4 stand = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
                pieces.push_back({engine::Meshes::Cylinder(), turn * stand * glm::scale(glm::mat4(1.0f), {0.97f, 0.05f, 0.97f})});
            }
            break;
        case RockSurface::Horns:
            // Each horn three cones bending back from the brow, thinning as they go.
            for (const float side : {-1.0f, 1.0f}) {
                glm::vec3 base = glm::normalize(glm::vec3(side * 0.55f, 0.75f, 0.35f)) * 0.38f;
                glm::vec3 heading = glm::normalize(glm::vec3(side * 0.8f, 0.6f, -0.1f));
                float width = 0.3f;
                for (int k = 0; k < 3; ++k) {
                    const float length = 0.26f;
                    // Unlike Along, this pivots at the segment's base. The height is stretched by
                    // 1.3 so neighbouring segments overlap and hide the joint where the horn
                    // bends.
                    const glm::mat4 m = glm::translate(glm::mat4(1.0f), base) *
                                        glm::mat4_cast(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), heading)) *
                                        glm::translate(glm::mat4(1.0f), {0.0f, length * 0.5f, 0.0f}) *
                                        glm::scale(glm::mat4(1.0f), {width, length * 1.3f, width});
                    pieces.push_back({k == 2 ? engine::Meshes::Cone() : engine::Meshes::Cylinder(), m});
                    // The next segment starts where this one ends, before the heading turns down
                    // and towards +z. Widths go 0.3, 0.225 and about 0.17.
                    base += heading * length;
                    heading = glm::normalize(heading + glm::vec3(0.0f, -0.55f, 0.4f));
                    width *= 0.75f;
                }
            }
            break;
        case RockSurface::Gems:
            for (const glm::vec3& d : SpreadDirections(8, scatter)) {
                const float s = scatter.Between(0.24f, 0.3f);
                pieces.push_back({engine::Meshes::Octahedron(), Along(d, 0.42f, {s, s * 0.8f, s}, scatter.Between(0.0f, 90.0f))});
            }
            break;
    }
    return pieces;
}

std::shared_ptr<const engine::Mesh> BodyMesh(const RockLook& look) {
    // Facets: few, large flat faces, like a cut stone; everything else the lumpy boulder.
    if (look.surface == RockSurface::Facets) return engine::Meshes::BuildIcosphere(1, 0.2f, look.seed);
    // Two subdivisions give 320 triangles against 80 for the facets. The seed is the one that also
    // places the pieces.
    return engine::Meshes::BuildIcosphere(2, 0.16f, look.seed);
}

engine::ParticleSettings TrailSettings(const RockTrailLook& look) {
    // Dust settings are the base for both kinds. Sparks replace only the values below, so a change
    // to any other setting in RockTrail reaches them too.
    engine::ParticleSettings s = RockTrail();
    s.startColor = look.color;
    if (look.sparks) {
        s.additive = true;
        s.rateOverTime = 60.0f;
        s.startSize = {0.05f, 0.12f};
        s.startSpeed = {0.8f, 2.2f};
        s.startLifetime = {0.25f, 0.5f};
        s.endSizeFactor = 0.3f;
        s.coneAngle = 50.0f;
    }
    return s;
}

}  // namespace

engine::Template RockFigure(const RockLook& look) {
    auto bodyMaterial = engine::Material::Create(look.name, look.body);
    bodyMaterial->SetColor(engine::Material::kEmissionColor, glm::vec4(look.bodyGlow, 1.0f));
    auto bodyMesh = BodyMesh(look);
    std::shared_ptr<engine::Material> detailMaterial;
    std::shared_ptr<const engine::Mesh> detailMesh;
    // With no pieces, the detail mesh and material stay null and the template skips the surface
    // object.
    if (std::vector<TransformedShape> pieces = SurfacePieces(look); !pieces.empty()) {
        detailMaterial = engine::Material::Create(look.name + " Surface", look.detail);
        detailMaterial->SetColor(engine::Material::kEmissionColor, glm::vec4(look.detailGlow, 1.0f));
        // One merged mesh needs a single renderer, where the studs alone would need 28.
        detailMesh = MeshKit::Combine(look.name + " Surface", pieces);
    }
    const engine::ParticleSettings trailSettings = TrailSettings(look.trail);
    // Captured by value, because the template can run long after the look is gone. The meshes and
    // materials are shared pointers, so rocks from one template use the same ones, and recolouring
    // a material would show on them all.
    return [name = look.name, bodyMaterial, bodyMesh, detailMaterial, detailMesh, trailSettings](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject(name);
        root->SetTag("Player");
        auto* trail = root->AddComponent<engine::ParticleSystem>(trailSettings);
        // The trail starts switched off, so a newly made rock gives off nothing until emission is
        // enabled.
        trail->SetEmissionEnabled(false);
        engine::SceneObject* body = scene.CreateObject("RockBody", &root->GetTransform());
        body->GetTransform().SetLocalScale(glm::vec3(kRockSize));
        body->AddComponent<engine::MeshRenderer>(bodyMesh, bodyMaterial);
        body->AddComponent<engine::RigidBody>();
        if (detailMesh) {
            // Parented to the body, so the pieces turn and scale with it.
            engine::SceneObject* surface = scene.CreateObject("RockSurface", &body->GetTransform());
            surface->AddComponent<engine::MeshRenderer>(detailMesh, detailMaterial);
        }
        return root;
    };
}

}  // namespace game::content
