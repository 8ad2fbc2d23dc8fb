#pragma once
// One clip variation: its PCM uploaded to an OpenAL buffer (when there is a context) and its length,
// which the sound manager's clock needs even when nothing is uploaded.

#include <cstdint>
#include <string>

#include "engine/audio/WavFile.h"

namespace engine {

class SoundClip {
public:
    // Uploads to OpenAL only when `upload` is true (a context is current).
    SoundClip(std::string name, const WavData& data, bool upload);
    ~SoundClip();
    SoundClip(SoundClip&& other) noexcept;
    SoundClip& operator=(SoundClip&& other) noexcept;
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }  // seconds at pitch 1
    uint32_t Buffer() const { return buffer_; }   // 0 without a context

private:
    std::string name_;
    float duration_ = 0.0f;
    uint32_t buffer_ = 0;
};

}  // namespace engine
