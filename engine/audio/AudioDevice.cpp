/*
 * Opens an OpenAL device and context in the constructor by trying playback, then loopback, then
 * settling for none. Each attempt either leaves both device and context set and records its kind,
 * or cleans up and returns false so that the next one starts from null handles. Close is shared by
 * the failed attempts and the destructor. Loopback goes through entry points looked up at run
 * time, and Render uses the same table to pull mixed samples.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>

#include "engine/audio/SoundOutputProbe.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The loopback entry points are an extension: fetched at run time, never linked by name.
struct LoopbackApi {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT isFormatSupported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;

    // The lookup runs once, on first use, and its result is kept for the process. Without the
    // extension the pointers stay null, which Usable reports, so callers check that before using
    // any of them.
    static const LoopbackApi& Get() {
        static const LoopbackApi api = [] {
            LoopbackApi a;
            if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") == ALC_TRUE) {
                a.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
                a.isFormatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
                    alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
                a.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            }
            return a;
        }();
        return api;
    }
    bool Usable() const { return open && isFormatSupported && render; }
};

const char* KindName(AudioDeviceKind kind) {
    switch (kind) {
        case AudioDeviceKind::Playback: return "playback";
        case AudioDeviceKind::Loopback: return "loopback (silent)";
        case AudioDeviceKind::None: return "none (silent)";
    }
    return "?";
}

}  // namespace

AudioDevice::AudioDevice(AudioDevicePreference preference) {
    // OpenAL reads its driver list when it first starts, so the choice is made before any OpenAL call;
    // a driver list the user set is theirs.
    if (preference == AudioDevicePreference::Auto && !std::getenv("ALSOFT_DRIVERS") &&
        !HasSoundOutput(SoundOutputPlaces::OfThisMachine())) {
        setenv("ALSOFT_DRIVERS", "null", 0);
        Log::Info("audio: no sound card or sound server; playing to the silent null output");
    }
    // Short-circuiting sets the order: Auto tries playback and goes on to loopback only if that
    // fails, Loopback skips the first half, and None calls neither.
    const bool opened = (preference == AudioDevicePreference::Auto && OpenPlayback()) ||
                        (preference != AudioDevicePreference::None && OpenLoopback());
    if (!opened) kind_ = AudioDeviceKind::None;
    Log::Infof("audio: device {}", KindName(kind_));
}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::OpenPlayback() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        Log::Info("audio: no default output device");
        return false;
    }
    context_ = alcCreateContext(device_, nullptr);
    // The device is already open here, so a failure must go through Close, or OpenLoopback would
    // overwrite the handle and leak it.
    if (!context_ || alcMakeContextCurrent(context_) != ALC_TRUE) {
        Log::Warning("audio: cannot create a context on the output device");
        Close();
        return false;
    }
    kind_ = AudioDeviceKind::Playback;
    return true;
}

bool AudioDevice::OpenLoopback() {
    const LoopbackApi& api = LoopbackApi::Get();
    if (!api.Usable()) return false;
    device_ = api.open(nullptr);
    // Close also copes with a null device, so one branch serves both a failed open and an
    // unsupported format.
    if (!device_ || api.isFormatSupported(device_, MixRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT) != ALC_TRUE) {
        Close();
        return false;
    }
    // A loopback device has no hardware format to adopt, so the context is told channels, sample
    // type and rate; the 0 ends the list. Render relies on this stereo 16-bit layout.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, MixRate, 0};
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || alcMakeContextCurrent(context_) != ALC_TRUE) {
        Close();
        return false;
    }
    kind_ = AudioDeviceKind::Loopback;
    return true;
}

// The order matters: the context is released if current, then destroyed, and only then is its
// device closed. Nulling the handles makes a second call harmless.
void AudioDevice::Close() {
    if (context_) {
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
}

bool AudioDevice::Render(std::span<int16_t> out) {
    if (kind_ != AudioDeviceKind::Loopback || !device_) return false;
    // OpenAL counts frames, not samples: a span of 882 values asks for 441 stereo frames, 10 ms at
    // 44100 Hz.
    LoopbackApi::Get().render(device_, out.data(), static_cast<ALCsizei>(out.size() / 2));
    return true;
}

}  // namespace engine
