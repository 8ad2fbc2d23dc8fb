/*
 * Builds the level editor screen in a fixed order: the LevelCreator first, so the buttons can be
 * bound to it, then the widgets, then one Configure call that hands it everything made. While the
 * widget table is built, its Into steps write references to the made objects into a local
 * LevelCreator::Setup. The three number fields are added by hand afterwards, because they need the
 * row that the table makes. Register creates one LevelTrial and gives it to both the editor and
 * the trial scene, so a drawn grid outlives the switch between them.
 */
#include "game/scenes/LevelEditorSceneBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/i18n/Translations.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/audio/GameAudioManager.h"
#include "game/editor/LevelCreator.h"
#include "game/scenes/LevelTrialSceneBuilder.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;

// Returns a factory rather than a toggle: each call makes one more box in the scene it is given.
// The box has no parent yet, so whoever calls the factory attaches and moves it. It is anchored
// top left, like RefToggle in the panel, so positions measured from that model also hold for the
// copies.
engine::Template ToggleTemplate() {
    return [](engine::Scene& scene) {
        engine::Toggle* toggle = engine::CreateToggle(scene, "toggle", nullptr, LevelEditorSceneBuilder::ToggleSize);
        toggle->GetComponent<engine::RectTransform>()->SetFixed(ui::TopLeft, glm::vec2(LevelEditorSceneBuilder::ToggleSize));
        return &toggle->GetSceneObject();
    };
}

// A number field with its caption just above it (hidden with it), told to `onChange` on every keystroke.
// The field takes a digit or two more than any number it accepts, so a number too large shows as too
// large instead of losing its last digit without a word.
engine::InputField* NumberField(engine::Scene& scene, engine::Transform* parent, const char* name, const char* caption,
                                const char* placeholder, const glm::vec2& position, int digits, LevelCreator* creator,
                                void (LevelCreator::*onChange)()) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    engine::InputField* field =
        engine::CreateInputField(scene, name, parent, {300.0f, 110.0f}, placeholder, engine::ContentType::IntegerNumber);
    // The row field takes 4 characters for a largest value of 30. Typing 300 therefore stays 300
    // and can be refused, where a limit of 2 would leave 30, a valid number that was not meant.
    field->SetCharacterLimit(digits);
    field->GetComponent<engine::RectTransform>()->SetFixed(ui::Top, {300.0f, 110.0f}, position);
    // The typed text is ignored: the handler takes no argument, so the creator has to read the
    // field through the reference it gets in Configure. The weak reference is checked on each
    // keystroke, which makes the listener do nothing once the creator is gone.
    field->OnValueChanged().AddListener([ref = engine::Ref<LevelCreator>(creator), onChange](const std::string&) {
        if (LevelCreator* c = ref.Get()) (c->*onChange)();
    });
    // The caption's object is named after its field, so RowInput gets RowInputCaption. It takes no
    // raycasts, so it never catches a click.
    const ui::Widget label[] = {
        ui::Label(std::string(name) + "Caption", caption, 38.0f, style.textDark).AutoSize(26.0f, 38.0f).NoRaycast()
            .At(ui::Top, {0.0f, 40.0f}, {320.0f, 56.0f}),
    };
    ui::Build(scene, &field->GetTransform(), label);
    return field;
}

}  // namespace

