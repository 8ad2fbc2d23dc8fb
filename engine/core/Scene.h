#pragma once
// A scene: the objects of one screen of the game, updated in creation order.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/HookList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Component;

// A template object: a builder that makes a fresh object tree in the scene and returns its root.
using Template = std::function<SceneObject*(Scene&)>;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    // Creates an empty, active object (under `parent` when given, keeping local values).
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a template at a world position and rotation; its components wake after the build.
    SceneObject* Instantiate(const Template& objectTemplate, const glm::vec3& position, const glm::quat& rotation,
                             Transform* parent = nullptr);
    SceneObject* Instantiate(const Template& objectTemplate, Transform* parent = nullptr);

    // At the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // At once; the memory is reclaimed at the end of the frame.
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);

    // While a build scope is open, new components are not awoken; they wake, in the order they were
    // added, when the outermost scope closes, so builders can configure them first.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
        ~BuildScope() { scene_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };
    bool IsBuilding() const { return buildDepth_ > 0; }
    // Marks the open build as failed (a component lacks a collaborator it cannot work without). When the
    // outermost scope closes, nothing made in it wakes: its objects, and components it added to older
    // ones, are destroyed, and the faults are logged with the scene's name. Outside a build: logged only.
    void RefuseBuild(std::string fault);
    // Every fault of every refused build of this scene, oldest first.
    const std::vector<std::string>& BuildFaults() const { return buildFaults_; }

    // Lookups (active objects only unless asked).
    SceneObject* Find(std::string_view name, bool includeInactive = false) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!IsLive(*object, includeInactive)) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (!IsLive(*object, includeInactive)) continue;
            for (T* c : object->GetComponents<T>()) found.push_back(c);
        }
        return found;
    }

    // Every object, in creation order; destroyed ones stay until the end of the frame.
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    std::vector<SceneObject*> RootObjects() const;
    size_t ObjectCount() const;

    // Frame steps, called by the engine.
    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    void FlushDestroyed();

    // Moves a root object and its children into `target` (used for objects that outlive a scene).
    void MoveRootTo(SceneObject* root, Scene& target);

private:
    friend class SceneObject;
    friend class Lifecycle;

    void BeginBuild();
    void EndBuild();
    void DiscardRefusedBuild(std::vector<Ref<Component>> unwoken);
    void QueueStart(Component& component);
    void OnComponentAttached(Component& component);
    static bool IsLive(const SceneObject& object, bool includeInactive);
    // Puts the component in the hook lists of `hooks` and takes it out of the others.
    void ListHooks(Component& component, uint8_t hooks);
    void DestroyTree(SceneObject& object);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> deferredAwake_;
    std::vector<Ref<SceneObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<SceneObject*> ownersOfDestroyed_;  // objects that lost a component since the last flush
    HookList updates_{Component::kUpdateHook};
    HookList lateUpdates_{Component::kLateUpdateHook};
    HookList fixedUpdates_{Component::kFixedUpdateHook};
    uint32_t nextObjectOrder_ = 0;
    int buildDepth_ = 0;
    uint32_t buildFirstOrder_ = 0;         // the order of the first object the open build made
    std::vector<std::string> openFaults_;  // of the open build
    std::vector<std::string> buildFaults_;
    bool needsCompaction_ = false;
    bool objectsDestroyed_ = false;
    bool tearingDown_ = false;  // the scene is going: nothing joins its hook lists
};

}  // namespace engine
