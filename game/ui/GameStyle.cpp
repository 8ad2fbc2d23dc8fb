/*
 * Fills one UiStyle with the game's colours, text sizes and corner and edge measures, then hands
 * it to the engine as its default. Code that reads engine::DefaultUiStyle() after that gets these
 * values, so the look is changed here and not at single widgets.
 */
#include "game/ui/GameStyle.h"

namespace game {

const engine::UiStyle& GameUiStyle() {
    // The lambda runs on the first call only; the static keeps the result, so the returned
    // reference stays valid for later callers.
    static const engine::UiStyle look = [] {
        engine::UiStyle style;
        using engine::Color;
        using engine::Rgb;
        style.panel = Rgb(0xFFF7EA);
        style.panelEdge = Rgb(0xE8CFA6);
        style.shadow = Color{0.10f, 0.06f, 0.16f, 0.35f};
        style.textDark = Rgb(0x4B3526);
        style.textLight = Rgb(0xFFFFFF);
        style.textOutline = Rgb(0x3A2A1E, 0.85f);
        style.primary = Rgb(0x5BC94A);    // go on, play
        style.secondary = Rgb(0x3CA2F0);  // other actions
        style.danger = Rgb(0xFF5E5B);     // close, refuse
        style.gold = Rgb(0xFFC233);
        style.accent = Rgb(0xFF9A1F);
        style.accentSoft = Rgb(0xFFE3B8);
        style.track = Rgb(0x3B2D4F, 0.28f);
        style.cornerRadius = 40.0f;
        style.buttonRadius = 34.0f;
        style.lipDepth = 12.0f;
        style.outline = 6.0f;
        style.titleSize = 64.0f;
        style.buttonTextSize = 52.0f;
        style.bodySize = 42.0f;
        return style;
    }();
    return look;
}

void InstallGameStyle() { engine::SetDefaultUiStyle(GameUiStyle()); }

}  // namespace game
