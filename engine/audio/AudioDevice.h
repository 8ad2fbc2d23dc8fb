#pragma once
// The OpenAL Soft device and context behind the sound manager. Machines without a sound card (servers,
// CI) cannot open the default device; we then fall back to the loopback device, which needs no
// hardware, and failing that to no device at all, so the game always runs, silently if it must.

#include <AL/alc.h>

#include <cstdint>
#include <span>

namespace engine {

enum class AudioDeviceKind {
    Playback,  // a real output (or whatever ALSOFT_DRIVERS chose, e.g. its null driver)
    Loopback,  // renders only when asked (tests read its samples); nothing is heard
    None,      // no OpenAL at all: the sound manager keeps its books without sources
};

enum class AudioDevicePreference {
    Auto,      // playback, else loopback, else none
    Loopback,  // loopback, else none: for tests that read the mix
    None,      // no device: for tests and tools that want no OpenAL state at all
};

class AudioDevice {
public:
    static constexpr int MixRate = 44100;

    explicit AudioDevice(AudioDevicePreference preference = AudioDevicePreference::Auto);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    AudioDeviceKind Kind() const { return kind_; }
    // True when OpenAL sources and buffers can be made (any kind but None).
    bool HasContext() const { return context_ != nullptr; }
    // Mixes interleaved stereo 16-bit frames into `out` (its size / 2 frames); loopback only, else false.
    bool Render(std::span<int16_t> out);

private:
    bool OpenPlayback();
    bool OpenLoopback();
    void Close();

    AudioDeviceKind kind_ = AudioDeviceKind::None;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace engine
