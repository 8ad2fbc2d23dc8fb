/*
 * Thin wrappers that forward to a scene. The destroy calls find it through the object itself and
 * ignore null; the others go through Engine::Current() and give null, an empty list or no effect
 * when there is no engine.
 */
#pragma once
// Shortcuts for the running engine's scenes, for game code that is not tied to one scene.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

// Only queues the object; the scene tears it down in its next FlushDestroyed.
inline void Destroy(SceneObject* object) {
    if (object) object->GetScene().Destroy(object);
}
inline void Destroy(Component* component) {
    if (component) component->GetScene().Destroy(component);
}
// Tears down the whole subtree before returning, but its memory stays until the scene next
// compacts.
inline void DestroyImmediate(SceneObject* object) {
    if (object) object->GetScene().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(SceneObject* root) {
    if (Engine* e = Engine::Current()) e->Scenes().DontDestroyOnLoad(root);
}
inline Scene* ActiveScene() { return Engine::Current() ? &Engine::Current()->Scenes().ActiveScene() : nullptr; }

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->Scenes().FindObjectOfType<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->Scenes().FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
inline SceneObject* FindObject(std::string_view name, bool includeInactive = false) {
    Engine* e = Engine::Current();
    return e ? e->Scenes().Find(name, includeInactive) : nullptr;
}
inline SceneObject* FindWithTag(std::string_view tag) {
    Engine* e = Engine::Current();
    return e ? e->Scenes().FindWithTag(tag) : nullptr;
}

}  // namespace engine
