/*
 * Converts par records to and from JSON text and works out the record that follows a win. Reading
 * drops bad entries one by one, and text that is not a JSON object gives an empty map.
 */
#include "game/progression/LevelParRecord.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

namespace game {

std::string LevelParsToJson(const std::map<int, LevelPar>& pars) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [level, p] : pars) json[std::to_string(level)] = {{"par", p.par}, {"moves", p.bestMoves}};
    return json.dump();
}

std::map<int, LevelPar> LevelParsFromJson(std::string_view text) {
    std::map<int, LevelPar> pars;
    // The false turns parse exceptions off: broken text gives a discarded value, which the object
    // check below rejects.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return pars;
    for (const auto& [key, value] : json.items()) {
        int level = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
        // The whole key must be a number, so "12a" is skipped.
        if (error != std::errc() || end != key.data() + key.size() || level < 1 || !value.is_object()) continue;
        const auto par = value.find("par"), moves = value.find("moves");
        if (par == value.end() || moves == value.end() || !par->is_number_integer() || !moves->is_number_integer()) continue;
        const int p = par->get<int>(), m = moves->get<int>();
        if (p < 0 || m < 0) continue;
        pars[level] = {p, m};
    }
    return pars;
}

LevelPar WithWin(const LevelPar* before, int par, int moves) {
    // A par met stays met: the mark was earned, even if a replaced level asks for fewer swipes now.
    if (before && before->Met() && !(moves <= par)) return *before;
    // Best moves carry over only under the same par: {9, 11} followed by a win in 12 at par 10
    // gives {10, 12}.
    if (before && before->par == par) return {par, std::min(before->bestMoves, moves)};
    return {par, moves};
}

}  // namespace game
