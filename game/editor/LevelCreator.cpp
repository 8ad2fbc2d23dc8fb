/*
 * Runs the screen where a level is drawn as a grid of toggles, checked, tried out and saved as a
 * text file. The typed fields give size and number; generating makes the toggles row by row, and
 * the later steps rely on that order to match a toggle to its cell. Each tick reruns a layout
 * check and, if that passes, a bounded solve; the stored result decides whether saving asks first.
 * A filled _toggles list means a grid is up: it blocks a second generation, and playing and saving
 * require it. Reset empties the list and brings the size fields back.
 */
#include "game/editor/LevelCreator.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "engine/i18n/Translations.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelSolver.h"
#include "game/levels/LevelVerifier.h"

namespace game {
namespace {

// Accepts null, so optional widgets need no test at each call. It switches the whole scene object,
// not just the component.
void Show(const engine::Component* component, bool shown) {
    if (component) component->GetSceneObject().SetActive(shown);
}

// A drawn level's solver budget: enough to prove the fewest swipes of the game's own levels while a
// click stays a click; past it the plan found is shown as a count that may not be the fewest.
constexpr int64_t LiveSolveStates = 60'000;

}  // namespace

void LevelCreator::Start() {
    // The model box only marks where the grid starts: a box before Generate would be a box that does nothing.
    Show(_setup->refToggle.Get(), false);
    Show(_setup->resetButton.Get(), false);
    Show(_setup->saveButton.Get(), false);
    Show(_setup->playButton.Get(), false);
    if (engine::SceneObject* warning = _setup->saveWarningWindow.Get()) warning->SetActive(false);
    // The fields may hold text already, so each handler runs once to bring the numbers, the
    // buttons and the label into line with it.
    OnRowInputChange();
    OnColumnInputChange();
    OnLevelInputChange();
    // Comes last because restoring a draft generates a grid and shows the buttons that were hidden
    // above.
    if (_setup->trial && _setup->trial->Kept()) RestoreDraft(*_setup->trial->Kept());
}

void LevelCreator::RestoreDraft(const LevelTrial::Draft& draft) {
    const auto fill = [](const engine::Ref<engine::InputField>& field, const std::string& text) {
        if (engine::InputField* input = field.Get()) input->SetText(text);
    };
    fill(_setup->rowInput, std::to_string(draft.rows));
    fill(_setup->columnInput, std::to_string(draft.columns));
    fill(_setup->levelNumberInput, draft.levelNumber);
    // Generate reads _levelRows and _levelColumns, not the fields, so the handlers must run before
    // it.
    OnRowInputChange();
    OnColumnInputChange();
    OnLevelInputChange();
    OnLevelGenerateButtonClick();
    // Boxes are set without notifying, so the check runs once after the loop; a 30 by 30 draft
    // could otherwise set off up to 900 checks. If the draft holds fewer walls than there are
    // boxes, the rest stay as generated.
    for (size_t i = 0; i < _toggles.size() && i < draft.walls.size(); ++i) {
        if (engine::Toggle* toggle = _toggles[i].Get()) toggle->SetIsOnWithoutNotify(draft.walls[i]);
    }
    OnToggleChanged();
}

// --- Inputs ----------------------------------------------------------------------------------------

int LevelCreator::ParseField(const engine::Ref<engine::InputField>& field) {
    const engine::InputField* input = field.Get();
    if (!input) return 0;
    const std::string& text = input->GetText();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so the end test makes "12a" count as
    // 0 and not 12. A number too large for int sets the error and gives 0 as well, as does a
    // leading space or plus sign. "-5" does parse, and the callers' range tests turn it away.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

void LevelCreator::OnRowInputChange() {
    _levelRows = ParseField(_setup->rowInput);
    RefreshGenerateButton();
}

void LevelCreator::OnColumnInputChange() {
    _levelColumns = ParseField(_setup->columnInput);
    RefreshGenerateButton();
}

void LevelCreator::RefreshGenerateButton() {
    const auto fits = [](int side) { return side >= 1 && side <= MaxSide; };
    const bool sized = fits(_levelRows) && fits(_levelColumns);
    if (engine::Button* generate = _setup->generateButton.Get()) generate->SetInteractable(sized);
    // A greyed-out Generate says why, once something is typed that it cannot draw.
    engine::Text* line = _setup->checkText.Get();
    // While a grid is up this line belongs to the drawn level's check, so the size hint must not
    // overwrite it.
    if (!line || !_toggles.empty()) return;
    const auto typed = [](const engine::Ref<engine::InputField>& field) { return field && !field->GetText().empty(); };
    // An empty field parses to 0 and does not fit, yet it is no mistake so far. Typing 31 for the
    // rows brings the message, while an empty columns field only greys the button.
    const bool refused = (typed(_setup->rowInput) && !fits(_levelRows)) || (typed(_setup->columnInput) && !fits(_levelColumns));
    if (refused) {
        line->SetTextFrom([] {
            return engine::TrFormat("<color=#D23A32><b>Cannot generate</b></color>: rows and columns each go from 1 to {}", MaxSide);
        });
    } else {
        line->SetText("");
    }
}

bool LevelCreator::NumberIsFree(int levelNumber) {
    if (levelNumber < 1 || levelNumber > MaxLevelNumber) return false;
    // Any file under the name counts, a broken one too: it is someone's work.
    std::error_code ignored;
    // The error_code form answers false instead of throwing when the file system cannot be asked.
    // Save does not depend on that answer alone, since it creates the file exclusively.
    return !_levels.LevelExists(levelNumber) && !std::filesystem::exists(_levels.GetLevelPath(levelNumber), ignored);
}

void LevelCreator::OnLevelInputChange() {
    _levelNumber = ParseField(_setup->levelNumberInput);
    // False for 0 and for numbers past the limit as well as for taken ones, so all three show in
    // the taken colour and grey the Save button.
    _canSave = NumberIsFree(_levelNumber);
    if (engine::Text* label = _setup->levelNumberText.Get()) {
        if (_levelNumber > MaxLevelNumber) {
            label->SetTextFrom([] { return engine::TrFormat("At most {}", MaxLevelNumber); });
        } else {
            // The lambda holds its own copy of the number, so the text it gives does not change
            // with later typing.
            label->SetTextFrom([number = _levelNumber] { return engine::TrFormat("Level {}", number); });
        }
        label->SetColor(_canSave ? FreeNumberColor : TakenNumberColor);
    }
    if (engine::Button* save = _setup->saveButton.Get()) save->SetInteractable(_canSave);
}

// --- Grid ------------------------------------------------------------------------------------------

void LevelCreator::OnLevelGenerateButtonClick() {
    engine::Toggle* model = _setup->refToggle.Get();
    engine::SceneObject* panel = _setup->togglePanel.Get();
    if (!model || !panel || !_setup->toggleTemplate || !_toggles.empty()) return;
    // Tested here again because RestoreDraft calls this method directly, where the greyed button
    // cannot stop a bad size.
    if (_levelRows < 1 || _levelRows > MaxSide || _levelColumns < 1 || _levelColumns > MaxSide) return;
    Show(_setup->generateButton.Get(), false);
    Show(_setup->rowInput.Get(), false);
    Show(_setup->columnInput.Get(), false);
    Show(_setup->saveButton.Get(), true);
    Show(_setup->resetButton.Get(), true);
    Show(_setup->playButton.Get(), true);

    // Toggle i.j is meant to sit at index i * columns + j, the index that FitGrid, DrawnBlocks and
    // TogglesToLevel use. In a grid of 3 rows and 4 columns, toggle 2.1 is entry 9. Changing the
    // loop order here means changing it in those methods too.
    for (int i = 0; i < _levelRows; ++i) {
        for (int j = 0; j < _levelColumns; ++j) {
            engine::SceneObject* copy = GetScene().Instantiate(_setup->toggleTemplate, &panel->GetTransform());
            engine::Toggle* toggle = copy ? copy->GetComponent<engine::Toggle>() : nullptr;
            if (!toggle) continue;
            copy->SetName(fmt::format("toggle {}.{}", i, j));
            toggle->OnValueChanged().AddListener([this](bool) { OnToggleChanged(); });
            _toggles.emplace_back(toggle);
        }
    }
    FitGrid();
    // The model is hidden, not destroyed: FitGrid goes on reading its position and size at each
    // later resize.
    Show(model, false);
    // An untouched grid is checked too, so the line has a verdict before the first tick.
    OnToggleChanged();
}

void LevelCreator::Update() {
    engine::SceneObject* panel = _setup->togglePanel.Get();
    if (_toggles.empty() || !panel) return;
    const engine::Canvas* canvas = panel->GetComponentInParent<engine::Canvas>();
    // FitGrid records the size it worked with, so a steady window costs one comparison a frame and
    // a changed one is fitted once.
    if (canvas && canvas->Size() != _fittedCanvas) FitGrid();
}

// Works in two stages: it places the panel and the form, side by side or where they were built,
// then derives step and scale from the resulting area and places each box. Positions start from
// the recorded homes and the model, not from the last result, so repeated calls do not add up.
void LevelCreator::FitGrid() {
    engine::Toggle* model = _setup->refToggle.Get();
    engine::SceneObject* panelObject = _setup->togglePanel.Get();
    engine::RectTransform* panel = panelObject ? panelObject->GetComponent<engine::RectTransform>() : nullptr;
    if (!model || !panel) return;
    engine::RectTransform* form = _setup->formColumn.Get();
    // A zero size means nothing is recorded yet. The homes have to be read before the first move
    // below, or a shifted position would be taken for the built one.
    if (_panelHomeSize == glm::vec2(0.0f)) {
        _panelHome = panel->AnchoredPosition();
        _panelHomeSize = panel->SizeDelta();
        if (form) _formHome = form->AnchoredPosition();
    }
    float area = _setup->gridArea;
    const engine::Canvas* canvas = panelObject->GetComponentInParent<engine::Canvas>();
    _fittedCanvas = canvas ? canvas->Size() : glm::vec2(0.0f);
    // A wide screen leaves a tall grid beside the form far larger boxes than the square under it.
    const float formWidth = form ? form->SizeDelta().x : 0.0f;
    // On a canvas of 1920 by 1080 with a form 500 wide, the smaller of 1080 and 1360, less 120 for
    // the margins, leaves 960. The grid goes beside the form only if that beats the configured
    // area.
    const float beside = std::min(_fittedCanvas.y, _fittedCanvas.x - formWidth - GridMargin) - 2.0f * GridMargin;
    if (form && area > 0.0f && beside > area) {
        area = beside;
        // With those numbers the shift is (960 + 60) / 2 = 510 and the panel's x below is 250 + 60
        // + 480 = 790. Form and grid then span -760 to 760 around the form's home.
        const float shift = (area + GridMargin) * 0.5f;  // the pair of them centred across the screen
        form->SetAnchoredPosition(_formHome - glm::vec2(shift, 0.0f));
        // The panel hangs from the form's top edge; beside it, the grid stands centred in the height.
        panel->SetSizeDelta({area, area});
        // For a form 700 high and a grid of 960 the y is 130: the grid rises 130 above the form's
        // top and reaches 130 below its bottom.
        panel->SetAnchoredPosition({formWidth * 0.5f + GridMargin + area * 0.5f,
                                    -(form->SizeDelta().y - area) * 0.5f});
    } else {
        // Also reached when a window narrows with a grid up, so the earlier shift and size have to
        // be undone here.
        if (form) form->SetAnchoredPosition(_formHome);
        panel->SetSizeDelta(_panelHomeSize);
        panel->SetAnchoredPosition(_panelHome);
    }

    float step = _setup->toggleSpacing;
    float scale = 1.0f;
    const glm::vec2 corner = model->GetComponent<engine::RectTransform>()->AnchoredPosition();
    // This start holds only without a grid area: the first box then sits one step right of and one
    // step below the model's corner.
    glm::vec2 start = corner + glm::vec2(step, -step);
    if (area > 0.0f) {
        // The longer side decides, so the grid fits both ways. With a step of 35 and an area of
        // 600, 30 cells get 600 / 31, about 19.4, and boxes at 0.55 of their size; 3 cells would
        // get 150 and are held at 35 * 2.5 = 87.5.
        const float fitted =
            std::min(step * MostToggleScale, area / static_cast<float>(std::max(_levelRows, _levelColumns) + 1));
        scale = fitted / step;
        step = fitted;
        // Centred in the area both ways: the last box ends a box's width past its step, not a whole step.
        const float box = model->GetComponent<engine::RectTransform>()->SizeDelta().x * scale;
        // In that grid of 3, a model box 30 wide grows to 75, the row takes 2 * 87.5 + 75 = 250,
        // and the first box starts (600 - 250) / 2 = 175 in. The y part is negative because rows
        // run downwards.
        start = corner + glm::vec2((area - step * static_cast<float>(_levelColumns - 1) - box) * 0.5f,
                                   -(area - step * static_cast<float>(_levelRows - 1) - box) * 0.5f);
    }
    size_t index = 0;
    for (int i = 0; i < _levelRows; ++i) {
        for (int j = 0; j < _levelColumns && index < _toggles.size(); ++j, ++index) {
            engine::Toggle* toggle = _toggles[index].Get();
            // A toggle that is gone leaves its place open: j and index still advance, so the
            // others keep their cells.
            if (!toggle) continue;
            if (auto* rect = toggle->GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition(start + glm::vec2(step * static_cast<float>(j), -step * static_cast<float>(i)));
            }
            toggle->GetTransform().SetLocalScale({scale, scale, 1.0f});
        }
    }
}

void LevelCreator::OnResetButtonClick() {
    for (const engine::Ref<engine::Toggle>& toggle : _toggles) {
        if (engine::Toggle* t = toggle.Get()) engine::Destroy(&t->GetSceneObject());
    }
    // Must come before RefreshGenerateButton below, which leaves the text line alone while the
    // list holds anything.
    _toggles.clear();
    _lastCheck.reset();
    if (engine::Text* check = _setup->checkText.Get()) check->SetText("");
    Show(_setup->generateButton.Get(), true);
    Show(_setup->rowInput.Get(), true);
    Show(_setup->columnInput.Get(), true);
    Show(_setup->saveButton.Get(), false);
    Show(_setup->resetButton.Get(), false);
    Show(_setup->playButton.Get(), false);
    if (engine::SceneObject* warning = _setup->saveWarningWindow.Get()) warning->SetActive(false);
    // The form goes back to the middle for the size fields.
    if (engine::RectTransform* form = _setup->formColumn.Get(); form && _panelHomeSize != glm::vec2(0.0f)) {
        form->SetAnchoredPosition(_formHome);
    }
    RefreshGenerateButton();
}

BlockMatrix LevelCreator::DrawnBlocks() const {
    BlockMatrix blocks(_levelRows, _levelColumns);
    for (int i = 0; i < _levelRows; ++i) {
        for (int j = 0; j < _levelColumns; ++j) {
            const size_t index = static_cast<size_t>(i * _levelColumns + j);
            // A missing toggle reads as floor. TogglesToLevel makes the same choice, so the level
            // that is checked matches the one that is written.
            const bool wall = index < _toggles.size() && _toggles[index] && _toggles[index]->IsOn();
            blocks.SetState({i, j}, wall ? BlockState::Solid : BlockState::Empty);
        }
    }
    return blocks;
}

void LevelCreator::OnToggleChanged() {
    if (_toggles.empty()) return;
    // Stored before the text line is looked up, because OnSaveButtonClick needs the result even on
    // a screen without that line.
    _lastCheck = CheckDrawnLevel(DrawnBlocks());
    engine::Text* line = _setup->checkText.Get();
    if (!line) return;
    if (_lastCheck->fitToPlay) {
        const int swipes = _lastCheck->fewestSwipes;
        // Only a proven count may be called the fewest; otherwise the text just says in how many
        // swipes the level was solved.
        if (_lastCheck->provenFewest) {
            line->SetTextFrom([swipes] {
                return engine::TrFormat("<color=#2E9E3A><b>Playable</b></color>: paintable, no dead ends, fewest swipes {}", swipes);
            });
        } else {
            line->SetTextFrom([swipes] {
                return engine::TrNFormat("<color=#2E9E3A><b>Playable</b></color>: paintable, no dead ends, solved in {} swipe",
                                         "<color=#2E9E3A><b>Playable</b></color>: paintable, no dead ends, solved in {} swipes",
                                         static_cast<unsigned long>(swipes), swipes);
            });
        }
    } else if (_lastCheck->unproven) {
        // Too large to prove is no fault found: the designer may save it and try it.
        line->SetTextFrom([fault = _lastCheck->fault] { return engine::TrFormat("<color=#C47A10><b>Not proven</b></color>: {}", fault); });
    } else {
        // The fault is the level checker's own account, in English like the level tools'.
        line->SetTextFrom([fault = _lastCheck->fault] { return engine::TrFormat("<color=#D23A32><b>Not playable</b></color>: {}", fault); });
    }
}

DrawnLevelCheck LevelCreator::CheckDrawnLevel(const BlockMatrix& blocks) {
    DrawnLevelCheck check;
    const LayoutCheck layout = LevelVerifier::CheckLayout(blocks);
    check.fitToPlay = layout.ok;
    check.fault = layout.fault;
    check.unproven = layout.unproven;
    // A layout that fails is not solved at all, so its swipe count stays -1 and its proof flag
    // false.
    if (!layout.ok) return check;
    SolveOptions options;
    options.maxStates = LiveSolveStates;
    const Solution plan = LevelSolver::SolveLevel(blocks, options);
    // Solved and optimal are separate answers: a plan may paint the whole level while a shorter
    // one has not been ruled out.
    if (plan.solved) {
        check.fewestSwipes = static_cast<int>(plan.moves.size());
        check.provenFewest = plan.optimal;
    }
    return check;
}

// --- Trying it out ---------------------------------------------------------------------------------

void LevelCreator::OnPlayButtonClick() {
    if (_toggles.empty() || !_setup->trial) return;
    LevelTrial::Draft draft;
    draft.rows = _levelRows;
    draft.columns = _levelColumns;
    // The number is kept as text, so an unfinished or unreadable entry comes back just as it was
    // typed.
    if (const engine::InputField* number = _setup->levelNumberInput.Get()) draft.levelNumber = number->GetText();
    for (const engine::Ref<engine::Toggle>& toggle : _toggles) draft.walls.push_back(toggle && toggle->IsOn());
    std::string text;
    // Built by the same function that Save uses, so the parser below judges the very lines a saved
    // file would hold.
    for (const std::string& line : TogglesToLevel(draft.walls, draft.rows, draft.columns)) text += line + "\n";
    // A level that cannot be finished still plays, as a level file does; one the game cannot load, or
    // with nowhere for the rock to stand, does not.
    std::string fault = LevelFileParser::Parse(text).fault;
    const BlockMatrix blocks = DrawnBlocks();
    bool startCell = false;
    // One empty cell anywhere in column 0 is enough.
    for (int row = 0; row < _levelRows; ++row) startCell = startCell || blocks.State({row, 0}) == BlockState::Empty;
    if (fault.empty() && !startCell) fault = "the left column holds no floor cell for the rock to start on";
    // An empty string means no fault, and the first fault found is the one shown. Keep runs only
    // when both earlier tests passed; the draft is moved into it and must not be used afterwards.
    if (fault.empty()) fault = _setup->trial->Keep(std::move(draft));
    if (!fault.empty()) {
        if (engine::Text* line = _setup->checkText.Get()) {
            line->SetTextFrom([fault] { return engine::TrFormat("<color=#D23A32><b>Cannot play</b></color>: {}", fault); });
        }
        return;
    }
    if (_setup->openTrial) _setup->openTrial();
}

// --- Saving ----------------------------------------------------------------------------------------

void LevelCreator::OnSaveButtonClick() {
    if (!_canSave || _toggles.empty()) return;
    if (!_lastCheck) OnToggleChanged();
    // With no warning window in the setup there is nothing to ask with, and the level is saved
    // straight away.
    if (_lastCheck && !_lastCheck->fitToPlay && _setup->saveWarningWindow) {
        const bool unproven = _lastCheck->unproven;
        if (engine::Text* text = _setup->saveWarningText.Get()) {
            text->SetTextFrom([number = _levelNumber, fault = _lastCheck->fault, unproven] {
                return unproven ? engine::TrFormat("Level {} could not be proven playable: {}.<br>Save it anyway?", number, fault)
                                : engine::TrFormat("Level {} is not playable: {}.<br>Save it anyway?", number, fault);
            });
        }
        if (engine::Text* title = _setup->saveWarningTitle.Get()) {
            title->SetTextFrom([unproven] { return engine::Tr(unproven ? "Not proven" : "Not playable"); });
        }
        _setup->saveWarningWindow->SetActive(true);
        // Nothing is written yet: the save goes on only from OnSaveAnywayClick.
        return;
    }
    Save();
}

void LevelCreator::OnSaveAnywayClick() {
    if (engine::SceneObject* warning = _setup->saveWarningWindow.Get()) warning->SetActive(false);
    // Save tests the number and the grid again itself, so an answer given after either has changed
    // is still judged on the present state.
    Save();
}

void LevelCreator::OnKeepEditingClick() {
    if (engine::SceneObject* warning = _setup->saveWarningWindow.Get()) warning->SetActive(false);
}

void LevelCreator::Save() {
    // Checked again at the moment of writing: the number may have been taken since it was typed.
    OnLevelInputChange();
    if (_toggles.empty()) return;
    const std::filesystem::path path = _levels.GetLevelPath(_levelNumber);
    if (!_canSave) {
        const std::string fault = fmt::format("{} appeared meanwhile; it is kept, so choose another number", path.string());
        engine::Log::Errorf("Level {} was not saved: {}", _levelNumber, fault);
        ShowSaveResult(false, fault);
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // "x": the file is created here or the save fails; an existing file is never opened for writing.
    std::FILE* file = std::fopen(path.c_str(), "wx");
    if (!file) {
        const std::string fault = fmt::format("cannot create {} ({})", path.string(), std::strerror(errno));
        engine::Log::Errorf("Level {} was not saved: {}", _levelNumber, fault);
        ShowSaveResult(false, fault);
        // The file may have appeared between the test and the attempt to create it, so the label
        // and button are brought up to date.
        OnLevelInputChange();
        return;
    }
    bool written = true;
    for (const std::string& line : TogglesToLevel(_toggles, _levelRows, _levelColumns)) {
        // After the first failed write the && skips the remaining ones, and the failure stays
        // recorded.
        written = written && std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF;
    }
    // The close stands first in the expression so that it happens even after a failed write. Its
    // own result counts too, because buffered text may reach the disk only here.
    written = std::fclose(file) == 0 && written;
    // Reached only for a file this call has created, so the removal cannot take an older level.
    if (!written) {
        // Half a level is no level: the file goes, so the number stays free.
        std::filesystem::remove(path, ignored);
        engine::Log::Errorf("Level {} was not saved: writing {} failed", _levelNumber, path.string());
        ShowSaveResult(false, "writing " + path.string() + " failed");
    } else {
        engine::Log::Info(fmt::format("Saved level {} to {}", _levelNumber, path.string()));
        ShowSaveResult(true, path.string());
    }
    // After a successful save the number has a file, so the label turns red and Save is greyed.
    // This leaves the check line alone while a grid is up, so the result just shown stays
    // readable.
    OnLevelInputChange();
}

// The designer watches the screen, not the log: a save that did not happen must say so there.
void LevelCreator::ShowSaveResult(bool saved, const std::string& detail) {
    // The result borrows the check's line, so the next tick or a reset replaces it.
    engine::Text* line = _setup->checkText.Get();
    if (!line) return;
    line->SetTextFrom([saved, number = _levelNumber, detail] {
        return saved ? engine::TrFormat("<color=#2E9E3A><b>Saved</b></color> level {} to {}", number, detail)
                     : engine::TrFormat("<color=#D23A32><b>Not saved</b></color>: level {}: {}", number, detail);
    });
}

std::vector<std::string> LevelCreator::TogglesToLevel(const std::vector<engine::Ref<engine::Toggle>>& toggles, int rows,
                                                      int columns) {
    std::vector<bool> ticked;
    ticked.reserve(toggles.size());
    // A toggle that is gone counts as unticked, which keeps the later flags at their own cells.
    for (const engine::Ref<engine::Toggle>& t : toggles) ticked.push_back(t && t->IsOn());
    return TogglesToLevel(ticked, rows, columns);
}

std::vector<std::string> LevelCreator::TogglesToLevel(const std::vector<bool>& ticked, int rows, int columns) {
    std::vector<std::string> lines;
    for (int i = 0; i < rows; ++i) {
        std::string line;
        for (int j = 0; j < columns; ++j) {
            const size_t index = static_cast<size_t>(i) * static_cast<size_t>(columns) + static_cast<size_t>(j);
            // The whole && expression is the condition, so an index past the end gives floor and
            // each line keeps its full width. Three boxes with only the first ticked give "011".
            line += index < ticked.size() && ticked[index] ? '0' : '1';
        }
        // Logged before the move below, after which the string's contents can no longer be relied
        // on.
        engine::Log::Info(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace game
