// What the page's tests and measurements read from the running game, called from JavaScript:
// Module.ccall('page_state', 'string') is the active scene, the frame count, where the rock is, whether
// the saves are kept and what they hold, whether a notice about them waits for the menu; 'page_widget'
// is one named interface element (its rect in drawable pixels from the bottom left, a switch's value,
// its text), for a test to tap it as a player would; 'page_frame_summary' is the frame-time figures so far.

#include <string>

#include <emscripten.h>

#include "app/SessionDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiSystem.h"
#include "game/progression/SaveNotices.h"

namespace {
std::string answer;  // kept until the next call, which JavaScript has copied out by then
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* page_state() {
    nlohmann::ordered_json state;
    engine::Engine* engine = engine::Engine::Current();
    state["scene"] = engine ? engine->Scenes().ActiveScene().Name() : "";
    state["frames"] = engine::Time::FrameCount();
    state["player"] = nullptr;
    if (engine) {
        if (engine::SceneObject* rock = engine->Scenes().ActiveScene().Find("Player")) {
            const glm::vec3 p = rock->GetTransform().Position();
            state["player"] = {p.x, p.y, p.z};
        }
    }
    engine::KeyValueStore* store = engine::KeyValueStore::Shared();
    state["persistent"] = store && store->Persistent();
    state["saveNoticePending"] = game::SaveNotices::Pending();
    state["store"] = store ? app::DescribeStore(*store) : nlohmann::ordered_json::object();
    answer = state.dump();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* page_widget(const char* name) {
    engine::SceneObject* object = name ? engine::FindObject(name, true) : nullptr;
    if (!object) return "null";
    nlohmann::json widget = engine::UiSystem::DescribeElement(*object);
    widget["shown"] = object->ActiveInHierarchy();
    answer = widget.dump();
    return answer.c_str();
}

}  // extern "C"
