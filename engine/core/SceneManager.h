#pragma once
// Scenes by name: a scene is made by its registered builder. One switch at a time, at the end of a frame.
// Objects marked to survive scene loads live in a persistent scene beside the active one.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// Progress of a scene loaded in the background; the switch happens when Progress reaches 1.
class AsyncSceneLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    const std::string& SceneName() const { return sceneName_; }
    // Called once, right after the new scene is built.
    std::function<void()> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    int framesLeft_ = 0;
    int framesTotal_ = 1;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;

    // Switches to the named scene at the end of this frame; an unknown name is logged and ignored.
    void LoadScene(const std::string& name);
    // Builds the scene over a few frames, reporting progress; switches when done.
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name, int frames = 8);
    // Switches at once (start-up and tests); false for an unknown name or a scene whose build was refused.
    bool LoadSceneNow(const std::string& name);

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    // Keeps a root object (and its children) alive across scene loads.
    void DontDestroyOnLoad(SceneObject* root);

    // Lookups across the active and the persistent scene.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (T* found = active_->FindObjectOfType<T>(includeInactive)) return found;
        return persistent_->FindObjectOfType<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found = active_->FindObjectsOfType<T>(includeInactive);
        for (T* c : persistent_->FindObjectsOfType<T>(includeInactive)) found.push_back(c);
        return found;
    }
    SceneObject* Find(std::string_view name, bool includeInactive = false) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

    // Both loaded scenes, active first.
    std::array<Scene*, 2> LoadedScenes() const { return {active_.get(), persistent_.get()}; }

    // Frame step: advances background loads and applies a pending switch.
    void ApplyPendingLoad();

private:
    bool SwitchTo(const std::string& name);

    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::shared_ptr<AsyncSceneLoad> asyncLoad_;
};

}  // namespace engine
