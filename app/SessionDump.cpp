/*
 * Builds the JSON picture of a run and writes it to a file. DescribeScenes walks the loaded scenes
 * and has DescribeTree recurse from each root object, DescribeStore copies out the save store, and
 * main joins the two at exit, before it unloads the scenes. ordered_json keeps keys in insertion
 * order, so dumps of two runs can be compared as text.
 */
#include "SessionDump.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/store/KeyValueStore.h"

namespace app {
namespace {

nlohmann::ordered_json DescribeTree(const engine::SceneObject& object, const DescribeFields& describe) {
    nlohmann::ordered_json node;
    node["name"] = object.Name();
    node["tag"] = object.Tag();
    node["active"] = object.ActiveInHierarchy();
    const glm::vec3 p = object.GetTransform().Position();
    node["position"] = {p.x, p.y, p.z};
    // An empty describe is allowed; calling one would throw bad_function_call.
    if (describe) {
        const nlohmann::json fields = describe(object);
        if (fields.is_object()) {
            // An extra field with the same key as one set above replaces it.
            for (const auto& [key, value] : fields.items()) node[key] = value;
        }
    }
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const engine::Transform* child : object.GetTransform().Children()) {
        // A dead child is left out along with everything beneath it.
        if (!child->GetSceneObject().IsAlive()) continue;
        children.push_back(DescribeTree(child->GetSceneObject(), describe));
    }
    // A leaf gets no children key at all, rather than an empty array.
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

}  // namespace

nlohmann::ordered_json DescribeScenes(engine::Engine& engine, const DescribeFields& describe) {
    // Made an array explicitly, so that no loaded scenes gives [] and not null.
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (engine::Scene* scene : engine.Scenes().LoadedScenes()) {
        nlohmann::ordered_json roots = nlohmann::ordered_json::array();
        for (engine::SceneObject* root : scene->RootObjects()) roots.push_back(DescribeTree(*root, describe));
        scenes.push_back({{"scene", scene->Name()}, {"objects", std::move(roots)}});
    }
    return scenes;
}

nlohmann::ordered_json DescribeStore(const engine::KeyValueStore& store) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    for (const std::string& key : store.Keys()) {
        // A key whose kind the store does not report is read as text.
        switch (store.KindOf(key).value_or(engine::ValueKind::Text)) {
            case engine::ValueKind::Int: entries[key] = store.GetInt(key); break;
            case engine::ValueKind::Float: entries[key] = store.GetFloat(key); break;
            case engine::ValueKind::Text: entries[key] = store.GetString(key); break;
        }
    }
    return entries;
}

bool WriteJson(const std::string& path, const nlohmann::ordered_json& json, std::string& error) {
    std::ofstream out(path);
    // ofstream creates or truncates the file but makes no folders, so a path into a missing folder
    // ends here.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    // Saved texts come from the disk, in any bytes: one that is not UTF-8 is written with U+FFFD in
    // its bad bytes' place rather than abort the run.
    out << json.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}

}  // namespace app
