/*
 * Turns styled runs into positioned glyphs. Flatten gives each character its final size and
 * colour, BreakLines groups the characters into measured lines, and LayoutText places those lines
 * in the box. When a size has to be found, the first two steps run again for each candidate, then
 * once more at the chosen size. Lines hold indices into the flattened characters, so they are
 * valid only with the character list they were broken from.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiResources.h"

namespace engine {
namespace {

struct Char {
    char32_t code;
    bool bold;
    float size;
    Color color;
};

// A half-open range [begin, end) of characters. The newline or space at which a line breaks
// belongs to neither neighbour.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    float height = 0.0f;
    bool splitsWord = false;  // ends inside a word too long for the width
};

struct Metrics {
    float advance;
    float ascent;
    float descent;
    float lineHeight;
};

// Descent is negative, below the baseline. Without fonts the figures are fixed shares of the size:
// at 40 a character advances 22 and its line is 46.4 high.
Metrics Measure(UiResources* resources, const Char& c) {
    const float scale = c.size / Font::kBaseSize;
    if (!resources) {
        return {c.size * 0.55f, c.size * 0.76f, -c.size * 0.24f, c.size * 1.16f};
    }
    Font& font = resources->FontFor(c.bold);
    const float advance = c.code == U'\n' ? 0.0f : font.Glyph(c.code).advance * scale;
    return {advance, font.Ascender() * scale, font.Descender() * scale, font.LineHeight() * scale};
}

// The factor applies to sizes from tags as well as the default one, so their proportions hold: a
// run of size 60 at factor 0.5 becomes 30.
std::vector<Char> Flatten(const std::vector<TextRun>& runs, const TextSettings& s, float sizeFactor) {
    std::vector<Char> chars;
    for (const TextRun& run : runs) {
        const float size = (run.size > 0.0f ? run.size : s.fontSize) * sizeFactor;
        const Color color = run.color.value_or(s.color);
        for (const char32_t code : DecodeUtf8(run.text)) {
            if (code == U'\r') continue;
            chars.push_back({code, run.bold || s.bold, size, color});
        }
    }
    return chars;
}

// Breaks the characters into lines and measures them; returns the total height.
float BreakLines(const std::vector<Char>& chars, const TextSettings& s, float fontSize, float maxWidth, UiResources* resources,
                 std::vector<Line>& lines) {
    lines.clear();
    std::vector<Metrics> m(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) m[i] = Measure(resources, chars[i]);

    const auto finish = [&](size_t begin, size_t end) {
        Line line{begin, end};
        size_t visibleEnd = end;
        while (visibleEnd > begin && chars[visibleEnd - 1].code == U' ') --visibleEnd;  // trailing spaces
        for (size_t k = begin; k < visibleEnd; ++k) line.width += m[k].advance;
        const Char fallback{U' ', s.bold, fontSize, s.color};
        // An empty line has no characters to measure, so a space at the default size gives it its
        // height; "a\n\nb" keeps its blank middle line.
        const Metrics base = Measure(resources, fallback);
        line.ascent = base.ascent;
        line.descent = base.descent;
        line.height = base.lineHeight;
        if (end > begin) {
            // A line with characters starts again from zero, so one made only of small text is not
            // held to the default height.
            line.ascent = line.descent = line.height = 0.0f;
            for (size_t k = begin; k < end; ++k) {
                line.ascent = std::max(line.ascent, m[k].ascent);
                line.descent = std::min(line.descent, m[k].descent);
                line.height = std::max(line.height, m[k].lineHeight);
            }
        }
        line.height *= s.lineSpacing;
        lines.push_back(line);
    };

    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    float pen = 0.0f;
    for (size_t k = 0; k < chars.size(); ++k) {
        const char32_t code = chars[k].code;
        if (code == U'\n') {
            finish(lineStart, k);
            lineStart = k + 1;
            lastSpace = SIZE_MAX;
            pen = 0.0f;
            continue;
        }
        // A space never starts a new line, and a line always takes at least one character, so a
        // box narrower than one glyph still makes progress.
        if (s.wrap && code != U' ' && k > lineStart && pen + m[k].advance > maxWidth + 0.01f) {
            if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
                // With characters 10 wide and a width of 40, "ab cd" breaks when 'd' would reach
                // 50: the line becomes "ab", the space is dropped and "cd" starts the next.
                finish(lineStart, lastSpace);
                lineStart = lastSpace + 1;
            } else {
                finish(lineStart, k);
                lines.back().splitsWord = true;
                lineStart = k;
            }
            lastSpace = SIZE_MAX;
            pen = 0.0f;
            // The characters already passed since the break move to the new line, so the pen
            // starts from their width.
            for (size_t j = lineStart; j < k; ++j) pen += m[j].advance;
        }
        if (code == U' ') lastSpace = k;
        pen += m[k].advance;
    }
    // The last line has no newline to close it. Empty text therefore still yields one line, and
    // text ending in a newline yields an empty last one.
    finish(lineStart, chars.size());

    float total = 0.0f;
    for (const Line& line : lines) total += line.height;
    return total;
}

bool Fits(const std::vector<Line>& lines, float height, const Rect& box) {
    if (height > box.height + 0.01f) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.width <= box.width + 0.01f; });
}

// A box sized to one line of its text is often a little lower than the font's line height, and the
// glyphs still lie inside it: the height counts only past a tenth of the size.
bool Overflowing(const std::vector<Line>& lines, float height, const Rect& box, float fontSize) {
    if (height > box.height + 0.1f * fontSize) return true;
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.splitsWord || l.width > box.width + 0.01f; });
}

}  // namespace

void LayoutText(const std::vector<TextRun>& runs, const TextSettings& settings, const Rect& box, UiResources* resources,
                TextLayoutResult& out) {
    out.glyphs.clear();
    std::vector<Line> lines;
    float fontSize = settings.fontSize;
    if (settings.autoSize) {
        // The largest whole size that fits; sizes in tags scale with it.
        int lo = static_cast<int>(std::floor(std::max(1.0f, settings.minSize)));
        // A maximum below the minimum is raised to it.
        int hi = static_cast<int>(std::floor(std::max(settings.minSize, settings.maxSize)));
        // If no size fits, the smallest is used and the text may spill.
        int best = lo;
        // Halving the range relies on smaller sizes fitting wherever a larger one does. From 10 to
        // 60 it tries 35 first, then 48 if that fits or 22 if not.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const float factor = static_cast<float>(mid) / settings.fontSize;
            const auto chars = Flatten(runs, settings, factor);
            const float h = BreakLines(chars, settings, static_cast<float>(mid), box.width, resources, lines);
            // A size that cuts a word in two does not fit: "Interstitial" shrinks rather than wrap as "Interstitia / l".
            const bool whole = std::none_of(lines.begin(), lines.end(), [](const Line& l) { return l.splitsWord; });
            if (whole && Fits(lines, h, box)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        fontSize = static_cast<float>(best);
    } else if (settings.shrinkLimit > 0.0f && settings.shrinkLimit < 1.0f && box.width > 0.0f) {
        const auto overflowsAt = [&](float size) {
            const float factor = settings.fontSize > 0.0f ? size / settings.fontSize : 1.0f;
            const float h = BreakLines(Flatten(runs, settings, factor), settings, size, box.width, resources, lines);
            return Overflowing(lines, h, box, size);
        };
        // The set size is tried first, so words that already fit keep it exactly.
        if (overflowsAt(fontSize)) {
            // The largest size, in steps of 2% of the set one, at which the words fit; the limit if none does.
            const int steps = static_cast<int>(std::floor((1.0f - settings.shrinkLimit) * 50.0f + 0.5f));
            // A limit of 0.6 gives 20 steps. At size 40 the first try is step 10, size 32, and the
            // smallest possible is step 20, size 24. The search looks for the lowest step that
            // does not overflow.
            int lo = 1, hi = steps, found = steps;
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                if (overflowsAt(settings.fontSize * (1.0f - 0.02f * static_cast<float>(mid)))) {
                    lo = mid + 1;
                } else {
                    found = mid;
                    hi = mid - 1;
                }
            }
            fontSize = settings.fontSize * (1.0f - 0.02f * static_cast<float>(found));
        }
    }
    const float factor = settings.fontSize > 0.0f ? fontSize / settings.fontSize : 1.0f;
    const std::vector<Char> chars = Flatten(runs, settings, factor);
    // The lines still hold the last size tried, which need not be the one chosen, so they are
    // broken again here.
    const float totalHeight = BreakLines(chars, settings, fontSize, box.width, resources, lines);

    out.fontSize = fontSize;
    out.fits = Fits(lines, totalHeight, box);
    out.splitsWord = std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.splitsWord; });
    // A box without width, such as one not yet sized, never reports an overflow.
    out.overflows = box.width > 0.0f && Overflowing(lines, totalHeight, box, fontSize);
    out.characterCount =
        static_cast<int>(std::count_if(chars.begin(), chars.end(), [](const Char& c) { return c.code != U'\n'; }));
    float maxWidth = 0.0f;
    for (const Line& line : lines) maxWidth = std::max(maxWidth, line.width);
    out.contentSize = {maxWidth, totalHeight};

    const int row = AnchorRow(settings.alignment);
    const int column = AnchorColumn(settings.alignment);
    // The y axis points up, so lines are placed downwards from the top edge of the block. Centred
    // in a box 100 high at y 0, a block of 60 starts at 80 and leaves 20 on either side.
    float top = box.y + box.height;
    if (row == 1) top = box.y + box.height * 0.5f + totalHeight * 0.5f;
    if (row == 2) top = box.y + totalHeight;

    // Character indices skip line breaks so a typing effect counts what the player sees.
    std::vector<int> indexOf(chars.size(), 0);
    for (int k = 0, n = 0; k < static_cast<int>(chars.size()); ++k) {
        // In "ab\nc" the letters get 0, 1 and 2; the newline shares the index of the character
        // after it.
        indexOf[static_cast<size_t>(k)] = n;
        if (chars[static_cast<size_t>(k)].code != U'\n') ++n;
    }

    for (const Line& line : lines) {
        // The height left over by ascent and descent is split evenly above and below. With height
        // 48, ascent 30 and descent -10 the gap is 8, and the baseline lies 34 under the line's
        // top.
        const float gap = line.height - (line.ascent - line.descent);
        const float baseline = top - gap * 0.5f - line.ascent;
        top -= line.height;
        float pen = box.x;
        // The width leaves out trailing spaces, so they do not pull the line off centre. A line
        // wider than the box spills equally on both sides.
        if (column == 1) pen = box.x + (box.width - line.width) * 0.5f;
        if (column == 2) pen = box.x + box.width - line.width;
        if (!resources) continue;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Char& c = chars[k];
            const float scale = c.size / Font::kBaseSize;
            const GlyphInfo& g = resources->FontFor(c.bold).Glyph(c.code);
            if (g.drawable) {
                const Rect quad{pen + g.offset.x * scale, baseline + g.offset.y * scale, g.size.x * scale, g.size.y * scale};
                out.glyphs.push_back({quad, g.uv, c.color, scale, indexOf[k]});
            }
            // Characters that draw nothing, such as spaces, still move the pen.
            pen += g.advance * scale;
        }
    }
}

}  // namespace engine