void LevelEditorSceneBuilder::Build(engine::Scene& scene, const std::filesystem::path& levelsFolder,
                                    std::shared_ptr<LevelTrial> trial) {
    // Named so that the scope lasts until Build returns; an unnamed temporary would end on this
    // very line.
    const engine::Scene::BuildScope build(scene);
    const engine::UiStyle& style = engine::DefaultUiStyle();
    // Back from a try: the game saves into the player's own store again.
    if (trial) trial->End();
    scene.CreateObject("GameAudioManager")->AddComponent<GameAudioManager>();
    // An empty folder selects the store's own default instead of being passed on as a path.
    LevelFileStore levels = levelsFolder.empty() ? LevelFileStore() : LevelFileStore(BundleAccess::PlainPath, levelsFolder);
    // Made before the widgets because their click handlers and the number fields take this
    // pointer. It has no screen parts until Configure at the end.
    auto* creator = scene.CreateObject("LevelCreator")->AddComponent<LevelCreator>(std::move(levels));
    // The Into steps below keep references to this object's fields, so it has to stay in place
    // until ui::Build has run.
    LevelCreator::Setup s;
    s.toggleTemplate = ToggleTemplate();
    // A pitch of 70.4 units. At that pitch 13 boxes span 12 * 70.4 + 64 = 908.8 and fit the 960 of
    // GridArea, while 14 would need 979.2.
    s.toggleSpacing = ToggleSize * 1.1f;
    s.gridArea = GridArea;
    s.trial = trial;
    // The engine is looked up when the handler runs, not captured here, and with no current engine
    // nothing happens. The scene is asked for by name, which works because Register adds the trial
    // scene next to the editor.
    s.openTrial = [] {
        if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene(LevelTrialSceneBuilder::SceneName);
    };
    // The menu scene is not registered in this class, so it has to be registered elsewhere under
    // MenuSceneName for the way out to lead anywhere.
    const auto leave = [] {
        if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene(MenuSceneName);
    };

    engine::Canvas* canvas = engine::CreateCanvas(scene, "LevelEditorCanvas");
    // Stays null until ui::Build runs the Then step of the Fields group; it must not be used
    // before that.
    engine::RectTransform* fields = nullptr;
    // Generate and the hidden Save, Play and Reset share this height, and Generate covers the
    // place of Play, so the two are not meant to show together. The grid panel hangs 90 lower: its
    // top is at -675 and its foot at -1635 of the 1920 high screen, which leaves the bottom for
    // the check text.
    constexpr float buttonsY = -585.0f;
    const ui::Widget table[] = {
        ui::Image("Background", glm::vec2(0.0f), style.accentSoft).Stretch(),
        ui::Group("LevelEditorScreen", {1080.0f, 1920.0f})
            .At(ui::Centre, {0.0f, 0.0f})
            .Into(s.formColumn)
            .With({
                ui::Label("Title", "Level editor", style.titleSize, style.textDark).At(ui::Top, {0.0f, -90.0f}, {640.0f, 100.0f}),
                ui::Text("Hint", "Tick the boxes that are walls. The rock starts on the lowest floor cell of the left column.",
                         34.0f, Rgb(0x8A7563))
                    .Wrap()
                    .At(ui::Top, {0.0f, -190.0f}, {960.0f, 90.0f}),
                ui::Group("Fields", {1080.0f, 260.0f})
                    .At(ui::Top, {0.0f, -240.0f})
                    .Pivot(ui::Top)
                    .Then([&fields](engine::SceneObject& made) { fields = made.GetComponent<engine::RectTransform>(); })
                    .With({
                        ui::Label("LevelNumberText", "Level 0", 44.0f, LevelCreator::TakenNumberColor)
                            .Edge(3.0f, Rgb(0x3A2A1E, 0.6f))
                            .At(ui::Top, {340.0f, -220.0f}, {320.0f, 60.0f})
                            .Into(s.levelNumberText),
                    }),
                ui::Button("GenerateButton", "Generate", {400.0f, 130.0f}, style.primary)
                    .At(ui::Top, {0.0f, buttonsY})
                    .OnClick(creator, &LevelCreator::OnLevelGenerateButtonClick)
                    .Into(s.generateButton),
                ui::Button("SaveButton", "Save", {300.0f, 130.0f}, style.primary)
                    .At(ui::Top, {-330.0f, buttonsY})
                    .Hidden()
                    .OnClick(creator, &LevelCreator::OnSaveButtonClick)
                    .Into(s.saveButton),
                ui::Button("PlayButton", "Play", {300.0f, 130.0f}, style.secondary)
                    .At(ui::Top, {0.0f, buttonsY})
                    .Hidden()
                    .OnClick(creator, &LevelCreator::OnPlayButtonClick)
                    .Into(s.playButton),
                ui::Button("ResetButton", "Reset", {300.0f, 130.0f}, style.danger)
                    .At(ui::Top, {330.0f, buttonsY})
                    .Hidden()
                    .OnClick(creator, &LevelCreator::OnResetButtonClick)
                    .Into(s.resetButton),
                ui::Group("TogglePanel", {GridArea, GridArea})
                    .At(ui::Top, {0.0f, buttonsY - 90.0f})
                    .Pivot(ui::Top)
                    .Into(s.togglePanel)
                    .With({
                        ui::Toggle("RefToggle", ToggleSize).At(ui::TopLeft, {0.0f, 0.0f}).Pivot(ui::TopLeft).Into(s.refToggle),
                    }),
                ui::Text("CheckText", "", 38.0f, style.textDark)
                    .Wrap()
                    .At(ui::Bottom, {0.0f, 110.0f}, {980.0f, 110.0f})
                    .Into(s.checkText),
            }),
        // The way out, in the corner where a window's way back is.
        ui::RoundButton("EditorMenuButton", Icon::Home, style.accent, 110.0f).At(ui::TopLeft, {80.0f, -80.0f})
            .OnClick(leave).Cancels(engine::CancelRole::ClosesWindow),
        ui::Image("SaveWarningWindow", glm::vec2(0.0f), Rgb(0x120C20, 0.62f))
            .Stretch()
            .Hidden()
            .Into(s.saveWarningWindow)
            .With({
                ui::Panel("SaveWarningCard", {900.0f, 700.0f})
                    .At(ui::Centre, {0.0f, 0.0f})
                    .With({
                        ui::Ribbon("Not playable", 560.0f, style.danger)
                            .At(ui::Top, {0.0f, 50.0f}, {560.0f, 140.0f})
                            .Then([&s](engine::SceneObject& made) {
                                // The ribbon is looked into by child name. If it has no child
                                // called Title, the reference stays empty instead of the build
                                // failing.
                                if (engine::Transform* title = made.GetTransform().Find("Title")) {
                                    s.saveWarningTitle = engine::Ref<engine::Text>(title->GetSceneObject().GetComponent<engine::Text>());
                                }
                            }),
                        ui::Text("SaveWarningText", "", 44.0f, style.textDark)
                            .Wrap()
                            .At(ui::Top, {0.0f, -270.0f}, {780.0f, 300.0f})
                            .Into(s.saveWarningText),
                        ui::Button("KeepEditingButton", "Keep editing", {380.0f, 130.0f}, style.secondary)
                            .At(ui::Bottom, {-200.0f, 100.0f})
                            .OnClick(creator, &LevelCreator::OnKeepEditingClick),
                        ui::Button("SaveAnywayButton", "Save anyway", {380.0f, 130.0f}, style.danger)
                            .At(ui::Bottom, {200.0f, 100.0f})
                            .OnClick(creator, &LevelCreator::OnSaveAnywayClick),
                    }),
            }),
    };
    // This call makes the objects and fills both `s` and `fields`. What follows depends on it, so
    // neither the number fields nor Configure can move above it.
    ui::Build(scene, &canvas->GetTransform(), table);
    // The kit has no text field yet; the three go into the fields row by hand.
    engine::Transform* row = &fields->GetTransform();
    // The placeholders give each field's range before anything is typed.
    s.rowInput = NumberField(scene, row, "RowInput", "Rows", engine::TrMark("1 to 30"), {-340.0f, -65.0f}, 4, creator,
                             &LevelCreator::OnRowInputChange);
    s.columnInput = NumberField(scene, row, "ColumnInput", "Columns", engine::TrMark("1 to 30"), {0.0f, -65.0f}, 4, creator,
                                &LevelCreator::OnColumnInputChange);
    // Six characters for a largest value of 9999, again two to spare. The field shares its x of
    // 340 with LevelNumberText, which puts the level's label right under it.
    s.levelNumberInput = NumberField(scene, row, "LevelNumberInput", "Level number", engine::TrMark("1 to 9999"), {340.0f, -65.0f}, 6,
                                     creator, &LevelCreator::OnLevelInputChange);
    // Comes last, since the setup is moved away here: a reference stored in `s` after this line
    // would never reach the creator.
    creator->Configure(std::move(s));
}

// Both scenes must get the same LevelTrial; with one each, the editor would not find the grid it
// sent off to be tried.
void LevelEditorSceneBuilder::Register(engine::SceneManager& scenes, std::filesystem::path levelsFolder, GameSceneConfig trialConfig) {
    auto trial = std::make_shared<LevelTrial>(LevelTrial::DefaultFolder());
    // The builder keeps its own copies of the folder and the shared pointer because it can run
    // many times, once per load of the scene, long after Register has returned.
    scenes.Register(SceneName, [levelsFolder, trial](engine::Scene& scene) { Build(scene, levelsFolder, trial); });
    LevelTrialSceneBuilder::Register(scenes, std::move(trialConfig), trial);
}

}  // namespace game
