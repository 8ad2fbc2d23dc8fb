#include "engine/tween/RichText.h"

namespace engine {
namespace {

// Length of the tag starting at `at`, or 0 when there is none (a lone '<' is an ordinary character).
size_t TagLength(std::string_view text, size_t at) {
    if (text[at] != '<') return 0;
    const size_t close = text.find('>', at + 1);
    return close == std::string_view::npos ? 0 : close - at + 1;
}

// Bytes of the UTF-8 code point starting at `at`.
size_t CodePointLength(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t n = 1;
    if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    return at + n <= text.size() ? n : text.size() - at;
}

}  // namespace

int RichText::VisibleLength(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size();) {
        if (const size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        i += CodePointLength(text, i);
        ++count;
    }
    return count;
}

void RichText::TypedPrefix(std::string_view text, int count, std::string& out) {
    out.clear();
    int shown = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (const size_t tag = TagLength(text, i)) {
            i += tag;
            continue;
        }
        if (shown == count) break;
        i += CodePointLength(text, i);
        ++shown;
    }
    out.assign(text.data(), i);
}

std::string RichText::TypedPrefix(std::string_view text, int count) {
    std::string out;
    TypedPrefix(text, count, out);
    return out;
}

}  // namespace engine
