// Rich-text tags as the game writes them, and how labels lay their lines out.

#include <map>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace uitest {
namespace {

using namespace engine;

// Builds an expected run. The defaults stand for unstyled text: no colour, not bold, and size 0
// where no size tag applies, so a case spells out only the styles its tags set.
TextRun Run(std::string text, std::optional<Color> color = std::nullopt, bool bold = false, float size = 0.0f) {
    TextRun r;
    r.text = std::move(text);
    r.color = color;
    r.bold = bold;
    r.size = size;
    return r;
}

// One row of the table: the name becomes the test's suffix, so it must be unique and made of
// letters and digits.
struct TagCase {
    const char* name;
    const char* input;
    std::vector<TextRun> runs;
};

class RichTags : public ::testing::TestWithParam<TagCase> {};

// Compares the whole list, so the number of runs, their order and each style must match, not just
// the joined text. Text whose style does not change has to come back as a single run.
TEST_P(RichTags, ParseIntoStyledRuns) { EXPECT_EQ(ParseRichText(GetParam().input), GetParam().runs); }

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGold = Rgb(0xFFC233);

// Styles nest and a closing tag returns to the enclosing one: after </b> the "!" is still red. An
// eight-digit colour ends in its alpha, so 80 gives 128/255, about 0.5. A tag that cannot be read
// stays in the text, together with its closing tag, and does not split the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTags,
    ::testing::Values(
        TagCase{"Plain", "Level 12", {Run("Level 12")}},
        TagCase{"HexColour", "You got <color=#FFC233>120</color> coins", {Run("You got "), Run("120", kGold), Run(" coins")}},
        TagCase{"NamedColourAndAlpha",
                "<color=red>a</color><color=#FF000080>b</color>",
                {Run("a", kRed), Run("b", Color(1, 0, 0, 128.0f / 255.0f))}},
        TagCase{"BoldInsideColour", "<color=red><b>Go</b>!</color>", {Run("Go", kRed, true), Run("!", kRed)}},
        TagCase{"SizeNests",
                "<size=60>Big <size=30>small</size></size>",
                {Run("Big ", std::nullopt, false, 60), Run("small", std::nullopt, false, 30)}},
        TagCase{"LineBreaks", "Unlock at<br>level 5\nnow", {Run("Unlock at\nlevel 5\nnow")}},
        TagCase{"UnknownTagStaysText", "<i>x</i>", {Run("<i>x</i>")}},
        TagCase{"BadColourStaysText", "<color=#GG0000>x</color>", {Run("<color=#GG0000>x</color>")}},
        TagCase{"UnopenedCloseStaysText", "a</b>", {Run("a</b>")}},
        TagCase{"UnclosedTagRunsToTheEnd", "<b>bold to the end", {Run("bold to the end", std::nullopt, true)}},
        TagCase{"LoneAngleBracket", "3 < 4", {Run("3 < 4")}}),
    [](const auto& p) { return std::string(p.param.name); });

// Needs the real fonts, because these tests read glyph quads and measured sizes. The box is 600 by
// 300 and quads are measured from its centre with y up, so its edges lie at x = -300 and 300 and
// its bottom at y = -150.
class TextLayoutTest : public UiFixture {
protected:
    TextLayoutTest() : UiFixture(true) {
        Canvas* canvas = CreateCanvas(scene(), "Canvas");
        box = CreateUiObject(scene(), "Box", &canvas->GetTransform(), {600.0f, 300.0f});
        label = box->GetSceneObject().AddComponent<Text>();
        label->SetFontSize(40.0f);
        // No frame runs here, so the layout pass is asked for directly.
        ui.UpdateLayout();
    }
    RectTransform* box = nullptr;
    Text* label = nullptr;
};

TEST_F(TextLayoutTest, AlignsWrapsAndFitsInsideItsRectangle) {
    label->SetText("Flatten every goblin in the dungeon before the timer runs out");
    label->SetAlignment(TextAnchor::UpperLeft);
    const TextLayoutResult& wrapped = label->Layout();
    // One line at size 40 stays below 60 by the 1.5 ratio used further down, so more than 100
    // means the text wrapped.
    EXPECT_GT(wrapped.contentSize.y, 100.0f) << "several lines";
    for (const LaidGlyph& g : wrapped.glyphs) EXPECT_LE(g.quad.x + g.quad.width, 300.0f + 8.0f) << "inside the width";
    EXPECT_NEAR(wrapped.glyphs.front().quad.x, -300.0f, 8.0f) << "starts at the left edge";

    label->SetText("Go");
    label->SetAlignment(TextAnchor::LowerRight);
    const TextLayoutResult& right = label->Layout();
    EXPECT_NEAR(right.glyphs.back().quad.x + right.glyphs.back().quad.width, 300.0f, 10.0f);
    EXPECT_LT(right.glyphs.back().quad.y, -150.0f + 10.0f);

    // Best fit grows a short text to the largest size that fits, and shrinks a long one.
    label->SetAutoSize(true, 10.0f, 200.0f);
    // "Go" must pass 100 within the 10 to 200 range. The range stays set when the text changes, so
    // the long text below is fitted by the same rule.
    EXPECT_GT(label->Layout().fontSize, 100.0f);
    label->SetText("Flatten every goblin in the dungeon before the timer runs out, and collect all the coins");
    EXPECT_LT(label->Layout().fontSize, 60.0f);
    EXPECT_TRUE(label->Layout().fits);

    // A word wider than the box shrinks to one line rather than break inside; wrapping still breaks
    // between words.
    label->SetWrap(true);
    for (const char* word : {"Interstitial", "Unbreakableword"}) {
        label->SetText(word);
        label->SetAutoSize(true, 10.0f, 140.0f);
        const TextLayoutResult& one = label->Layout();
        // Height tells the line count: one line is under 1.5 times the chosen font size, while a
        // second line would push it over.
        EXPECT_LT(one.contentSize.y, one.fontSize * 1.5f) << word << " on one line";
        EXPECT_LE(one.contentSize.x, 600.0f + 1.0f) << word;
    }
    label->SetText("Every level coin and rock");
    label->SetAutoSize(true, 10.0f, 140.0f);
    // The same size range as for the single words, yet here several lines are expected: fitting
    // must not force a text with spaces onto one line.
    EXPECT_GT(label->Layout().contentSize.y, label->Layout().fontSize * 1.5f) << "several lines, broken at spaces";
}

