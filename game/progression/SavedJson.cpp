/*
 * Turns saved text into typed values and back, by a strict path and a lenient one. The strict
 * readers parse the whole text through ParseSavedJson and give either a complete list or nothing
 * plus an error text. The salvage readers split the raw text at commas instead, so a damaged list
 * still yields its readable entries, with empty ones holding the places of the rest. Both paths
 * put integers through SavedInt32, which keeps to the range of int.
 */
#include "game/progression/SavedJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace game {

namespace {

// The saved forms nest two deep at most (a list of objects). Deeper text is refused before parsing:
// the parsed tree of a million nested arrays would cost a deep recursion to take apart again.
constexpr int MaxSavedDepth = 16;

// How deep brackets nest outside strings; stops counting once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    // An unmatched closing bracket can take this below zero. That does no harm to the check, as
    // the parser stops with an error at that same bracket.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    // Stops as soon as the limit is passed: with a limit of 16, the seventeenth open bracket makes
    // deepest 17 and ends the scan, however long the text is.
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and let
            // brackets inside it be counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<nlohmann::json> ParseSavedJson(std::string_view text, std::string& error) {
    if (NestingDepth(text, MaxSavedDepth) > MaxSavedDepth) {
        error = fmt::format("nested deeper than {} levels", MaxSavedDepth);
        return std::nullopt;
    }
    // parse_error derives from json::exception, so it must be caught first to keep its byte
    // position. The second handler takes other failures, such as the out-of-range error for a
    // number like 1e999. Both go on to the empty return below.
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        error = fmt::format("not valid JSON, error at byte {}", e.byte);
    } catch (const nlohmann::json::exception& e) {
        error = fmt::format("not valid JSON: {}", e.what());
    }
    return std::nullopt;
}

std::optional<int> SavedInt32(const nlohmann::json& value) {
    constexpr int64_t min = std::numeric_limits<int>::min();
    constexpr int64_t max = std::numeric_limits<int>::max();
    // Must come before the is_number_integer test, which is true for unsigned values as well. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(max)) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number < min || number > max) return std::nullopt;
        return static_cast<int>(number);
    }
    // Reached by everything that is not an integer, including floats: 5.0 is refused, not rounded.
    return std::nullopt;
}

namespace {

// All or nothing: one element that convert refuses discards the whole list. An empty array is a
// success and gives an empty vector, which callers can tell from nullopt. The error text is
// written only on failure.
template <class T, class Convert>
std::optional<std::vector<T>> ArrayFromJson(std::string_view text, std::string& error, const char* elementKind, Convert convert) {
    const std::optional<nlohmann::json> parsed = ParseSavedJson(text, error);
    if (!parsed) return std::nullopt;
    if (!parsed->is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<T> values;
    values.reserve(parsed->size());
    for (const nlohmann::json& element : *parsed) {
        const std::optional<T> value = convert(element);
        if (!value) {
            // values.size() is the zero-based index of the refused element, since each earlier one
            // was pushed: [true,1] read as booleans reports element 1.
            error = fmt::format("element {} is not {}", values.size(), elementKind);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// The array's elements as texts: from the first '[' to the matching end or the end of the text,
// split at commas. Nested values are not expected in the saved forms, so commas are never quoted.
std::vector<std::string_view> ArrayTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    const size_t open = text.find('[');
    if (open == std::string_view::npos) return tokens;
    std::string_view body = text.substr(open + 1);
    // A text cut short has no closing bracket; its body then runs to the end, so the entries
    // before the cut are still found.
    if (const size_t close = body.find(']'); close != std::string_view::npos) body = body.substr(0, close);
    constexpr std::string_view kSpace = " \t\r\n";
    while (true) {
        const size_t comma = body.find(',');
        std::string_view token = body.substr(0, comma);
        // An all-blank piece becomes an empty token. Between commas it is kept, so later entries
        // keep their index: "[true, ,false]" gives three tokens, the middle one empty.
        const size_t first = token.find_first_not_of(kSpace);
        token = first == std::string_view::npos ? std::string_view{}
                                                : token.substr(first, token.find_last_not_of(kSpace) - first + 1);
        // A trailing empty piece ("[true,") is the cut, not an entry.
        if (!(comma == std::string_view::npos && token.empty())) tokens.push_back(token);
        if (comma == std::string_view::npos) break;
        body = body.substr(comma + 1);
    }
    return tokens;
}

}  // namespace

// The result has one entry per token, so an entry's index is still its place in the list:
// "[true,fal" gives true and an empty entry.
std::vector<std::optional<bool>> SalvageBoolArray(std::string_view text) {
    std::vector<std::optional<bool>> entries;
    for (std::string_view token : ArrayTokens(text)) {
        if (token == "true")
            entries.emplace_back(true);
        else if (token == "false")
            entries.emplace_back(false);
        else
            entries.emplace_back(std::nullopt);
    }
    return entries;
}

std::vector<std::optional<int>> SalvageIntArray(std::string_view text) {
    std::vector<std::optional<int>> entries;
    for (std::string_view token : ArrayTokens(text)) {
        std::string error;
        // Each token is parsed on its own, so a bad one costs only its own entry: "[3,x,7.5,2]"
        // gives 3, two empty entries and 2. The error text is dropped, as the empty entry already
        // tells of the failure.
        const std::optional<nlohmann::json> parsed = token.empty() ? std::nullopt : ParseSavedJson(token, error);
        entries.push_back(parsed ? SavedInt32(*parsed) : std::nullopt);
    }
    return entries;
}

std::string BoolArrayToJson(const std::vector<bool>& values) { return nlohmann::json(values).dump(); }

std::optional<std::vector<bool>> BoolArrayFromJson(std::string_view text, std::string& error) {
    return ArrayFromJson<bool>(text, error, "true or false", [](const nlohmann::json& element) -> std::optional<bool> {
        // Checked first because get<bool>() throws on any other kind, and nothing here catches it.
        // A 0 or 1 is therefore refused.
        if (!element.is_boolean()) return std::nullopt;
        return element.get<bool>();
    });
}

std::string IntArrayToJson(const std::vector<int>& values) { return nlohmann::json(values).dump(); }

std::optional<std::vector<int>> IntArrayFromJson(std::string_view text, std::string& error) {
    return ArrayFromJson<int>(text, error, "a 32-bit integer", SavedInt32);
}

}  // namespace game
