/*
 * Turns a list of part descriptions into a tree of scene objects. Build makes the root, then calls
 * AddPart for each part in list order, so a part can hang only from one listed before it.
 */
#include "engine/render/FigureBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

SceneObject* FigureBuilder::AddPart(Scene& scene, Transform* parent, const FigurePart& part) {
    SceneObject* object = scene.CreateObject(part.name, parent);
    Transform& t = object->GetTransform();
    t.SetLocalPosition(part.position);
    t.SetLocalScale(part.scale);
    t.SetLocalEulerAngles(part.eulerAngles);
    // A part without a mesh still gets its object and transform, so it can serve as a joint for
    // later parts.
    if (part.mesh) object->AddComponent<MeshRenderer>(part.mesh, part.material);
    return object;
}

SceneObject* FigureBuilder::Build(Scene& scene, std::string name, const std::vector<FigurePart>& parts, Transform* parent) {
    SceneObject* root = scene.CreateObject(name, parent);
    std::vector<SceneObject*> made;
    made.reserve(parts.size());
    for (const FigurePart& part : parts) {
        Transform* attach = &root->GetTransform();
        if (!part.parent.empty()) {
            bool found = false;
            // The search runs from the first part made, so when names repeat, children attach to
            // the earliest one.
            for (SceneObject* earlier : made) {
                if (earlier->Name() == part.parent) {
                    attach = &earlier->GetTransform();
                    found = true;
                    break;
                }
            }
            if (!found) Log::Warningf("Figure {}: part {} names unknown parent {}", name, part.name, part.parent);
        }
        made.push_back(AddPart(scene, attach, part));
    }
    return root;
}

}  // namespace engine
