/*
 * Looks for signs of a sound server or sound card in places the caller passes in, so the check can
 * run against other paths than this machine's own.
 */
#include "engine/audio/SoundOutputProbe.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine {

SoundOutputPlaces SoundOutputPlaces::OfThisMachine() {
    SoundOutputPlaces places;
    places.alsaCards = "/proc/asound/cards";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) places.runtimeDir = runtime;
    const char* server = std::getenv("PULSE_SERVER");
    // A variable that is set but empty counts as not naming a server.
    places.serverNamed = server && *server;
    return places;
}

bool HasSoundOutput(const SoundOutputPlaces& places) {
#ifdef __linux__
    if (places.serverNamed) return true;
    std::error_code ec;
    if (!places.runtimeDir.empty()) {
        for (const char* socket : {"pulse/native", "pipewire-0"}) {
            if (std::filesystem::exists(places.runtimeDir / socket, ec)) return true;
        }
    }
    // Each card's first line starts with its number: " 0 [PCH            ]: HDA-Intel - ...".
    std::ifstream cards(places.alsaCards);
    std::string line;
    while (std::getline(cards, line)) {
        const size_t first = line.find_first_not_of(' ');
        // With no card the kernel's list holds a line of text without a leading number, and a list
        // that cannot be opened gives no lines; both end in false.
        if (first != std::string::npos && line[first] >= '0' && line[first] <= '9') return true;
    }
    return false;
#else
    (void)places;
    return true;
#endif
}

}  // namespace engine
