#pragma once
// The game's own pictures, painted by IconAtlas at start. Coloured ones (coin, star, lock, goblin)
// and the enemies keep their colours under a white tint; the others are white so the image colour paints them.

namespace engine {

enum class Icon {
    None,
    Coin,
    Star,
    Lock,
    Home,
    Shop,
    Settings,
    Sound,
    SoundOff,
    Vibration,
    VibrationOff,
    Goblin,
    Close,
    Play,
    Check,
    ArrowDown,
    Pause,
    ShieldGoblin,
    RoyalGoblin,
    Golem,
    Wheel,
    BruteGoblin,
    Music,
    MusicOff,
    Swipe,       // an arrow in flight: moves made
    Experience,  // a bolt: experience points
};
inline constexpr int kIconCount = static_cast<int>(Icon::Experience) + 1;

const char* IconName(Icon icon);

}  // namespace engine
