/*
 * Checks how text with markup tags is typed out one visible character at a time. Prefix and length
 * are tested first as plain functions, then a text tween is run on a label that records what it is
 * given.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/RichText.h"
#include "engine/tween/Tweens.h"
#include "support/TweenFixture.h"

using engine::RichText;

TEST(RichText, TypingRevealsCharactersAndNeverCutsATag) {
    struct Case {
        const char* text;
        int count;
        const char* typed;
    };
    // Tags before the next character come along at no cost, so a count of 0 already gives the
    // opening tag, and a closing tag follows its last character at once. A count past the end
    // gives the whole text.
    const Case cases[] = {
        {"Hello", 0, ""},
        {"Hello", 3, "Hel"},
        {"<b>Hi</b> there", 0, "<b>"},
        {"<b>Hi</b> there", 1, "<b>H"},
        {"<b>Hi</b> there", 2, "<b>Hi</b>"},
        {"<b>Hi</b> there", 3, "<b>Hi</b> "},
        {"<color=#ff0000>red</color>", 3, "<color=#ff0000>red</color>"},
        {"a <size=40>big</size> word", 4, "a <size=40>bi"},
        {"1 < 2", 3, "1 <"},                 // a '<' that opens no tag is a character
        {"caf\xC3\xA9!", 4, "caf\xC3\xA9"},  // a code point is one character
        {"<i>x</i>", 9, "<i>x</i>"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::TypedPrefix(c.text, c.count), c.typed) << c.text << " @" << c.count;
}

TEST(RichText, OnlyCharactersOutsideTagsCount) {
    EXPECT_EQ(RichText::VisibleLength("<b>Hi</b> there"), 8);
    EXPECT_EQ(RichText::VisibleLength("<color=#fff></color>"), 0);
    EXPECT_EQ(RichText::VisibleLength("1 < 2"), 5);
}

namespace {
struct Label {
    std::vector<std::string> shown;
    // Keeps every write, so writing the same prefix twice would lengthen the list and fail the
    // test.
    void SetText(const std::string& text) { shown.push_back(text); }
};
class Typing : public testsupport::TweenFixture {};
}  // namespace

TEST_F(Typing, ATextTweenWritesEachNewPrefixOnceAndEndsWithTheWholeText) {
    Label label;
    bool done = false;
    engine::Tweens::Text(label, "<b>Go</b>!", 0.5f).SetEase(engine::Ease::Linear).OnComplete([&] { done = true; });
    // Thirty frames are the full 0.5 s, yet three visible characters allow only four prefixes, for
    // counts 0 to 3.
    Frames(30);
    EXPECT_TRUE(done);
    EXPECT_EQ(label.shown, (std::vector<std::string>{"<b>", "<b>G", "<b>Go</b>", "<b>Go</b>!"}));
}
