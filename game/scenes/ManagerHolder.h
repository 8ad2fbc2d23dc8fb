#pragma once
// Puts a manager that is a plain class (the saved data, the level loader) into a scene, so it lives
// and dies with the scene like the component managers do.

#include <memory>
#include <utility>

#include "engine/core/Component.h"

namespace game {

template <class T>
class ManagerHolder : public engine::Component {
public:
    template <class... Args>
    explicit ManagerHolder(Args&&... args) : _manager(std::make_unique<T>(std::forward<Args>(args)...)) {}

    T& Manager() { return *_manager; }

protected:
    void Awake() override {
        if constexpr (requires(T& m) { m.Awake(); }) _manager->Awake();
    }
    void OnDestroy() override {
        if constexpr (requires(T& m) { m.OnDestroy(); }) _manager->OnDestroy();
        _manager.reset();
    }

private:
    std::unique_ptr<T> _manager;
};

}  // namespace game
