#include "game/content/EnemyFigures.h"

#include <cmath>
#include <memory>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/MeshKit.h"

namespace game::content {

namespace {

using engine::Meshes;
using MeshPtr = std::shared_ptr<const engine::Mesh>;
using MaterialPtr = std::shared_ptr<engine::Material>;

MaterialPtr Lit(const char* name, glm::vec4 color, glm::vec3 glow = glm::vec3(0.0f)) {
    auto m = engine::Material::Create(name, color);
    m->SetColor(engine::Material::kEmissionColor, glm::vec4(glow, 1.0f));
    return m;
}

struct Looks {
    MaterialPtr skin = Lit("Goblin Skin", {0.42f, 0.72f, 0.30f, 1.0f}, {0.02f, 0.05f, 0.01f});
    MaterialPtr cloth = Lit("Goblin Cloth", {0.42f, 0.27f, 0.18f, 1.0f});
    MaterialPtr eyes = Lit("Goblin Eyes", {1.0f, 0.9f, 0.25f, 1.0f}, {0.6f, 0.5f, 0.05f});
    MaterialPtr gold = Lit("Gold", {1.0f, 0.78f, 0.22f, 1.0f}, {0.25f, 0.16f, 0.0f});
    MaterialPtr iron = Lit("Iron", {0.55f, 0.58f, 0.64f, 1.0f});
    MaterialPtr steel = Lit("Shield Steel", {0.52f, 0.62f, 0.85f, 1.0f}, {0.03f, 0.05f, 0.1f});
    MaterialPtr sack = Lit("Sack", {0.78f, 0.62f, 0.40f, 1.0f});  // the cord's colour is in the sack's mesh
    MaterialPtr blood = Lit("Goblin Blood", {0.30f, 0.52f, 0.12f, 1.0f});
    // The brute: older, greyer skin under dark plate with brass rivets (one mesh, the rivets' colour in it).
    MaterialPtr bruteSkin = Lit("Brute Skin", {0.38f, 0.52f, 0.40f, 1.0f}, {0.01f, 0.03f, 0.01f});
    MaterialPtr plate = Lit("Brute Plate", {0.26f, 0.27f, 0.32f, 1.0f}, {0.01f, 0.01f, 0.02f});
    MaterialPtr barBack = [] {
        auto m = engine::Material::Create("Health Bar Back", {0.08f, 0.06f, 0.06f, 1.0f});
        m->SetUnlit(true);
        return m;
    }();
    MaterialPtr barFill = [] {
        auto m = engine::Material::Create("Health Bar Fill", {0.92f, 0.18f, 0.16f, 1.0f});
        m->SetUnlit(true);
        return m;
    }();
};

const Looks& Look() {
    static const Looks looks;
    return looks;
}

// The octahedron's upper half (corners on the sphere of diameter 1, the top one at -z), open below.
// Seen from above or leaning towards the camera, a far part shows only the faces round its top: the
// lower ones face away or are slivers seen edge on, yet each still cost a triangle.
MeshPtr Dome() {
    static const MeshPtr dome = [] {
        engine::MeshBuilder builder;
        const uint32_t top = builder.AddVertex({0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -1.0f});
        const glm::vec3 around[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
        uint32_t rim[4];
        for (int i = 0; i < 4; ++i) rim[i] = builder.AddVertex(around[i] * 0.5f, around[i]);
        for (int i = 0; i < 4; ++i) builder.AddIndexedTriangle(top, rim[i], rim[(i + 1) % 4]);
        builder.OrientOutwards(glm::vec3(0.0f));
        return builder.Build("Dome");
    }();
    return dome;
}

// A flat diamond `width` across as two triangles facing -z, for a coin seen from above. Its corners'
// normals lean `lean` radians out, so it shades like a low peak, not a flat card.
MeshPtr FlatDiamond(float width, float lean) {
    engine::MeshBuilder builder;
    const glm::vec3 around[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    uint32_t corner[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 normal = around[i] * std::sin(lean) + glm::vec3(0.0f, 0.0f, -std::cos(lean));
        corner[i] = builder.AddVertex(around[i] * (0.5f * width), normal);
    }
    builder.AddIndexedTriangle(corner[0], corner[1], corner[2]);
    builder.AddIndexedTriangle(corner[0], corner[2], corner[3]);
    builder.OrientOutwards(glm::vec3(0.0f, 0.0f, 1.0f));
    return builder.Build("Flat Diamond");
}

// A figure's level is chosen by its whole size on screen; a hand or a foot is a fraction of it and
// needs a level fewer corners.
const MeshPtr& SmallSphere() {
    static const MeshPtr mesh = Meshes::OneLevelCoarser(Meshes::Sphere());
    return mesh;
}
const MeshPtr& SmallCapsule() {
    static const MeshPtr mesh = Meshes::OneLevelCoarser(Meshes::Capsule());
    return mesh;
}
const MeshPtr& SmallCone() {
    static const MeshPtr mesh = Meshes::OneLevelCoarser(Meshes::Cone());
    return mesh;
}
const MeshPtr& SmallCylinder() {
    static const MeshPtr mesh = Meshes::OneLevelCoarser(Meshes::Cylinder());
    return mesh;
}

// Smaller still, a foot, an arm or a hand is a few pixels while its figure draws its middle level:
// there an eight-faced ball filling the shape's box (`extent`, in the shape's own units) with the
// sphere's normals stands in for it, and up close the shape's middle level.
MeshPtr Tiny(const MeshPtr& shape, glm::vec3 extent) {
    const engine::Mesh& blob = *Meshes::Octahedron();
    std::vector<engine::Vertex> corners = blob.Vertices();
    for (engine::Vertex& v : corners) {
        v.position *= extent;
        v.normal = glm::normalize(v.normal / extent);
    }
    auto far = std::make_shared<engine::Mesh>("Blob", std::move(corners), blob.Indices());
    const engine::Mesh& near = *shape->Lod(1);
    auto mesh = std::make_shared<engine::Mesh>(near.Name(), near.Vertices(), near.Indices());
    mesh->SetLods(far, far);
    return mesh;
}
const MeshPtr& TinyCapsule() {
    static const MeshPtr mesh = Tiny(Meshes::Capsule(), {0.5f, 1.0f, 0.5f});
    return mesh;
}
const MeshPtr& TinySphere() {
    static const MeshPtr mesh = Tiny(Meshes::Sphere(), glm::vec3(1.0f));
    return mesh;
}

// Shapes about the origin; x right, y forward, -z up.
// From afar (the crowded levels, where a goblin is a dozen pixels) each round part is a stand-in of a
// few faces: the frame's cost there grows with the triangles drawn, and at that size the camera's
// half of an eight-faced ball, with smooth normals, reads as round as a finer ball.
struct Shapes {
    MeshPtr body = MeshKit::Combine(
        "Goblin Body", {
                           {Meshes::Capsule(), {0.0f, 0.0f, -0.34f}, {0.86f, 0.56f, 0.72f}, {90.0f, 0.0f, 0.0f}, 1},    // tunic
                           // From afar a dome from the neck down to a rim a little wide and low, so that
                           // its corner nearest the camera comes as far down the screen as the feet do.
                           {Dome(), {0.0f, 0.0f, -0.27f}, {0.54f, 0.5f, 0.76f}, {}, 2, 2},
                           // arms, inside the tunic's outline from afar
                           {TinyCapsule(), {-0.27f, 0.04f, -0.36f}, {0.26f, 0.36f, 0.26f}, {90.0f, 0.0f, -25.0f}, 1},
                           {TinyCapsule(), {0.27f, 0.04f, -0.36f}, {0.26f, 0.36f, 0.26f}, {90.0f, 0.0f, 25.0f}, 1},
                           {TinyCapsule(), {-0.1f, 0.0f, -0.06f}, {0.3f, 0.2f, 0.3f}, {90.0f, 0.0f, 0.0f}, 1},  // feet
                           {TinyCapsule(), {0.1f, 0.0f, -0.06f}, {0.3f, 0.2f, 0.3f}, {90.0f, 0.0f, 0.0f}, 1},
                       });
    MeshPtr head = MeshKit::Combine(
        "Goblin Head",
        {
            {Meshes::Sphere(), {0.0f, 0.0f, 0.0f}, {0.46f, 0.42f, 0.42f}, {}, 1},
            {Dome(), {0.0f, 0.0f, 0.0f}, {0.56f, 0.5f, 0.5f}, {}, 2, 2},  // from afar
            // ears, long and pointed
            {SmallCone(), {-0.3f, -0.02f, -0.04f}, {0.13f, 0.36f, 0.07f}, {0.0f, 0.0f, 100.0f}, 1},
            {SmallCone(), {0.3f, -0.02f, -0.04f}, {0.13f, 0.36f, 0.07f}, {0.0f, 0.0f, -100.0f}, 1},
            // From afar both are one flat sliver from tip to tip (the tips at x = +-0.477, y = -0.051),
            // facing the camera as the tilted figure does: its edges run on along the ears' edges, and
            // its middle is hidden in the head.
            {Meshes::Triangle(), {0.0f, -0.051f + 0.175f * 0.5f, -0.04f}, {0.954f, 0.175f, 1.0f}, {}, 2, 2},
            {SmallCone(), {0.0f, 0.22f, 0.02f}, {0.09f, 0.16f, 0.09f}, {0.0f, 0.0f, 0.0f}, 1},     // nose
            {TinySphere(), {-0.25f, 0.0f, 0.08f}, {0.11f, 0.11f, 0.11f}, {0.0f, 0.0f, 0.0f}, 1},  // hands
            {TinySphere(), {0.25f, 0.0f, 0.08f}, {0.11f, 0.11f, 0.11f}, {0.0f, 0.0f, 0.0f}, 1},
        });
    // From afar an eye is a pixel or two: one small face towards the camera, about the ball's size,
    // shows it as well as the ball.
    MeshPtr eyes =
        MeshKit::Combine("Goblin Eyes", {
                                            {Meshes::Sphere(), {-0.09f, 0.17f, -0.07f}, glm::vec3(0.1f), {0.0f, 0.0f, 0.0f}, 1},
                                            {Meshes::Sphere(), {0.09f, 0.17f, -0.07f}, glm::vec3(0.1f), {0.0f, 0.0f, 0.0f}, 1},
                                            {Meshes::Triangle(), {-0.09f, 0.17f, -0.12f}, {0.14f, 0.13f, 1.0f}, {0.0f, 0.0f, 0.0f}, 2, 2},
                                            {Meshes::Triangle(), {0.09f, 0.17f, -0.12f}, {0.14f, 0.13f, 1.0f}, {0.0f, 0.0f, 0.0f}, 2, 2},
                                        });
    MeshPtr crown = [] {
        std::vector<PlacedShape> parts{{Meshes::Cylinder(), {0.0f, 0.0f, -0.22f}, {0.34f, 0.09f, 0.34f}, {90.0f, 0.0f, 0.0f}}};
        for (int i = 0; i < 5; ++i) {
            const float a = glm::radians(72.0f * static_cast<float>(i));
            parts.push_back({SmallCone(),
                             {0.14f * std::sin(a), 0.14f * std::cos(a), -0.31f},
                             {0.08f, 0.14f, 0.08f},
                             {-90.0f, 0.0f, 0.0f}});
        }
        return MeshKit::Combine("Crown", parts);
    }();
    MeshPtr helmet = MeshKit::Combine("Helmet", {{Meshes::Sphere(), {0.0f, -0.02f, -0.12f}, {0.5f, 0.48f, 0.3f}}});
    // The brute's plate: a breastplate over the tunic, round pauldrons, brass rivets down the front.
    // From afar only the breastplate and pauldrons stay, at the sizes the camera still makes out.
    MeshPtr plate = [] {
        constexpr glm::vec3 brass{1.0f / 0.26f * 0.78f, 1.0f / 0.27f * 0.6f, 1.0f / 0.32f * 0.25f};
        std::vector<PlacedShape> parts{
            {Meshes::Sphere(), {0.0f, 0.1f, -0.4f}, {0.66f, 0.36f, 0.56f}, {}, 1},
            {Dome(), {0.0f, 0.1f, -0.4f}, {0.66f, 0.4f, 0.6f}, {}, 2, 2},
            {SmallSphere(), {-0.33f, 0.0f, -0.56f}, glm::vec3(0.3f), {}, 1},
            {SmallSphere(), {0.33f, 0.0f, -0.56f}, glm::vec3(0.3f), {}, 1},
            {SmallCylinder(), {0.0f, 0.02f, -0.18f}, {0.62f, 0.07f, 0.5f}, {90.0f, 0.0f, 0.0f}, 1, 0, brass},  // belt
        };
        for (int i = 0; i < 3; ++i) {
            parts.push_back({SmallSphere(), {0.0f, 0.27f, -0.28f - 0.1f * static_cast<float>(i)}, glm::vec3(0.07f), {}, 0, 0, brass});
        }
        return MeshKit::Combine("Brute Plate", parts);
    }();
    // A pot helmet down to the brows, two horns rising out and up from it: the first hit knocks it off.
    MeshPtr hornedHelmet = [] {
        std::vector<PlacedShape> parts{{Meshes::Sphere(), {0.0f, -0.05f, -0.2f}, {0.5f, 0.42f, 0.26f}}};
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 out = glm::normalize(glm::vec3(side * 0.75f, -0.1f, -0.65f));
            const glm::vec3 euler = engine::Transform::QuatToEuler(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), out));
            parts.push_back({SmallCone(), glm::vec3(side * 0.2f, -0.05f, -0.26f) + out * 0.12f, {0.1f, 0.26f, 0.1f}, euler, 1});
        }
        return MeshKit::Combine("Horned Helmet", parts);
    }();
    MeshPtr shield = MeshKit::Combine("Shield", {
                                                    {Meshes::Cylinder(), {0.0f, 0.0f, 0.0f}, {0.62f, 0.07f, 0.62f}},
                                                    {Meshes::Cylinder(), {0.0f, 0.03f, 0.0f}, {0.48f, 0.05f, 0.48f}},
                                                    {Meshes::Sphere(), {0.0f, 0.06f, 0.0f}, {0.16f, 0.1f, 0.16f}},
                                                });
    // A plump sack sagging on the floor, pinched at the neck, its cloth flaring above the knot in six
    // folds: from above, where the camera sees it, a star of cloth on a round belly.
    MeshPtr sack = [] {
        const MeshPtr farFold = Meshes::BuildCone(3);
        std::vector<PlacedShape> parts{
            {Meshes::Sphere(), {0.0f, 0.0f, -0.22f}, {0.74f, 0.7f, 0.5f}, {}, 1},                     // the heavy belly
            {Dome(), {0.0f, 0.0f, -0.22f}, {0.9f, 0.84f, 0.6f}, {}, 2, 2},                            // from afar
            {SmallCone(), {0.0f, 0.0f, -0.47f}, {0.46f, 0.22f, 0.46f}, {-90.0f, 0.0f, 0.0f}, 1},   // narrowing to the neck
            {SmallCylinder(), {0.0f, 0.0f, -0.6f}, {0.13f, 0.1f, 0.13f}, {90.0f, 0.0f, 0.0f}, 1},  // the neck
        };
        for (int i = 0; i < 6; ++i) {
            const float a = glm::radians(60.0f * static_cast<float>(i) + 15.0f);
            const glm::vec3 out(std::sin(a), std::cos(a), 0.0f);
            // Each fold leans out and up from the knot.
            const glm::vec3 lean = glm::normalize(out * 0.9f + glm::vec3(0.0f, 0.0f, -1.0f));
            const glm::vec3 euler = engine::Transform::QuatToEuler(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), lean));
            const glm::vec3 at = out * 0.07f + lean * 0.1f + glm::vec3(0.0f, 0.0f, -0.64f);
            parts.push_back({SmallCone(), at, {0.14f, 0.22f, 0.07f}, euler, 1});
            // From afar every other fold, three faces each, keeps the star.
            if (i % 2 == 0) parts.push_back({farFold, at, {0.14f, 0.22f, 0.07f}, euler, 2, 2});
        }
        // The cord tied round the neck, darker than the cloth: (0.36, 0.2, 0.12) over the sack's colour.
        constexpr glm::vec3 cord{0.36f / 0.78f, 0.2f / 0.62f, 0.12f / 0.40f};
        parts.push_back({SmallCylinder(), {0.0f, 0.0f, -0.58f}, {0.22f, 0.07f, 0.22f}, {90.0f, 0.0f, 0.0f}, 1, 0, cord});
        parts.push_back({SmallCapsule(), {0.12f, 0.1f, -0.5f}, {0.07f, 0.26f, 0.07f}, {-30.0f, 0.0f, 30.0f}, 1, 0, cord});  // loose end
        return MeshKit::Combine("Coin Sack", parts);
    }();
    // From afar, a few pixels of gold: the top of a flat diamond.
    MeshPtr coin = MeshKit::Combine("Coin", {{Meshes::Cylinder(), {0.0f, 0.0f, 0.0f}, {0.36f, 0.06f, 0.36f}, {90.0f, 0.0f, 0.0f}, 1},
                                             {FlatDiamond(0.42f, glm::radians(70.0f)), {0.0f, 0.0f, -0.015f}, glm::vec3(1.0f), {}, 2, 2}});
    MeshPtr blood = [] {
        std::vector<PlacedShape> parts;
        const float spots[][3] = {
            {0.0f, 0.0f, 0.7f}, {0.3f, 0.22f, 0.22f}, {-0.32f, 0.12f, 0.18f}, {0.12f, -0.36f, 0.2f}, {-0.22f, -0.28f, 0.14f}};
        for (const auto& s : spots)
            parts.push_back({Meshes::Cylinder(), {s[0], s[1], -0.015f}, {s[2], 0.02f, s[2] * 0.8f}, {90.0f, 0.0f, 0.0f}});
        return MeshKit::Combine("Blood Splatter", parts);
    }();
};

