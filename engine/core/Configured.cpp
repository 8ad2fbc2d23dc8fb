/*
 * Gates a component's setup and turns the required members found empty into one refusal of the
 * scene's build, collecting their names through a per-thread chain of checks.
 */
#include "engine/core/Configured.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {

thread_local CollaboratorCheck* CollaboratorCheck::current = nullptr;

// Checks nest: the newest one listens, and its destructor hands back to the one before.
CollaboratorCheck::CollaboratorCheck() : outer_(current) { current = this; }
CollaboratorCheck::~CollaboratorCheck() { current = outer_; }

void CollaboratorCheck::Report(std::string_view name) {
    // Setups are also copied with no check open; an empty member then goes unreported.
    if (current) current->missing_.push_back(name);
}

bool MayConfigure(const Component& owner, bool given) {
    if (given) {
        Log::Errorf("{}: Configure called twice; the first setup stays", owner.GetSceneObject().Name());
        return false;
    }
    if (!owner.GetScene().IsBuilding()) {
        Log::Errorf("{}: Configure called outside the scene's build scope; ignored", owner.GetSceneObject().Name());
        return false;
    }
    return true;
}

void RefuseSetup(const Component& owner, const std::vector<std::string_view>& missing) {
    std::string names;
    // Wallet and Hud missing give "Wallet, Hud".
    for (std::string_view name : missing) names += (names.empty() ? "" : ", ") + std::string(name);
    owner.GetScene().RefuseBuild(fmt::format("{} is missing its required {}", owner.GetSceneObject().Name(), names));
}

}  // namespace engine::detail
