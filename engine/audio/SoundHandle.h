#pragma once
// A reference to one playing variation. Ids are never reused, so a handle to a sound that has ended
// reads as stopped instead of reaching whatever plays next.

#include <cstdint>

namespace engine {

enum class SoundState { Stopped, Playing, Paused };

struct SoundHandle {
    uint32_t id = 0;

    bool IsValid() const { return id != 0; }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const SoundHandle&) const = default;
};

}  // namespace engine
