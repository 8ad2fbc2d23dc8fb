/*
 * Builds a fixed scene in one call and returns handles to the parts a test may want to inspect or
 * change. The camera comes first, then floor and walls, single objects, figures and particle
 * systems. The scene holds the objects, so the raw pointers in ExampleSceneParts are good just
 * while those objects exist, whereas the two materials are shared. Floor, walls, rock and sphere
 * make 56 mesh renderers before the figures, a number that shifts with the loop bounds.
 */
#pragma once
// A small dungeon corner that exercises the renderer: a floor and walls of bevelled cubes lit from
// the upper left, a rock, a smooth sphere, a goblin-like figure, a torch with its point light and
// flame particles, and a burst of sparks. The GL screenshot test draws it; the null-mode tests count it.

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FigureBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/ParticleSystem.h"

namespace testsupport {

struct ExampleSceneParts {
    engine::Camera* camera = nullptr;
    engine::SceneObject* sphere = nullptr;
    engine::SceneObject* litCube = nullptr;  // a wall cube whose left and top faces take the key light
    std::shared_ptr<engine::Material> floor;
    std::shared_ptr<engine::Material> wall;
};

inline ExampleSceneParts BuildExampleScene(engine::Scene& scene) {
    using namespace engine;
    ExampleSceneParts parts;
    // Lives until the function returns, so the objects and components below are created within it.
    Scene::BuildScope build(scene);

    SceneObject* cameraObject = scene.CreateObject("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0.0f, 9.0f, -6.0f});
    // Looking 55 degrees down from a height of 9, the view axis meets the ground about 6.3 units
    // ahead, near z 0.3 and so close to the middle of the floor.
    cameraObject->GetTransform().SetEulerAngles({55.0f, 0.0f, 0.0f});
    parts.camera = cameraObject->AddComponent<Camera>();
    parts.camera->fieldOfView = 52.0f;
    parts.camera->backgroundColor = {0.09f, 0.08f, 0.12f, 1.0f};

    parts.floor = Material::Create("Floor", {0.55f, 0.50f, 0.44f, 1.0f});
    parts.wall = Material::Create("Wall", {0.36f, 0.38f, 0.46f, 1.0f});
    const auto painted = Material::Create("Painted", {0.95f, 0.72f, 0.25f, 1.0f});
    // Six rows of seven make 42 blocks. Their centres lie half a unit down, which puts the tops of
    // unit cubes at y 0, the ground for the other objects.
    for (int z = -2; z <= 3; ++z) {
        for (int x = -3; x <= 3; ++x) {
            SceneObject* block = scene.CreateObject("Floor");
            block->SetTag("LevelBlock");
            block->GetTransform().SetPosition({static_cast<float>(x), -0.5f, static_cast<float>(z)});
            // Picks the four blocks from x -3 to 0 in row 0; the other 38 share parts.floor, so a
            // change to that material leaves these four alone.
            const bool paint = z == 0 && x < 1;
            block->AddComponent<MeshRenderer>(Meshes::BevelledCube(), paint ? painted : parts.floor);
        }
    }
    for (int z = -2; z <= 3; ++z) {
        SceneObject* wall = scene.CreateObject("Wall");
        wall->GetTransform().SetPosition({3.0f, 0.5f, static_cast<float>(z)});
        wall->AddComponent<MeshRenderer>(Meshes::BevelledCube(), parts.wall);
        if (z == -1) parts.litCube = wall;
    }
    // Ends at x 2 because the right wall already fills the corner at (3, 3), and a second cube
    // there would coincide with it.
    for (int x = -3; x <= 2; ++x) {
        SceneObject* wall = scene.CreateObject("Wall");
        wall->GetTransform().SetPosition({static_cast<float>(x), 0.5f, 3.0f});
        wall->AddComponent<MeshRenderer>(Meshes::BevelledCube(), parts.wall);
    }

    SceneObject* rock = scene.CreateObject("Rock");
    // The height of 0.45 is half the scale of 0.9, so a mesh one unit high rests on the ground;
    // the sphere uses the same numbers.
    rock->GetTransform().SetPosition({-2.0f, 0.45f, 0.0f});
    rock->GetTransform().SetLocalScale(glm::vec3(0.9f));
    rock->AddComponent<MeshRenderer>(Meshes::Rock(), Material::Create("Stone", {0.62f, 0.60f, 0.58f, 1.0f}));

    parts.sphere = scene.CreateObject("Sphere");
    parts.sphere->GetTransform().SetPosition({0.0f, 0.45f, -1.0f});
    parts.sphere->GetTransform().SetLocalScale(glm::vec3(0.9f));
    parts.sphere->AddComponent<MeshRenderer>(Meshes::Sphere(), Material::Create("Red", {0.85f, 0.18f, 0.16f, 1.0f}));

    const auto skin = Material::Create("GoblinSkin", {0.35f, 0.68f, 0.30f, 1.0f});
    const auto cloth = Material::Create("GoblinCloth", {0.45f, 0.28f, 0.18f, 1.0f});
    // Part offsets are relative to the figure, so the position and turn set afterwards move it as
    // a whole. The ears mirror each other in x and in their 70-degree tilt.
    SceneObject* goblin = FigureBuilder::Build(
        scene, "Goblin",
        {{"Body", Meshes::Capsule(), cloth, {0.0f, 0.45f, 0.0f}, {1.3f, 0.9f, 1.3f}},
         {"Head", Meshes::Sphere(), skin, {0.0f, 1.05f, 0.0f}, glm::vec3(0.55f)},
         {"EarLeft", Meshes::Cone(), skin, {-0.3f, 1.1f, 0.0f}, {0.12f, 0.35f, 0.12f}, {0.0f, 0.0f, 70.0f}},
         {"EarRight", Meshes::Cone(), skin, {0.3f, 1.1f, 0.0f}, {0.12f, 0.35f, 0.12f}, {0.0f, 0.0f, -70.0f}},
         {"Club", Meshes::Cylinder(), cloth, {0.4f, 0.5f, -0.1f}, {0.12f, 0.6f, 0.12f}, {0.0f, 0.0f, -20.0f}}});
    goblin->GetTransform().SetPosition({1.5f, 0.0f, 1.0f});
    goblin->GetTransform().SetEulerAngles({0.0f, 200.0f, 0.0f});

    // The bowl is a cone turned upside down in the wall material, so a test that changes
    // parts.wall changes the bowl too.
    SceneObject* torch = FigureBuilder::Build(
        scene, "Torch",
        {{"Stick", Meshes::Cylinder(), cloth, {0.0f, 0.5f, 0.0f}, {0.12f, 1.0f, 0.12f}},
         {"Bowl", Meshes::Cone(), parts.wall, {0.0f, 1.05f, 0.0f}, {0.3f, 0.2f, 0.3f}, {180.0f, 0.0f, 0.0f}}});
    torch->GetTransform().SetPosition({-2.5f, 0.0f, 2.4f});
    // As a child of the torch the flame follows it; the local offset puts it at (-2.5, 1.25, 2.4)
    // in the world.
    SceneObject* flame = scene.CreateObject("Flame", &torch->GetTransform());
    flame->GetTransform().SetLocalPosition({0.0f, 1.25f, 0.0f});
    flame->AddComponent<Light>(LightType::Point, glm::vec3(1.0f, 0.62f, 0.25f), 2.2f, 4.5f);
    ParticleSettings fire;
    fire.looping = true;
    // With an average life of 0.6 seconds, 60 per second keeps about 36 particles alive once the
    // flame is steady.
    fire.rateOverTime = 60.0f;
    fire.startLifetime = {0.4f, 0.8f};
    fire.startSpeed = {0.5f, 1.2f};
    fire.startSize = {0.18f, 0.3f};
    fire.startColor = {1.0f, 0.55f, 0.15f, 0.9f};
    fire.endColorFactor = {1.0f, 0.4f, 0.2f, 0.0f};
    fire.endSizeFactor = 0.4f;
    // Tilts the emission from forward to straight up, so the flame rises from the bowl.
    fire.shapeRotation = {-90.0f, 0.0f, 0.0f};
    fire.coneAngle = 15.0f;
    fire.additive = true;
    flame->AddComponent<ParticleSystem>(fire);

    SceneObject* sparks = scene.CreateObject("Sparks");
    sparks->GetTransform().SetPosition({0.0f, 1.2f, -1.0f});
    ParticleSettings burst;
    burst.duration = 0.5f;
    burst.bursts = {{0.0f, 40}};
    burst.shape = ParticleShape::Sphere;
    burst.startLifetime = {1.5f, 2.0f};
    burst.startSpeed = {1.5f, 2.5f};
    burst.startSize = {0.08f, 0.14f};
    burst.startColor = {1.0f, 0.95f, 0.6f, 1.0f};
    burst.gravityModifier = 0.3f;
    // The 40 sparks live up to 2 seconds, longer than the 0.5 of the system itself, and the object
    // goes away after that. A test that runs longer must not expect to find it.
    burst.destroyWhenDone = true;
    sparks->AddComponent<ParticleSystem>(burst);
    return parts;
}

}  // namespace testsupport