const Shapes& Shape() {
    static const Shapes shapes;
    return shapes;
}

engine::SceneObject* Part(engine::Scene& scene, engine::SceneObject& parent, const char* name, const MeshPtr& mesh,
                          const MaterialPtr& material, glm::vec3 position = glm::vec3(0.0f), glm::vec3 scale = glm::vec3(1.0f)) {
    engine::SceneObject* object = scene.CreateObject(name, &parent.GetTransform());
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalScale(scale);
    if (mesh) object->AddComponent<engine::MeshRenderer>(mesh, material);
    return object;
}

void FlattenedRemains(engine::Scene& scene, engine::SceneObject& root, FigureRefs& refs) {
    const Looks& look = Look();
    // A squashed head with its ears spread flat, on a stain: what is left after the rock has passed.
    refs.flattened = Part(scene, root, "FlattenedSprite", Shape().head, look.skin, {0.0f, 0.0f, -0.04f}, {1.5f, 1.7f, 0.08f});
    refs.flattened->SetActive(false);
    refs.bloodSplatter = Part(scene, root, "BloodSplatterSprite", Shape().blood, look.blood);
    refs.bloodSplatter->SetActive(false);
}

}  // namespace

FigureRefs BuildGoblin(engine::Scene& scene, engine::SceneObject& root, EnemyType type, const char* damageHide, bool shield) {
    const Looks& look = Look();
    const Shapes& shape = Shape();
    FigureRefs refs;
    refs.model = Part(scene, root, "Figure", nullptr, nullptr);
    // A brute stands a head taller and broader than the rest, so it is told apart from afar too; the
    // animations move and squash "Figure", the size sits on the part below it.
    const bool brute = type == EnemyType::Brute;
    engine::SceneObject* frame = brute ? Part(scene, *refs.model, "Bulk", nullptr, nullptr, glm::vec3(0.0f), glm::vec3(1.22f)) : refs.model;
    Part(scene, *frame, "Body", shape.body, look.cloth);
    if (brute) Part(scene, *frame, "Plate", shape.plate, look.plate);
    refs.head = Part(scene, *frame, "Head", shape.head, brute ? look.bruteSkin : look.skin, {0.0f, 0.0f, -0.72f});
    Part(scene, *refs.head, "Eyes", shape.eyes, look.eyes);
    const char* headpiece = damageHide ? damageHide : (type == EnemyType::Royal ? "Crown" : nullptr);
    if (headpiece) {
        const bool crown = std::string_view(headpiece) == "Crown";
        const MeshPtr& mesh = crown ? shape.crown : brute ? shape.hornedHelmet : shape.helmet;
        engine::SceneObject* piece = Part(scene, *refs.head, headpiece, mesh, crown ? look.gold : look.iron);
        if (damageHide) refs.damageHide = piece;
    }
    if (shield || type == EnemyType::Shield) {
        // Held out in front and tipped up, so it shows from above whichever way the goblin faces.
        refs.shield = Part(scene, *refs.model, "Shield", shape.shield, look.steel, {-0.22f, 0.24f, -0.4f});
        refs.shield->GetTransform().SetLocalEulerAngles({-45.0f, 0.0f, 20.0f});
        refs.shield->SetActive(shield);
    }
    FlattenedRemains(scene, root, refs);
    return refs;
}

