#pragma once
// Our studio's logo, Pebble Forge, as six pictures drawn from interface shapes: a river pebble that
// cracks open hop by hop, its cracks glowing with forge heat, until its halves part around a golden
// star and the studio's name. Picture 0 is the whole pebble; 5 is the finished logo.

#include <vector>

namespace engine {
class Scene;
class SceneObject;
class Transform;
}  // namespace engine

namespace game::content {

inline constexpr int StudioLogoPictures = 6;

// The pictures, hidden, as children of `parent` (a 900 x 900 element), in order.
std::vector<engine::SceneObject*> BuildStudioLogo(engine::Scene& scene, engine::Transform* parent);

}  // namespace game::content
