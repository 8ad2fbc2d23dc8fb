#pragma once
// A list of listeners a control calls when it is used (a click, a new value). A listener that throws
// is logged and the others still run, as for component hooks.

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // `owner` names the control in the log line of a failing listener.
    void Invoke(const std::string& owner, Args... args) const {
        const std::vector<Entry> snapshot = listeners_;  // listeners may add or remove listeners
        for (const Entry& e : snapshot) {
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                Log::Errorf("UI listener of '{}' failed: {}", owner, ex.what());
            } catch (...) {
                Log::Errorf("UI listener of '{}' failed", owner);
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
