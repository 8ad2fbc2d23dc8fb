#include "game/progression/LevelStatus.h"

#include <array>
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

std::string LevelStatusListToJson(const std::vector<LevelStatus>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const LevelStatus& status : list) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [name, field] : Fields) object[name] = status.*field;
        array.push_back(std::move(object));
    }
    return array.dump();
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
