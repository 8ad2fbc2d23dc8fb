#include "game/progression/LevelStatus.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/progression/SavedJson.h"

namespace game {
namespace {

// The one list of the properties, in the order they are written.
constexpr std::array<std::pair<const char*, int LevelStatus::*>, 6> Fields = {{
    {"LevelNumber", &LevelStatus::LevelNumber},
    {"Nuggets", &LevelStatus::Nuggets},
    {"Moves", &LevelStatus::Moves},
    {"Enemies", &LevelStatus::Enemies},
    {"EnemiesKilled", &LevelStatus::EnemiesKilled},
    {"Coins", &LevelStatus::Coins},
}};

}  // namespace

// Written directly, byte for byte what the JSON serialiser's compact form gives for six integers: a
// level won rewrites the whole list, and building it as a JSON tree first cost most of that save.
std::string LevelStatusListToJson(const std::vector<LevelStatus>& list) {
    std::string text;
    text.reserve(list.size() * 80 + 2);
    text += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += '{';
        for (size_t f = 0; f < Fields.size(); ++f) {
            if (f > 0) text += ',';
            text += '"';
            text += Fields[f].first;
            text += "\":";
            char digits[12];
            const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, list[i].*Fields[f].second);
            text.append(digits, end.ptr);
        }
        text += '}';
    }
    text += ']';
    return text;
}

namespace {

// Reads the list when `text` is exactly what LevelStatusListToJson writes; nothing for any other text,
// valid or not (white space, another property order, "-0", a leading zero, a number past 32 bits).
class CompactReader {
public:
    explicit CompactReader(std::string_view text) : text_(text) {}

    std::optional<std::vector<LevelStatus>> Read() {
        std::vector<LevelStatus> list;
        if (!Take('[')) return std::nullopt;
        if (Take(']')) return AtEnd() ? std::optional(std::move(list)) : std::nullopt;
        do {
            LevelStatus status;
            if (!Take('{')) return std::nullopt;
            for (size_t f = 0; f < Fields.size(); ++f) {
                if ((f > 0 && !Take(',')) || !TakeName(Fields[f].first)) return std::nullopt;
                const std::optional<int> value = TakeInt();
                if (!value) return std::nullopt;
                status.*Fields[f].second = *value;
            }
            if (!Take('}')) return std::nullopt;
            list.push_back(status);
        } while (Take(','));
        if (!Take(']') || !AtEnd()) return std::nullopt;
        return list;
    }

private:
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool TakeName(std::string_view name) {
        if (!Take('"') || text_.substr(at_, name.size()) != name) return false;
        at_ += name.size();
        return Take('"') && Take(':');
    }
    std::optional<int> TakeInt() {
        const bool negative = Take('-');
        const size_t start = at_;
        int64_t value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - start < 11) {
            value = value * 10 + (text_[at_] - '0');
            ++at_;
        }
        const size_t digits = at_ - start;
        if (digits == 0 || digits > 10 || (digits > 1 && text_[start] == '0') || (negative && value == 0)) return std::nullopt;
        if (at_ < text_.size() &&
            (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E' || (text_[at_] >= '0' && text_[at_] <= '9'))) {
            return std::nullopt;
        }
        value = negative ? -value : value;
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    bool AtEnd() const { return at_ == text_.size(); }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

// The form the game writes is read directly: a level won reads the whole list, and a full JSON parse
// of 500 results cost most of that save.
std::optional<std::vector<LevelStatus>> LevelStatusListFromJson(std::string_view text, std::string& error) {
    if (std::optional<std::vector<LevelStatus>> list = CompactReader(text).Read()) return list;
    return LevelStatusListFromJsonTree(text, error);
}

std::optional<std::vector<LevelStatus>> LevelStatusListFromJsonTree(std::string_view text, std::string& error) {
    const std::optional<nlohmann::json> parsed = ParseSavedJson(text, error);
    if (!parsed) return std::nullopt;
    if (!parsed->is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<LevelStatus> list;
    list.reserve(parsed->size());
    for (const nlohmann::json& object : *parsed) {
        const size_t index = list.size();
        if (!object.is_object() || object.size() != Fields.size()) {
            error = fmt::format("entry {} is not an object of the six level properties", index);
            return std::nullopt;
        }
        LevelStatus status;
        for (const auto& [name, field] : Fields) {
            const auto property = object.find(name);
            const std::optional<int> value = property == object.end() ? std::nullopt : SavedInt32(*property);
            if (!value) {
                error = fmt::format("entry {} has no 32-bit integer \"{}\"", index, name);
                return std::nullopt;
            }
            status.*field = *value;
        }
        list.push_back(status);
    }
    return list;
}

}  // namespace game
