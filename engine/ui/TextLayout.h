#pragma once
// Lays rich-text runs out in a rectangle: word wrap, line breaks, alignment, and the best-fit size
// search. Positions are in the label's local space (y up).

#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class UiResources;

struct TextSettings {
    float fontSize = 40.0f;  // canvas units per em
    bool bold = false;
    Color color{1.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;          // break lines at spaces to stay inside the width
    float lineSpacing = 1.0f;  // multiplies the font's line height
    bool autoSize = false;     // best fit: the largest size in [minSize, maxSize] that fits
    float minSize = 10.0f;
    float maxSize = 60.0f;
    // Without best fit, words that would overflow the box at fontSize are set smaller, down to this
    // share of it, so a longer translation shrinks rather than spills out (0 or 1: never shrink).
    float shrinkLimit = 0.6f;
};

struct LaidGlyph {
    Rect quad;  // local space
    Rect uv;    // glyph atlas
    Color color;
    float scale;    // canvas units per field pixel
    int charIndex;  // counts every character but line breaks, for typing effects
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    glm::vec2 contentSize{0.0f};  // the laid-out lines' width and height
    float fontSize = 0.0f;        // the size used (differs from the setting under best fit)
    int characterCount = 0;
    bool fits = true;         // every line within the box's width, all of them within its height
    bool splitsWord = false;  // a word too long for the width was broken inside
    // A line past the box's width, a word cut in two, or the lines past its height by more than the
    // font's own leading: what a reader sees as words that do not fit.
    bool overflows = false;
};

// `resources` may be null (no fonts): characters then take a nominal width and draw nothing.
void LayoutText(const std::vector<TextRun>& runs, const TextSettings& settings, const Rect& box, UiResources* resources,
                TextLayoutResult& out);

}  // namespace engine
