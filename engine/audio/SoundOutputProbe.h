#pragma once
// Whether this machine has anything to play sound on, asked before OpenAL opens a device: on a Linux
// machine with neither a sound server nor a sound card, opening the default device makes ALSA and
// OpenAL print a screen of errors. Knowing first, we choose OpenAL's silent null output instead.

#include <filesystem>

namespace engine {

struct SoundOutputPlaces {
    std::filesystem::path alsaCards;   // the kernel's card list (/proc/asound/cards)
    std::filesystem::path runtimeDir;  // $XDG_RUNTIME_DIR, where PulseAudio and PipeWire keep their sockets
    bool serverNamed = false;          // $PULSE_SERVER names a server elsewhere

    static SoundOutputPlaces OfThisMachine();
};

// A sound server socket, a named server or at least one ALSA card. Not on Linux: always true.
bool HasSoundOutput(const SoundOutputPlaces& places);

}  // namespace engine
