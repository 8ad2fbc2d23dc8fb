#pragma once
// A running scene with an in-memory save store and its SaveManager.

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/store/KeyValueStore.h"
#include "game/progression/SaveManager.h"
#include "support/EngineFixture.h"

namespace progressiontests {

class ProgressionScene : public testsupport::EngineFixture {
protected:
    ProgressionScene() {
        engine::KeyValueStore::SetShared(&store);
        MakeSaveManager<game::SaveManager>();
    }
    ~ProgressionScene() override { engine::KeyValueStore::SetShared(nullptr); }

    // The manager is a plain object or a scene component, depending on how SaveManager is built.
    template <class S>
    void MakeSaveManager() {
        if constexpr (std::is_base_of_v<engine::Component, S>) {
            save = scene().CreateObject("SaveManager")->template AddComponent<S>();
        } else {
            plainSave = std::make_unique<S>();
        }
    }

    engine::KeyValueStore store = engine::KeyValueStore::InMemory();
    std::unique_ptr<game::SaveManager> plainSave;
    game::SaveManager* save = nullptr;  // the scene's, handed to the managers under test
};

}  // namespace progressiontests
