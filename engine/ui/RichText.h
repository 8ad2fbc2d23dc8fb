#pragma once
// The rich-text tags our labels understand: <color=#RRGGBB> (or #RRGGBBAA, #RGB, a colour name such
// as red) ... </color>, <b> ... </b>, <size=N> ... </size> (N in canvas units), <br> and "\n" for a
// line break. Tags nest. A tag we do not know, or a closing tag with nothing open, stays as text so
// the mistake shows on screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTypes.h"

namespace engine {

// A stretch of text in one style; line breaks are "\n" inside the text.
struct TextRun {
    std::string text;            // UTF-8
    std::optional<Color> color;  // none: the label's colour
    bool bold = false;
    float size = 0.0f;  // 0: the label's size
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its tags (what a player reads), line breaks as "\n".
std::string StripRichText(std::string_view text);

// Decodes UTF-8; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