// A longer translation in a box sized for English shrinks until it fits; what still does not fit at the
// smallest size it may take is reported, as is a word cut in two.
TEST_F(TextLayoutTest, WordsTooLongForTheBoxShrinkOrReportTheOverflow) {
    // The box is now 240 by 50 and auto size was never switched on, so the shrinking seen here is
    // what a label does by default.
    box->SetSizeDelta({240.0f, 50.0f});
    label->SetWrap(false);
    label->SetText("Einstellungen");
    ui.UpdateLayout();
    EXPECT_LT(label->Layout().fontSize, 40.0f) << "shrunk to fit";
    EXPECT_FALSE(label->Overflows());
    label->SetText("Set");
    // The shrunk size is not kept: the set size of 40 is the starting point again for each new
    // text.
    EXPECT_EQ(label->Layout().fontSize, 40.0f) << "a text that fits keeps its size";

    // The limit is the smallest share of the set size a label may shrink to: 1 keeps it at 40, 0.6
    // lets it go down to 24.
    const struct {
        const char* text;
        bool wrap;
        float shrinkLimit;
    } overflowing[] = {
        {"Einstellungen", false, 1.0f},                       // never shrinks: past the width
        {"Einstellungen", true, 1.0f},                        // cut inside the word
        {"Zurücksetzen löscht allen Fortschritt", false, 0.6f},  // too long even at its smallest
        {"Eins zwei drei vier fünf sechs sieben acht", true, 0.6f},  // the lines run past the height
    };
    // The label is shared by the rows, so both settings are written each time. The overflow is
    // asked for with no layout pass in between, so it has to reflect the new text at once.
    for (const auto& c : overflowing) {
        label->SetWrap(c.wrap);
        label->SetShrinkLimit(c.shrinkLimit);
        label->SetText(c.text);
        EXPECT_TRUE(label->Overflows()) << c.text << (c.wrap ? " wrapped" : "");
    }
}

// Tags do not count as characters: "Hi there" is 2 + 1 + 5 = 8, with the space included.
TEST_F(TextLayoutTest, TypingShowsOnlyTheFirstCharacters) {
    label->SetText("<b>Hi</b> there");
    EXPECT_EQ(label->Layout().characterCount, 8);
    EXPECT_EQ(label->PlainText(), "Hi there");
}

TEST_F(TextLayoutTest, DumpGivesTextsFillsValuesAndInteractableFlags) {
    Image* fill = CreateImage(scene(), "TimerFill", &box->GetTransform(), {50.0f, 50.0f}, Color(1.0f));
    fill->SetFillMethod(FillMethod::Radial360);
    fill->SetFillAmount(0.25f);
    // The final false is what the dump must later show as not interactable.
    Slider* bar = CreateSlider(scene(), "XPBar", &box->GetTransform(), {300.0f, 40.0f}, Color(1.0f), false);
    bar->SetValue(0.5f);
    label->SetText("<color=red>Level</color> 3");
    const nlohmann::json dump = ui.Dump();
    std::map<std::string, nlohmann::json> byName;
    // Entries are looked up by name, so a later element with the same name would replace an
    // earlier one; the names checked below must stay unique on this screen.
    for (const auto& e : dump) byName[e.at("name").get<std::string>()] = e;
    EXPECT_EQ(byName["Box"].value("text", ""), "Level 3");
    // Each fallback differs from the expected value, so a key left out of the dump fails the check
    // instead of passing by default. 0.25 and 0.5 are exact in binary, which is why plain equality
    // works.
    EXPECT_EQ(byName["TimerFill"].value("fill", -1.0f), 0.25f);
    EXPECT_EQ(byName["XPBar"].value("value", -1.0f), 0.5f);
    EXPECT_EQ(byName["XPBar"].value("interactable", true), false);
    EXPECT_EQ(byName["XPBar"].value("path", ""), "Canvas/Box/XPBar");
}

}  // namespace
}  // namespace uitest
