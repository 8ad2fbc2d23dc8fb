#pragma once
// Reading and writing the JSON texts the game saves. A reader accepts a text only when it is exactly of
// the saved form (white space and property order aside); anything else comes back as nothing with the
// reason, so the caller can keep the text safe instead of writing over it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The parsed text, or nothing with the reason in `error`.
std::optional<nlohmann::json> ParseSavedJson(std::string_view text, std::string& error);
// The value as a 32-bit int, or nothing when it is not an integer in that range.
std::optional<int> SavedInt32(const nlohmann::json& value);

// Per-skin arrays indexed by skin id: `[true,false,true]`, `[0,2,1]`.
std::string BoolArrayToJson(const std::vector<bool>& values);
std::optional<std::vector<bool>> BoolArrayFromJson(std::string_view text, std::string& error);
std::string IntArrayToJson(const std::vector<int>& values);
std::optional<std::vector<int>> IntArrayFromJson(std::string_view text, std::string& error);

// What can still be read of a damaged per-skin array, entry by entry in saved order: an entry that is
// not of the array's kind is empty, a cut-off text keeps the entries before the cut. A text with no
// array at all gives no entries.
std::vector<std::optional<bool>> SalvageBoolArray(std::string_view text);
std::vector<std::optional<int>> SalvageIntArray(std::string_view text);

}  // namespace game
