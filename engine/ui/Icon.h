#pragma once
// Pictures by id. The engine paints the few its own widgets and settings need; an application adds
// its own after them (AppIcon ids, see IconRegistry.h) before the first atlas is painted. Coloured
// pictures keep their colours under a white tint; the white ones take the image colour.

namespace engine {

enum class Icon : int {
    None,
    Lock,
    Home,
    Shop,
    Settings,
    Sound,
    SoundOff,
    Vibration,
    VibrationOff,
    Close,
    Play,
    Check,
    ArrowDown,
    Pause,
    Music,
    MusicOff,
    FirstAppIcon,  // the first id an application's own pictures take
};

// The application's `n`th picture.
constexpr Icon AppIcon(int n) { return static_cast<Icon>(static_cast<int>(Icon::FirstAppIcon) + n); }

const char* IconName(Icon icon);

}  // namespace engine
