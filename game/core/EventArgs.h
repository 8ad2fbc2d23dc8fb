#pragma once
// The payload of a bus event: keys with a tagged value each. A listener reads a key with the kind
// the publisher wrote; a missing key or another kind is the publisher's fault and throws, which ends
// that publication's dispatch. The few keys an event carries live in the payload itself (keys are
// short names, kept inline by the string), so publishing during play allocates nothing.

#include <cstdint>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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
    static constexpr size_t MaxKeys = 8;

    EventArgs& Set(std::string_view key, EventValue value) {
        if (Entry* entry = Find(key)) {
            entry->value = value;
            return *this;
        }
        if (count_ == MaxKeys) throw EventArgsError("event payload holds more than 8 keys; \"" + std::string(key) + "\" is one too many");
        entries_[count_++] = {std::string(key), value};
        return *this;
    }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    int32_t GetInt(std::string_view key) const { return Get<int32_t>(key, "int"); }
    float GetFloat(std::string_view key) const { return Get<float>(key, "float"); }
    bool GetBool(std::string_view key) const { return Get<bool>(key, "bool"); }
    Direction GetDirection(std::string_view key) const { return Get<Direction>(key, "Direction"); }
    glm::vec3 GetVector(std::string_view key) const { return Get<glm::vec3>(key, "vector"); }

private:
    struct Entry {
        std::string key;
        EventValue value;
    };
    const Entry* Find(std::string_view key) const {
        for (size_t i = 0; i < count_; ++i) {
            if (entries_[i].key == key) return &entries_[i];
        }
        return nullptr;
    }
    Entry* Find(std::string_view key) { return const_cast<Entry*>(std::as_const(*this).Find(key)); }

    template <class T>
    T Get(std::string_view key, const char* kind) const {
        const Entry* entry = Find(key);
        if (!entry) throw EventArgsError("event payload has no key \"" + std::string(key) + "\"");
        if (const T* value = std::get_if<T>(&entry->value)) return *value;
        throw EventArgsError("event payload key \"" + std::string(key) + "\" is not a " + kind);
    }

    std::array<Entry, MaxKeys> entries_{};
    size_t count_ = 0;
};

}  // namespace game
