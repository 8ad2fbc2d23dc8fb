#pragma once
// A rich-text label (tags in RichText.h) drawn from the bundle's fonts, aligned in its rectangle,
// optionally best-fit, with an outline or a drop shadow for reading over busy art.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    // The words shown, in the language in use.
    const std::string& GetText() const {
        Reread();
        return text_;
    }
    // Shows `text` as it is (numbers, names, words already translated).
    void SetText(std::string text);
    // Shows the translation of the English `original`, read again when the language changes.
    void SetLocalizedText(std::string original);
    // Shows what `words` returns (built from translated parts), asked again when the language changes.
    void SetTextFrom(std::function<std::string()> words);
    // The English text a localised label was given (empty for one set as it is).
    const std::string& Original() const { return original_; }
    // The text without tags, as a player reads it.
    std::string PlainText() const {
        Reread();
        return richText_ ? StripRichText(text_) : text_;
    }
    // With rich text off, tags show as typed.
    void SetRichText(bool rich);

    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size) {
        settings_.fontSize = size;
        dirty_ = true;
    }
    bool Bold() const { return settings_.bold; }
    void SetBold(bool bold) {
        settings_.bold = bold;
        dirty_ = true;
    }
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor alignment) {
        settings_.alignment = alignment;
        dirty_ = true;
    }
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap) {
        settings_.wrap = wrap;
        dirty_ = true;
    }
    void SetLineSpacing(float spacing) {
        settings_.lineSpacing = spacing;
        dirty_ = true;
    }
    // Words too long for the box at FontSize shrink down to `limit` of it (0.6 by default; 1: never).
    void SetShrinkLimit(float limit) {
        settings_.shrinkLimit = limit;
        dirty_ = true;
    }
    // Best fit: the largest size from minSize to maxSize that fits the rectangle.
    void SetAutoSize(bool enabled, float minSize = 10.0f, float maxSize = 60.0f);
    bool AutoSize() const { return settings_.autoSize; }

    // Outline `width` canvas units wide (0: none).
    void SetOutline(float width, const Color& color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }
    void SetShadow(const glm::vec2& offset, const Color& color) {
        shadowOffset_ = offset;
        shadowColor_ = color;
    }

    // Typing effects show only the first `count` characters (line breaks not counted); -1 shows all.
    void SetVisibleCharacters(int count) { visibleCharacters_ = count; }
    int VisibleCharacters() const { return visibleCharacters_; }

    // The layout for the current rectangle (laid out again when text, settings or size change).
    const TextLayoutResult& Layout();
    // The words do not fit their rectangle as laid out now: a line runs past its width, the lines past
    // its height, or a word was cut in two (what a longer translation does to a box sized for English).
    bool Overflows() { return Layout().overflows; }
    // Width and height the text needs at its size without wrapping.
    glm::vec2 PreferredSize();
    const std::vector<TextRun>& Runs() const {
        Reread();
        return runs_;
    }

    void Populate(UiDrawContext& context) override;

private:
    UiResources* Resources() const;
    std::vector<TextRun> Parse() const;
    void Show(std::string text) const;
    // Takes the words again when the language changed since they were read.
    void Reread() const;

    // The shown words follow the language, so reading them may refresh them.
    mutable std::string text_;
    mutable std::vector<TextRun> runs_;
    std::string original_;
    std::function<std::string()> words_;
    mutable uint64_t wordsVersion_ = 0;
    TextSettings settings_;
    TextLayoutResult layout_;
    Rect layoutBox_{};
    Color layoutColor_{1.0f};
    mutable bool dirty_ = true;
    bool richText_ = true;
    int visibleCharacters_ = -1;
    float outlineWidth_ = 0.0f;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset_{0.0f};
    Color shadowColor_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
