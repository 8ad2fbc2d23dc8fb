#pragma once
// Typing of texts that carry rich-text tags such as <b> or <color=#ff0000>: tags take no time and
// are never cut, only the characters between them are revealed.

#include <string>
#include <string_view>

namespace engine {

class RichText {
public:
    // Visible characters (UTF-8 code points outside tags).
    static int VisibleLength(std::string_view text);
    // Writes into `out` the text up to its first `count` visible characters, with every tag that
    // precedes them and the tags that follow the last one directly (so "<b>Hi</b>" stays closed).
    static void TypedPrefix(std::string_view text, int count, std::string& out);
    static std::string TypedPrefix(std::string_view text, int count);
};

}  // namespace engine
