#pragma once
// The state a run ends in, as JSON: the loaded scenes' object trees (the script `dump` line) and the
// save store's contents. A replay that reproduces a session reproduces both.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class KeyValueStore;
class SceneObject;
}  // namespace engine

namespace app {

using DescribeFields = std::function<nlohmann::json(const engine::SceneObject&)>;

// Every loaded scene with its object tree: name, tag, active, position and the extra UI fields.
nlohmann::ordered_json DescribeScenes(engine::Engine& engine, const DescribeFields& describe);
// Every stored key with its value, in key order.
nlohmann::ordered_json DescribeStore(const engine::KeyValueStore& store);
// Writes `json` to `path`; false with `error` set when it cannot.
bool WriteJson(const std::string& path, const nlohmann::ordered_json& json, std::string& error);

}  // namespace app