FigureRefs BuildCoinBag(engine::Scene& scene, engine::SceneObject& root, const char* damageHide) {
    const Looks& look = Look();
    FigureRefs refs;
    refs.model = Part(scene, root, "Figure", nullptr, nullptr);
    Part(scene, *refs.model, "Sack", Shape().sack, look.sack);
    // A gold coin sewn on the belly, where the camera sees it, and coins spilt at the foot.
    engine::SceneObject* badge =
        Part(scene, *refs.model, "Badge", Shape().coin, look.gold, {0.0f, -0.34f, -0.3f}, glm::vec3(0.7f));
    badge->GetTransform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    Part(scene, *refs.model, "Coins", Shape().coin, look.gold, {0.34f, -0.3f, -0.03f}, glm::vec3(0.75f));
    Part(scene, *refs.model, "SpiltCoin", Shape().coin, look.gold, {0.46f, -0.12f, -0.05f}, glm::vec3(0.6f));
    refs.head = refs.model;
    if (damageHide)
        refs.damageHide = Part(scene, *refs.model, damageHide, Shape().coin, look.gold, {-0.24f, 0.22f, -0.4f}, glm::vec3(0.7f));
    FlattenedRemains(scene, root, refs);
    return refs;
}

engine::SceneObject* BuildHealthBarParts(engine::Scene& scene, engine::SceneObject& bar) {
    const Looks& look = Look();
    // The bar's +z looks at the camera; quads face -z, so they are turned half round.
    engine::SceneObject* back = Part(scene, bar, "Back", Meshes::Quad(), look.barBack, glm::vec3(0.0f), {0.74f, 0.14f, 1.0f});
    back->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    engine::SceneObject* fill = Part(scene, bar, "Fill", Meshes::Quad(), look.barFill, {0.0f, 0.0f, 0.01f}, {0.68f, 0.09f, 1.0f});
    fill->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    return fill;
}

engine::Template DroppedCoinFigure() {
    return [](engine::Scene& scene) {
        engine::SceneObject* root = scene.CreateObject("DroppedCoin");
        engine::SceneObject* disc = Part(scene, *root, "Coin", Shape().coin, Look().gold);
        // The coin pops up towards the camera and grows while it spins.
        engine::Tweens::LocalMoveZ(disc->GetTransform(), -0.7f, 0.8f).SetEase(engine::Ease::OutCubic);
        engine::Tweens::Scale(disc->GetTransform(), 1.5f, 0.8f);
        return root;
    };
}

}  // namespace game::content
