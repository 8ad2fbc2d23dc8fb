#include "game/progression/LevelStatus.h"

#include <array>
#include <iterator>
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
            fmt::format_to(std::back_inserter(text), "\"{}\":{}", Fields[f].first, list[i].*Fields[f].second);
        }
        text += '}';
    }
    text += ']';
    return text;
}

std::optional<std::vector<LevelStatus>> LevelStatusListFromJson(std::string_view text, std::string& error) {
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
