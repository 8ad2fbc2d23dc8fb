#pragma once
// The level designer's screen: type a grid size and a level number, tick the check boxes that are
// walls, save the level as a file of the game's levels folder. A number that has a file already is
// shown red and cannot be saved, so no level is ever overwritten from here. While the designer ticks,
// the screen says whether the drawn level can be painted whole without a dead end and in how few
// swipes; saving a level that fails asks first.
//
// Sections: configuration | inputs | grid | saving | the drawn level's check.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Configured.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/UiTypes.h"
#include "game/core/BlockMatrix.h"
#include "game/editor/LevelTrial.h"
#include "game/levels/LevelFileStore.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// What the check of a drawn level found.
struct DrawnLevelCheck {
    bool fitToPlay = false;  // paintable whole, free of dead ends, a start cell in column 0
    std::string fault;       // why not
    bool unproven = false;   // not shown fit only because it is too large to prove: not a fault found
    int fewestSwipes = -1;   // -1 when no plan paints it all
    bool provenFewest = false;
};

class LevelCreator : public engine::SingleInstance<LevelCreator> {
public:
    static constexpr int MaxSide = 30;  // rows and columns the screen draws
    static constexpr int MaxLevelNumber = 9999;
    static constexpr float GridMargin = 60.0f;  // canvas units kept clear around a grid beside the form
    static constexpr float ToggleSpacing = 35.0f;  // canvas units between boxes at the model's size
    // Boxes grow with the room the window gives a small grid, up to this many times the model's size.
    static constexpr float MostToggleScale = 2.5f;
    static constexpr engine::Color FreeNumberColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color TakenNumberColor{1.0f, 0.0f, 0.0f, 1.0f};

    struct Setup {
        engine::Ref<engine::InputField> rowInput;
        engine::Ref<engine::InputField> columnInput;
        engine::Ref<engine::InputField> levelNumberInput;
        engine::Ref<engine::Text> levelNumberText;  // "Level N", green when free, red when taken
        engine::Ref<engine::Toggle> refToggle;      // the model box; copies form the grid from its position
        engine::Template toggleTemplate;            // makes a box like the model (its copies)
        engine::Ref<engine::SceneObject> togglePanel;
        engine::Ref<engine::Button> generateButton;
        engine::Ref<engine::Button> resetButton;
        engine::Ref<engine::Button> saveButton;
        // Optional: Play tries the drawn level at once. The trial keeps the grid while the game plays it
        // and gives it back when the editor opens again; `openTrial` goes to the game.
        engine::Ref<engine::Button> playButton;
        std::shared_ptr<LevelTrial> trial;
        std::function<void()> openTrial;
        // Optional: the live check's line, and the "save anyway?" window shown for a level that fails.
        engine::Ref<engine::Text> checkText;
        engine::Ref<engine::SceneObject> saveWarningWindow;
        engine::Ref<engine::Text> saveWarningText;
        engine::Ref<engine::Text> saveWarningTitle;
        // Optional: the form's column (fields, buttons, the check line). On a screen wider than tall the
        // grid goes beside it, as tall as the screen, and the column moves aside to make room.
        engine::Ref<engine::RectTransform> formColumn;
        // Grid spacing in canvas units, the model box's own size; with a grid area the spacing shrinks
        // so the whole grid fits it (boxes scaled to match) and the grid is centred across it.
        float toggleSpacing = ToggleSpacing;
        float gridArea = 0.0f;
    };

    // Writes into `levels`' folder (a plain directory).
    explicit LevelCreator(LevelFileStore levels) : _levels(std::move(levels)) {}
    void Configure(Setup setup) { _setup.Give(*this, std::move(setup)); }

    // --- Inputs: an empty or unreadable field counts as 0 ---
    void OnRowInputChange();
    void OnColumnInputChange();
    // Shows "Level N", green and savable while no file holds N.
    void OnLevelInputChange();

    // --- Grid ---
    void OnLevelGenerateButtonClick();
    void OnResetButtonClick();
    // A box ticked or cleared: the check runs again.
    void OnToggleChanged();

    // --- Trying it out ---
    // Hands the drawn level to the game as a level file; one that is no level at all says why instead.
    void OnPlayButtonClick();

    // --- Saving ---
    // Saves when the number is free; a level that fails its check asks first.
    void OnSaveButtonClick();
    // The warning's two answers.
    void OnSaveAnywayClick();
    void OnKeepEditingClick();

    // Lines of the level file: "0" for a ticked box (a wall), "1" for floor; each line is logged.
    static std::vector<std::string> TogglesToLevel(const std::vector<engine::Ref<engine::Toggle>>& toggles, int rows,
                                                   int columns);
    static std::vector<std::string> TogglesToLevel(const std::vector<bool>& ticked, int rows, int columns);
    static DrawnLevelCheck CheckDrawnLevel(const BlockMatrix& blocks);

    // --- State, for tests and the screen ---
    int LevelRows() const { return _levelRows; }
    int LevelColumns() const { return _levelColumns; }
    int LevelNumber() const { return _levelNumber; }
    bool CanSave() const { return _canSave; }
    const std::vector<engine::Ref<engine::Toggle>>& Toggles() const { return _toggles; }
    const std::optional<DrawnLevelCheck>& LastCheck() const { return _lastCheck; }
    const LevelFileStore& Levels() const { return _levels; }

protected:
    void Start() override;
    // A window turned or resized while a grid is up: the grid is fitted to it again.
    void Update() override;

private:
    // Places the grid's area for the canvas size and lays the boxes out in it.
    void FitGrid();
    static int ParseField(const engine::Ref<engine::InputField>& field);
    bool NumberIsFree(int levelNumber);
    BlockMatrix DrawnBlocks() const;
    void RefreshGenerateButton();
    // Puts back the grid a trial kept: the fields as typed, the boxes as ticked.
    void RestoreDraft(const LevelTrial::Draft& draft);
    void Save();
    void ShowSaveResult(bool saved, const std::string& detail);

    engine::Configured<Setup> _setup;
    LevelFileStore _levels;
    int _levelRows = 0;
    int _levelColumns = 0;
    int _levelNumber = 0;
    bool _canSave = false;
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    std::optional<DrawnLevelCheck> _lastCheck;
    glm::vec2 _fittedCanvas{0.0f};  // the canvas size the grid was last fitted to
    // Where the form column and the grid area were built, for a tall screen.
    glm::vec2 _formHome{0.0f};
    glm::vec2 _panelHome{0.0f};
    glm::vec2 _panelHomeSize{0.0f};
};

}  // namespace game
