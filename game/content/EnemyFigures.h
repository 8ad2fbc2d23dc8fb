#pragma once
// The enemies' looks, built from procedural shapes. A figure stands on its local xy plane with its up
// axis along local -z (towards the camera once the spawn tilt leans it) and faces local +y, so the
// facing turn about its own z axis turns it on the spot. Parts that many enemies share use one mesh
// and one material each, so a crowd of any size costs a fixed number of draw calls.

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/Constants.h"

namespace game::content {

struct FigureRefs {
    engine::SceneObject* model = nullptr;  // the standing figure
    engine::SceneObject* head = nullptr;
    engine::SceneObject* shield = nullptr;
    engine::SceneObject* damageHide = nullptr;
    engine::SceneObject* flattened = nullptr;  // hidden until the kill
    engine::SceneObject* bloodSplatter = nullptr;
};

// A goblin of the given type under `root`; `damageHide` names a headpiece knocked off by the first
// hit ("Crown" is a crown, anything else a helmet), `shield` adds a shield.
FigureRefs BuildGoblin(engine::Scene& scene, engine::SceneObject& root, EnemyType type, const char* damageHide, bool shield);
// A tied sack of coins under `root`.
FigureRefs BuildCoinBag(engine::Scene& scene, engine::SceneObject& root, const char* damageHide);
// The bar over a hit enemy: a dark back and a red fill, facing the object's +z.
engine::SceneObject* BuildHealthBarParts(engine::Scene& scene, engine::SceneObject& bar);
// The coin a flattened enemy drops: a gold disc facing the camera.
engine::Template DroppedCoinFigure();

}  // namespace game::content
