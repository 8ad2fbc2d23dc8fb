#pragma once
// The contents of the menu's level selector window: the scrolling grid of level buttons with its
// LevelSelectorScroll, and the button that plays the next level straight away.

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

class GameAudioManager;
class LevelLoader;
class LevelSelectorScroll;
class MainMenuHUDManager;
class SaveManager;

class LevelSelectorBuilder {
public:
    static constexpr float CellWidth = 380.0f;
    static constexpr float CellHeight = 300.0f;
    // The card's width in a wide window: four cells and their spacing, with the card's margins.
    static constexpr float WideCardWidth = 1760.0f;

    // The managers the grid calls.
    struct Collaborators {
        LevelLoader* loader;
        SaveManager* save;
        MainMenuHUDManager* menu;
        GameAudioManager* audio;
    };

    // Fills the card of `window` (the menu's "LevelSelector"); null when the window has no card.
    static LevelSelectorScroll* Build(engine::Scene& scene, engine::SceneObject* window, const Collaborators& with);
};

}  // namespace game
