#pragma once
// A rich-text label (tags in RichText.h) drawn from the bundle's fonts, aligned in its rectangle,
// optionally best-fit, with an outline or a drop shadow for reading over busy art.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The text without tags, as a player reads it.
    std::string PlainText() const { return richText_ ? StripRichText(text_) : text_; }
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
    // Width and height the text needs at its size without wrapping.
    glm::vec2 PreferredSize();
    const std::vector<TextRun>& Runs() const { return runs_; }

    void Populate(UiDrawContext& context) override;

private:
    UiResources* Resources() const;
    std::vector<TextRun> Parse() const;

    std::string text_;
    std::vector<TextRun> runs_;
    TextSettings settings_;
    TextLayoutResult layout_;
    Rect layoutBox_{};
    Color layoutColor_{1.0f};
    bool dirty_ = true;
    bool richText_ = true;
    int visibleCharacters_ = -1;
    float outlineWidth_ = 0.0f;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec2 shadowOffset_{0.0f};
    Color shadowColor_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
