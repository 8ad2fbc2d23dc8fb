#include "game/levels/LevelFileParser.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace game {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors on some systems add a BOM
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The <= lets the loop run once more when start equals the size, so empty text and text ending
    // in a line break both yield a last empty line, which the trimming below removes.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Only states a file may hold: wall, floor, painted floor and a fixed enemy.
bool IsFileCell(char c) { return c >= '0' && c <= '3'; }

}  // namespace

namespace {

// "par 9": the swipes a level can be won in at fewest.
std::optional<int> ParOf(std::string_view line) {
    constexpr std::string_view prefix = "par ";
    if (!line.starts_with(prefix)) return std::nullopt;
    line.remove_prefix(prefix.size());
    int par = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), par);
    // The number must run to the end of the line: "par 9x", "par " and "par -1" give nothing. Such
    // a line then stays among the rows and fails there as a bad row.
    if (error != std::errc() || end != line.data() + line.size() || par < 0) return std::nullopt;
    return par;
}

}  // namespace

std::string LevelFileParser::ParLine(int par) { return fmt::format("par {}", par); }

ParsedLevelFile LevelFileParser::Parse(std::string_view text, int maxSide) {
    std::vector<std::string_view> lines = SplitLines(text);
    std::optional<int> par;
    // A lone line is read as a row even if it says "par 9", so it is reported at its 'p' instead
    // of leaving a level without rows.
    if (lines.size() > 1) {
        if ((par = ParOf(lines.back()))) lines.pop_back();
    }
    if (lines.empty()) return {std::nullopt, "the file holds no line"};
    const int rows = static_cast<int>(lines.size());
    const int columns = static_cast<int>(lines.front().size());
    if (columns == 0) return {std::nullopt, "line 1 is empty"};
    if (rows > maxSide) return {std::nullopt, fmt::format("{} rows, more than the {} allowed", rows, maxSide)};
    if (columns > maxSide) {
        return {std::nullopt, fmt::format("{} columns, more than the {} allowed", columns, maxSide)};
    }

    BlockMatrix blocks(rows, columns);
    for (int i = 0; i < rows; ++i) {
        const std::string_view line = lines[static_cast<size_t>(i)];
        if (static_cast<int>(line.size()) != columns) {
            return {std::nullopt, fmt::format("line {} holds {} cells where line 1 holds {}", i + 1, line.size(), columns)};
        }
        for (int j = 0; j < columns; ++j) {
            const char c = line[static_cast<size_t>(j)];
            if (!IsFileCell(c)) {
                // Bytes outside printable ASCII are shown in hex. The cast to unsigned char keeps
                // a negative char from being widened into a long hex number.
                const std::string shown = (c >= 0x20 && c < 0x7f) ? fmt::format("'{}'", c)
                                                                  : fmt::format("byte 0x{:02x}", static_cast<unsigned char>(c));
                return {std::nullopt, fmt::format("line {}, column {} holds {}, not a cell digit 0 to 3", i + 1, j + 1, shown)};
            }
            blocks.At(i, j) = c - '0';
        }
    }
    return {std::move(blocks), {}, par};
}

}  // namespace game
