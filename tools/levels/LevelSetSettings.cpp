/*
 * Reads the JSON settings into a LevelSetSettings and works out the curve between its keyframes.
 * ReadLevelSetSettings fills the fields one after another, with ReadUses handling the three
 * weighted lists, and checks the ranges once everything is read, so a caller gets either a whole
 * settings object or an exception. CurveAt builds on those checks, as it needs at least one
 * keyframe.
 */
#include "LevelSetSettings.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game::tools {
namespace {

// Shared by outlines, fills and set pieces: fromName writes the kind and returns false for a name
// it does not know. An entry must give name, from and weight; the rest is optional.
template <class Kind, class FromName>
std::vector<Use<Kind>> ReadUses(const nlohmann::json& json, const char* key, FromName fromName) {
    std::vector<Use<Kind>> uses;
    for (const auto& u : json.at(key)) {
        Use<Kind> use;
        const std::string name = u.at("name").get<std::string>();
        if (!fromName(name, use.kind)) throw std::runtime_error(fmt::format("unknown {} entry '{}'", key, name));
        use.from = u.at("from").get<int>();
        // use.to still holds its default of 1'000'000 here, so an entry without "to" has in effect
        // no last level.
        use.to = u.value("to", use.to);
        use.weight = u.at("weight").get<double>();
        use.breathersOnly = u.value("breathersOnly", false);
        uses.push_back(use);
    }
    if (uses.empty()) throw std::runtime_error(fmt::format("the settings list no {}", key));
    return uses;
}

}  // namespace

LevelSetSettings ReadLevelSetSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open");
    LevelSetSettings s;
    // Syntax errors, missing keys and wrong types surface as nlohmann exceptions, which the catch
    // below turns into a runtime_error with the file's path. Unknown names are thrown as
    // runtime_error already and pass that catch unchanged.
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        s.seed = json.at("seed").get<uint64_t>();
        s.first = json.at("first").get<int>();
        s.last = json.at("last").get<int>();
        s.candidates = json.at("candidates").get<int>();
        s.maxStates = json.at("maxStates").get<int64_t>();
        s.beamWidth = json.at("beamWidth").get<int>();
        s.symmetric = json.at("symmetric").get<double>();
        const nlohmann::json& breathers = json.at("breathers");
        s.breatherGapMin = breathers.at("gapMin").get<int>();
        s.breatherGapMax = breathers.at("gapMax").get<int>();
        s.breatherEase = breathers.at("ease").get<double>();
        s.breatherSize = breathers.at("size").get<double>();
        for (const auto& k : json.at("curve")) {
            s.curve.push_back({k.at("level").get<int>(), k.at("rows").get<double>(), k.at("columns").get<double>(),
                               k.at("difficulty").get<double>()});
        }
        s.outlines = ReadUses<Outline>(json, "outlines", [](const std::string& n, Outline& o) { return OutlineFromName(n, o); });
        s.fills = ReadUses<Fill>(json, "fills", [](const std::string& n, Fill& f) { return FillFromName(n, f); });
        s.setPieces =
            ReadUses<SetPiece>(json, "setPieces", [](const std::string& n, SetPiece& p) { return SetPieceFromName(n, p); });
        // An absent key hands back the field's present value, so these defaults live in
        // LevelSetSettings alone. A key with a value of the wrong type still throws.
        s.setPieceShare = json.value("setPieceShare", s.setPieceShare);
        s.minSecondsPerSwipe = json.value("minSecondsPerSwipe", s.minSecondsPerSwipe);
        s.aimSecondsPerSwipe = json.value("aimSecondsPerSwipe", s.aimSecondsPerSwipe);
        s.maxSwipeStep = json.value("maxSwipeStep", s.maxSwipeStep);
        // Optional as a whole: without the key the loop runs over an empty array and the opening
        // stays empty.
        for (const auto& o : json.value("opening", nlohmann::json::array())) {
            LevelSetSettings::Opening pick;
            const std::string outline = o.at("outline").get<std::string>(), fill = o.value("fill", "hall"),
                              piece = o.value("setPiece", "none");
            if (!OutlineFromName(outline, pick.outline) || !FillFromName(fill, pick.fill) ||
                !SetPieceFromName(piece, pick.setPiece)) {
                throw std::runtime_error(fmt::format("unknown opening entry '{}' '{}' '{}'", outline, fill, piece));
            }
            s.opening.push_back(pick);
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    if (s.curve.empty()) throw std::runtime_error(file.string() + ": the curve has no keyframe");
    if (s.first < 1 || s.last < s.first) throw std::runtime_error(file.string() + ": no level numbers from first to last");
    if (s.breatherGapMin < 1 || s.breatherGapMax < s.breatherGapMin) {
        throw std::runtime_error(file.string() + ": breather gaps must be at least 1, gapMin up to gapMax");
    }
    return s;
}

Keyframe CurveAt(const LevelSetSettings& s, int level) {
    const std::vector<Keyframe>& c = s.curve;
    if (level <= c.front().level) return c.front();
    // Getting to keyframe i means that level lies past keyframe i - 1, so the divisor below is
    // above zero even when two keyframes share a level. With 3 rows at level 1 and 8 at level 11,
    // level 5 gives t = 0.4 and 5 rows. Outside the curve the nearest end keyframe is returned
    // whole, with its own level number.
    for (size_t i = 1; i < c.size(); ++i) {
        if (level <= c[i].level) {
            const double t = double(level - c[i - 1].level) / double(c[i].level - c[i - 1].level);
            auto mix = [t](double a, double b) { return a + (b - a) * t; };
            return {level, mix(c[i - 1].rows, c[i].rows), mix(c[i - 1].columns, c[i].columns),
                    mix(c[i - 1].difficulty, c[i].difficulty)};
        }
    }
    return c.back();
}

}  // namespace game::tools
