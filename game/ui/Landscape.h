#pragma once
// The arrangement of a window wider than tall. The canvas is then 1920 units high and wider than the
// portrait layout: the level takes the middle and the interface a column at each side of it, so
// nothing but the bars at the top and the bottom lies over the board. The camera keeps the level
// inside the band these leave (GameSceneBuilder hands them to CameraManager).

namespace game::ui {

// Canvas units of each side column (of the 1920-unit height): the widest piece in one, the PLAY
// button, is 600.
inline constexpr float SideColumnWidth = 640.0f;
// However wide the window, the side columns and the level between them span at most a 16:9
// window's width: in wider ones they gather about the middle, beside the level, not at the edges.
inline constexpr float WidestGroup = 1920.0f * 16.0f / 9.0f;
// The menu's navigation bar across the bottom; in a wide window the level stays above it too.
inline constexpr float NavigationBarHeight = 230.0f;

}  // namespace game::ui
