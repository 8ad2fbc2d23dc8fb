/*
 * Keeps each object's effective active flag in step with its own flag and its parent's, and hands
 * new components to the scene. SetActive and a change of parent both lead to
 * RefreshHierarchyActivity, which passes the objects that changed to Lifecycle.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

// Defined here because destroying components_ needs the full Component type, which the header only
// declares.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchyActivity();
}

void SceneObject::OnParentChanged() { RefreshHierarchyActivity(); }

void SceneObject::RefreshHierarchyActivity() {
    // First settle every flag of the subtree, then call the hooks, so a hook sees a consistent tree.
    std::vector<SceneObject*> changed;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        const Transform* parent = object->transform_.Parent();
        const bool parentActive = parent ? parent->GetSceneObject().activeInHierarchy_ : true;
        const bool nowActive = object->activeSelf_ && parentActive;
        // An unchanged object cannot change its descendants, so its subtree is skipped: hiding a
        // parent does not touch a child that was already off.
        if (nowActive == object->activeInHierarchy_) continue;
        object->activeInHierarchy_ = nowActive;
        changed.push_back(object);
        const auto& children = object->transform_.Children();
        // Pushed in reverse so that the first child is popped, and later gets its hooks, first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->GetSceneObject());
    }
    for (SceneObject* object : changed) {
        // A hook called earlier in this loop may have destroyed the object.
        if (object->destroyed_) continue;
        if (object->activeInHierarchy_) {
            Lifecycle::ActivateObject(*object);
        } else {
            Lifecycle::DeactivateObject(*object);
        }
    }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // Sorts by object, then by order of adding: object 2, component 3 gives 2 * 2^32 + 3.
    c.hookOrder_ = (uint64_t{order_} << 32) | nextComponentOrder_++;
    components_.push_back(std::move(component));
    scene_->OnComponentAttached(c);
}

bool SceneObject::IsComponentDead(const Component& component) { return component.destroyed_; }

}  // namespace engine
