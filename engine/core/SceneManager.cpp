/*
 * Keeps one active scene, replaced on each switch, beside a persistent one that lasts as long as
 * the manager. LoadScene and LoadSceneAsync only record a request; ApplyPendingLoad, run once per
 * frame, counts the background load down and carries out the switch, while LoadSceneNow switches
 * on the spot. Both routes end in SwitchTo, which runs the registered builder. Lookups ask the
 * active scene first, then the persistent one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("Untitled")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    // Members would otherwise be destroyed in reverse order of declaration, the persistent scene
    // first.
    active_.reset();
    persistent_.reset();
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Errorf("Scene '{}' couldn't be loaded because it has not been added to the build", name);
        return;
    }
    pendingLoad_ = name;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(const std::string& name, int frames) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->sceneName_ = name;
    if (!IsRegistered(name)) {
        Log::Errorf("Scene '{}' couldn't be loaded because it has not been added to the build", name);
        // This handle is never stored in asyncLoad_, so its progress stays 0 and completed is not
        // called.
        return load;
    }
    // At least 1, as ApplyPendingLoad divides by it.
    load->framesTotal_ = frames < 1 ? 1 : frames;
    load->framesLeft_ = load->framesTotal_;
    // Replaces a load still under way, whose handle then stops advancing.
    asyncLoad_ = load;
    return load;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Errorf("Scene '{}' couldn't be loaded because it has not been added to the build", name);
        return false;
    }
    return SwitchTo(name);
}

bool SceneManager::SwitchTo(const std::string& name) {
    // The old scene goes first, so single-instance managers of the new one find no live predecessor.
    active_.reset();
    active_ = std::make_unique<Scene>(name);
    {
        // The inner block closes the scope before BuildFaults is read, since a refused build is
        // settled when the outermost scope closes.
        Scene::BuildScope scope(*active_);
        builders_.at(name)(*active_);
    }
    // A refused build leaves the scene empty (and logged); nothing half-wired runs.
    return active_->BuildFaults().empty();
}

void SceneManager::DontDestroyOnLoad(SceneObject* root) {
    if (!root) return;
    Scene& from = root->GetScene();
    if (&from == persistent_.get()) return;
    from.MoveRootTo(root, *persistent_);
}

SceneObject* SceneManager::Find(std::string_view name, bool includeInactive) const {
    if (SceneObject* found = active_->Find(name, includeInactive)) return found;
    return persistent_->Find(name, includeInactive);
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    if (SceneObject* found = active_->FindWithTag(tag)) return found;
    return persistent_->FindWithTag(tag);
}

std::vector<SceneObject*> SceneManager::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found = active_->FindObjectsWithTag(tag);
    for (SceneObject* o : persistent_->FindObjectsWithTag(tag)) found.push_back(o);
    return found;
}

void SceneManager::ApplyPendingLoad() {
    std::shared_ptr<AsyncSceneLoad> finishedLoad;
    if (asyncLoad_) {
        AsyncSceneLoad& load = *asyncLoad_;
        --load.framesLeft_;
        // With 8 frames the first call gives 1 - 7/8 = 0.125 and the eighth gives 1.
        load.progress_ = 1.0f - static_cast<float>(load.framesLeft_) / static_cast<float>(load.framesTotal_);
        if (load.framesLeft_ <= 0) {
            // Overrides a name left by LoadScene in the same frame.
            pendingLoad_ = load.sceneName_;
            finishedLoad = std::move(asyncLoad_);
        }
    }
    if (pendingLoad_.empty()) return;
    // Taken out before the switch, so a LoadScene made by the builder or by completed waits for
    // the next call.
    const std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    SwitchTo(name);
    if (finishedLoad) {
        finishedLoad->progress_ = 1.0f;
        finishedLoad->done_ = true;
        if (finishedLoad->completed) finishedLoad->completed();
    }
}

}  // namespace engine
