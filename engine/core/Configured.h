#pragma once
// A component's scene configuration, given once while its scene is being built and only read after.
//
//   struct Setup { engine::Ref<engine::Text> scoreText; float blinkTime = 0.3f; };   // in the component
//   void Configure(Setup setup) { setup_.Give(*this, std::move(setup)); }
//   engine::Configured<Setup> setup_;                                                 // private
//   ...  setup_->scoreText->SetText("12");
//
// A second Configure, or one after the build scope closed, is refused with an error naming the object:
// a component must not change what it was built with while it runs. A setup whose engine::Required
// member is empty is refused too, and so is the build it is part of (see Scene::RefuseBuild): a wiring
// mistake stops the scene from being built instead of leaving a manager that silently does nothing.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Collaborator.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {
// The parts of Give that do not depend on the setup's type, kept out of line.
bool MayConfigure(const Component& owner, bool given);
void RefuseSetup(const Component& owner, const std::vector<std::string_view>& missing);
}  // namespace detail

template <class Setup>
class Configured {
public:
    // True when taken; a refused setup is logged and dropped, the first one stays.
    bool Give(const Component& owner, Setup setup) {
        if (!detail::MayConfigure(owner, given_)) return false;
        // Taking the setup passes every Required member through the check. A refused one stays unread:
        // its scene is discarded before anything in it wakes.
        detail::CollaboratorCheck check;
        value_ = std::move(setup);
        if (!check.Missing().empty()) {
            detail::RefuseSetup(owner, check.Missing());
            return false;
        }
        given_ = true;
        return true;
    }

    bool Given() const { return given_; }
    const Setup& operator*() const { return value_; }
    const Setup* operator->() const { return &value_; }

private:
    Setup value_{};
    bool given_ = false;
};

}  // namespace engine
