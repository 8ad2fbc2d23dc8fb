/*
 * Builds the window that introduces a new enemy and hands it to an EnemyHPWarning that already
 * exists. One widget table describes a shade that takes the taps, the enemy's card, two speakers
 * and their bubbles, which come from SpeechBubble with a PictureRow inside. When ui::Build makes
 * the objects, it fills the Setup through the Into references; the swipe input and audio are then
 * looked up and the Setup is moved into the warning. Window, bubbles, rows and golem start hidden,
 * and the texts start empty, for the warning to fill and show.
 */
#include "game/scenes/EnemyHPWarningBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/EnemyWarnings.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameIcon.h"
#include "game/core/SwipeInput.h"
#include "game/screens/EnemyHPWarning.h"
#include "game/screens/RockPicture.h"
#include "game/ui/Widget.h"

namespace game {
namespace {

using engine::Color;
using engine::Icon;
using engine::Rgb;

const Color kShade = Rgb(0x120C20, 0.72f);
const Color kBubble = Rgb(0xFFF7EA);
constexpr glm::vec2 BubbleSize{960.0f, 370.0f};
// Side of the square each speaker fills. Centred 410 above the screen's foot, it spans 190 to 630,
// which leaves 70 units below the bubbles, whose foot is at 700; a larger speaker uses up that
// gap.
constexpr float SpeakerSize = 440.0f;

// A row of pictures along the bubble's foot: Icon::None is the player's rock, each star a hit mark
// (collected into `marks` when given).
ui::Widget PictureRow(const std::string& name, std::initializer_list<Icon> icons,
                      std::vector<engine::Ref<engine::SceneObject>>* marks = nullptr) {
    // `marks` is written when the row is built, not here, so the vector behind it must still be
    // alive at ui::Build.
    std::vector<ui::Widget> pictures;
    // Starts half a row to the left so that the pictures, 130 apart, are centred. Seven icons run
    // from -390 to 390, five from -260 to 260. Seven is the most that fits: an eighth picture 110
    // wide would reach 455 + 55 = 510, past the bubble's half width of 480.
    float x = -(static_cast<float>(icons.size()) - 1.0f) * 65.0f;
    int i = 0;
    for (const Icon icon : icons) {
        if (icon == Icon::None) {
            pictures.push_back(
                ui::Image("Rock", glm::vec2(96.0f), Color(1.0f))
                    .At(ui::Centre, {x, 0.0f})
                    .NoRaycast()
                    .Then([](engine::SceneObject& made) { made.AddComponent<RockPicture>()->SetSprite("skin_pebble"); }));
        } else {
            // Play serves as the small arrow between the pictures, so it is drawn at 70 where the
            // others get 110.
            const float size = icon == Icon::Play ? 70.0f : 110.0f;
            ui::Widget picture = ui::Picture("Picture" + std::to_string(i), icon, size).At(ui::Centre, {x, 0.0f});
            if (icon == Icon::Play) picture.color = Rgb(0xC9A27A);
            if (icon == Icon::Shop) picture.color = engine::DefaultUiStyle().accent;
            // Only stars are collected, and only for a caller that passes a list: the goblin's row
            // yields five marks, the golem's passes none.
            if (icon == game::GameIcon::Star && marks) picture.Into(*marks);
            pictures.push_back(std::move(picture));
        }
        x += 130.0f;
        // Counts the rocks too, so the number in a name is the place in the row: after a rock at
        // 0, the first arrow is "Picture1".
        ++i;
    }
    return ui::Group(name, {800.0f, 120.0f}).At(ui::Bottom, {0.0f, 75.0f}).Hidden().With(std::move(pictures));
}

// A speech bubble over a speaker: a rounded card, a tail towards the speaker, the text and its row.
ui::Widget SpeechBubble(const std::string& name, const std::string& textName, float tailX, ui::Widget row,
                        engine::Ref<engine::Text>& text, engine::Ref<engine::SceneObject>& bubble,
                        engine::Ref<engine::SceneObject>& rowSlot) {
    // The text keeps clear of the row: of the bubble's 370 units of height, 150 are left free at
    // the foot, where the row, 120 high and centred at 75, takes 15 to 135. That leaves the text
    // 860 by 184. The three references are filled only at ui::Build and have to live until then.
    const engine::UiStyle& style = engine::DefaultUiStyle();
    return ui::Panel(name, BubbleSize)
        .At(ui::Bottom, {0.0f, 700.0f})
        .Pivot(ui::Bottom)
        .NoRaycast()
        .Hidden()
        .Into(bubble)
        .With({
            ui::Image("Tail", {70.0f, 70.0f}, kBubble)
                .At(ui::Bottom, {tailX, 0.0f})
                .NoRaycast()
                .Then([](engine::SceneObject& made) {
                    // Turned by 45 degrees, the 70-unit square stands on its corner. Its centre is
                    // on the bubble's lower edge, so about 49 units of it stick out below as a
                    // point. The callers' offsets of 240 and -240 put it nearly over the speakers,
                    // who stand 250 from the middle of the 1080-wide screen.
                    made.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
                }),
            ui::Text(textName, "", 50.0f, style.textDark)
                .Wrap()
                .Align(engine::TextAnchor::UpperLeft)
                .Stretch({50.0f, 150.0f}, {50.0f, 36.0f})
                .NoRaycast()
                .Into(text),
            std::move(row.Into(rowSlot)),
        });
}

}  // namespace

// Call it after the swipe input and the audio manager are made, since both are looked up in the
// scene and not passed in. `warning` is only configured here; it belongs to the caller's scene.
void EnemyHPWarningBuilder::Build(engine::Scene& scene, EnemyHPWarning& warning) {
    const engine::UiStyle& style = engine::DefaultUiStyle();
    engine::Canvas* canvas = engine::CreateCanvas(scene, "EnemyHPWarningCanvas", CanvasSortOrder);
    EnemyHPWarning::Setup s;
    s.tiers = {content::ShieldGoblinWarning(), content::RoyalGoblinWarning(), content::BruteGoblinWarning()};

    const ui::Widget table[] = {
        ui::Group("EnemyHPWarningWindow")
            .Stretch()
            .Hidden()
            .Into(s.window)
            .With({
                // The tap area is the whole window: a shade over the level that takes every tap.
                ui::Image("EnemyHPWarningTap", glm::vec2(0.0f), kShade).Stretch().Then([&warning, &s](engine::SceneObject& made) {
                    // The shade is listed first, so everything else is drawn over it; the card,
                    // the bubbles and the closing caption let taps through to it. Capturing `s` by
                    // reference works because this function runs inside ui::Build below, while `s`
                    // is alive. The click listener stays on after that, so it holds only a
                    // reference to the warning.
                    auto* tap = made.AddComponent<engine::Button>();
                    tap->OnClick().AddListener([ref = engine::Ref<EnemyHPWarning>(&warning)] {
                        if (EnemyHPWarning* w = ref.Get()) w->OnContinueHPWarningPress();
                    });
                    s.tap = tap;
                }),
                ui::Group("EnemyHPWarningScreen", {1080.0f, 1920.0f})
                    .At(ui::Centre, {0.0f, 0.0f})
                    .With({
                        ui::Panel("EnemyHPWarningCard", {660.0f, 540.0f})
                            .At(ui::Top, {0.0f, -290.0f})
                            .Pivot(ui::Top)
                            .NoRaycast()
                            .With({
                                ui::Ribbon("New enemy!", 520.0f, style.danger).At(ui::Top, {0.0f, 50.0f}, {520.0f, 140.0f}),
                                ui::Image("PhotoGlow", glm::vec2(320.0f), Rgb(0xFFE3B8))
                                    .Circle()
                                    .At(ui::Top, {0.0f, -265.0f})
                                    .NoRaycast(),
                                ui::Picture("EnemyHPWarningEnemyPhoto", game::GameIcon::ShieldGoblin, 340.0f)
                                    .At(ui::Top, {0.0f, -265.0f})
                                    .Into(s.enemyPhoto),
                                ui::Label("EnemyHPWarningEnemyName", "", 60.0f, style.textDark)
                                    .At(ui::Bottom, {0.0f, 60.0f}, {620.0f, 80.0f})
                                    .Into(s.enemyName),
                            }),
                        ui::Group("GoblinSpot", glm::vec2(SpeakerSize))
                            .At(ui::BottomRight, {-290.0f, 410.0f})
                            .With({
                                ui::Picture("EnemyHPWarningGoblin", game::GameIcon::Goblin, SpeakerSize)
                                    .At(ui::Centre, {0.0f, 0.0f})
                                    .Into(s.goblin),
                            }),
                        ui::Group("GolemSpot", glm::vec2(SpeakerSize))
                            .At(ui::BottomLeft, {290.0f, 410.0f})
                            .With({
                                ui::Picture("EnemyHPWarningGolem", game::GameIcon::Golem, SpeakerSize)
                                    .At(ui::Centre, {0.0f, 0.0f})
                                    .Hidden()
                                    .Into(s.golem),
                            }),
                        SpeechBubble("EnemyHPWarningGoblinSpeechBubble", "EnemyHPWarningGoblinText", 240.0f,
                                     PictureRow("EnemyHPWarningGoblinSpeechImages",
                                                {Icon::None, Icon::Play, game::GameIcon::Star, game::GameIcon::Star, game::GameIcon::Star, game::GameIcon::Star, game::GameIcon::Star},
                                                &s.hitMarks),
                                     s.goblinText, s.goblinSpeechBubble, s.goblinSpeechImages),
                        SpeechBubble("EnemyHPWarningGolemSpeechBubble", "EnemyHPWarningGolemText", -240.0f,
                                     PictureRow("EnemyHPWarningGolemSpeechImages",
                                                {game::GameIcon::Coin, Icon::Play, Icon::Shop, Icon::Play, Icon::None}),
                                     s.golemText, s.golemSpeechBubble, s.golemSpeechImages),
                        // Above the ad banner (150 high), which stays while the level shows.
                        ui::OutlinedLabel("TapToContinue", "Tap to continue", 44.0f)
                            .At(ui::Bottom, {0.0f, 215.0f}, {700.0f, 70.0f})
                            .NoRaycast(),
                    }),
            }),
    };
    // From here on the window, text and picture fields of `s` are filled, so Configure must stay
    // below this line.
    ui::Build(scene, &canvas->GetTransform(), table);
    s.swipe = scene.FindObjectOfType<SwipeInput>(true);
    s.audio = scene.FindObjectOfType<GameAudioManager>(true);
    warning.Configure(std::move(s));
}

}  // namespace game
