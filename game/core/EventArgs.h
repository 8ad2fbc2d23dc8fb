#pragma once
// The payload of a bus event: a map from key to a tagged value. A listener reads a key with the kind
// the publisher wrote; a missing key or another kind is the publisher's fault and throws, which ends
// that publication's dispatch.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include <glm/vec3.hpp>

#include "game/core/Constants.h"

namespace game {

using EventValue = std::variant<int32_t, float, bool, Direction, glm::vec3>;

class EventArgsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EventArgs {
    std::map<std::string, EventValue, std::less<>> eventDictionary;

    EventArgs& Set(std::string_view key, EventValue value) {
        if (auto it = eventDictionary.find(key); it != eventDictionary.end()) {
            it->second = value;
        } else {
            eventDictionary.emplace(std::string(key), value);
        }
        return *this;
    }
    bool Has(std::string_view key) const { return eventDictionary.find(key) != eventDictionary.end(); }

    int32_t GetInt(std::string_view key) const { return Get<int32_t>(key, "int"); }
    float GetFloat(std::string_view key) const { return Get<float>(key, "float"); }
    bool GetBool(std::string_view key) const { return Get<bool>(key, "bool"); }
    Direction GetDirection(std::string_view key) const { return Get<Direction>(key, "Direction"); }
    glm::vec3 GetVector(std::string_view key) const { return Get<glm::vec3>(key, "vector"); }

private:
    template <class T>
    T Get(std::string_view key, const char* kind) const {
        const auto it = eventDictionary.find(key);
        if (it == eventDictionary.end()) throw EventArgsError("event payload has no key \"" + std::string(key) + "\"");
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        throw EventArgsError("event payload key \"" + std::string(key) + "\" is not a " + kind);
    }
};

}  // namespace game
