/*
 * Splits marked-up text into runs of one style each, and decodes UTF-8. ParseRichText scans for
 * tags, ApplyTag changes the Style for what follows, and Append adds text to the runs in the Style
 * of the moment. Whatever is not a known, well-formed tag stays in the text as written.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {
namespace {

// The tags open at the current point. Colours and sizes are stacks, so closing an inner tag brings
// back the outer value; bold has no value to restore, and a depth count is enough.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
};

void Append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty()) return;
    TextRun run;
    if (!style.colors.empty()) run.color = style.colors.back();
    run.bold = style.bold > 0;
    run.size = style.sizes.empty() ? 0.0f : style.sizes.back();
    if (!runs.empty()) {
        TextRun& last = runs.back();
        // Same style as the run before, so that one is extended; a rejected '<' then does not
        // split plain text into pieces.
        if (last.color == run.color && last.bold == run.bold && last.size == run.size) {
            last.text.append(text);
            return;
        }
    }
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Applies the tag between '<' and '>'; false when it is not one of ours.
bool ApplyTag(std::string_view tag, Style& style, std::vector<TextRun>& runs) {
    if (tag == "b") {
        ++style.bold;
        return true;
    }
    if (tag == "/b") {
        if (style.bold == 0) return false;
        --style.bold;
        return true;
    }
    if (tag == "br" || tag == "br/" || tag == "br /") {
        Append(runs, style, "\n");
        return true;
    }
    if (tag == "/color") {
        if (style.colors.empty()) return false;
        style.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (style.sizes.empty()) return false;
        style.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        const auto color = ParseColor(Unquote(tag.substr(6)));
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::string_view v = Unquote(tag.substr(5));
        float size = 0.0f;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // The number must use up the whole value, so "12px" is refused, as is a size of 0 or less.
        if (ec != std::errc() || end != v.data() + v.size() || size <= 0.0f) return false;
        style.sizes.push_back(size);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    Style style;
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        // No '>' in the rest means no more tags; the Append after the loop takes everything from
        // plainStart on as text.
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        // Flushed before the tag is applied, because the text in front of it belongs to the old
        // style.
        Append(runs, style, text.substr(plainStart, i - plainStart));
        if (ApplyTag(tag, style, runs)) {
            i = close + 1;
            plainStart = i;
        } else {
            // Not one of ours: the '<' stays as text and scanning goes on after it.
            Append(runs, style, text.substr(i, 1));
            // Going on by one character lets a tag inside the rejected stretch count: in "1 < 2
            // <b>x</b>" the first try is " 2 <b", and then "<b>" is found.
            ++i;
            plainStart = i;
        }
    }
    Append(runs, style, text.substr(plainStart));
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseRichText(text)) out += run.text;
    return out;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // extra is how many continuation bytes the lead byte calls for, and code starts with the
        // lead byte's own bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is é.
        int extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            code = c;
        } else if ((c >> 5) == 0x6) {
            code = c & 0x1F;
            extra = 1;
        } else if ((c >> 4) == 0xE) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c >> 3) == 0x1E) {
            code = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<size_t>(k) >= s.size()) {
                ok = false;
                break;
            }
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            code = (code << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so a good character right after a broken one
            // survives; a cut-off E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine
