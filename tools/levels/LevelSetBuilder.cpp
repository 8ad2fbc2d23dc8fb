#include "LevelSetBuilder.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "LevelGenerator.h"
#include "LevelGrade.h"
#include "game/core/Constants.h"
#include "game/levels/LevelOrientation.h"
#include "game/levels/LevelVerifier.h"

namespace game::tools {
namespace {

struct Keyframe {
    int level;
    double rows, columns, swipes;
};

struct Settings {
    uint64_t seed = 1;
    int first = 1, last = 500;
    int candidates = 40;
    int64_t maxStates = 300'000;
    std::vector<Keyframe> curve;
};

Settings ReadSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    const nlohmann::json json = nlohmann::json::parse(in);
    Settings s;
    s.seed = json.at("seed").get<uint64_t>();
    s.first = json.at("first").get<int>();
    s.last = json.at("last").get<int>();
    s.candidates = json.at("candidates").get<int>();
    s.maxStates = json.at("maxStates").get<int64_t>();
    for (const auto& k : json.at("curve")) {
        s.curve.push_back({k.at("level").get<int>(), k.at("rows").get<double>(), k.at("columns").get<double>(),
                           k.at("swipes").get<double>()});
    }
    return s;
}

Keyframe At(const Settings& s, int level) {
    const std::vector<Keyframe>& c = s.curve;
    if (level <= c.front().level) return c.front();
    for (size_t i = 1; i < c.size(); ++i) {
        if (level <= c[i].level) {
            const double t = double(level - c[i - 1].level) / double(c[i].level - c[i - 1].level);
            auto mix = [t](double a, double b) { return a + (b - a) * t; };
            return {level, mix(c[i - 1].rows, c[i].rows), mix(c[i - 1].columns, c[i].columns),
                    mix(c[i - 1].swipes, c[i].swipes)};
        }
    }
    return c.back();
}

bool SoundInEveryOrientation(const BlockMatrix& m, bool random) {
    if (!random) return LevelVerifier::CheckLayout(m).ok;
    for (const LevelOrientation o : LevelVerifier::AllOrientations()) {
        if (!LevelVerifier::CheckLayout(ApplyOrientation(m, o)).ok) return false;
    }
    return true;
}

struct Pick {
    BlockMatrix level;
    LevelGrade grade;
    CarveStyle style;
    double score;
};

std::optional<Pick> MakeLevel(const Settings& s, int number) {
    engine::Pcg32 random(s.seed * 1000003ULL + static_cast<uint64_t>(number));
    const Keyframe target = At(s, number);
    const bool randomFile = number >= Constants::RandomLevelMinRange && number < Constants::RandomLevelMaxRange;
    SolveOptions options;
    options.maxStates = s.maxStates;
    std::optional<Pick> best;
    const int attempts = s.candidates * (randomFile ? 4 : 1);
    int sound = 0;
    for (int attempt = 0; attempt < attempts * 3 && sound < s.candidates; ++attempt) {
        CarveSettings carve;
        // A little spread around the curve's size, and now and then a wide room instead of a tall one.
        carve.rows = std::clamp(static_cast<int>(std::lround(target.rows)) + random.Range(-1, 2), 3, 50);
        carve.columns = std::clamp(static_cast<int>(std::lround(target.columns)) + random.Range(-1, 2), 3, 50);
        if (random.Value() < 0.25f) std::swap(carve.rows, carve.columns);
        carve.style = DrawStyle(random);
        carve.moves = std::max(2, static_cast<int>(target.swipes * (1.5 + 2.5 * random.Value())));
        carve.fill = 0.3f + 0.3f * random.Value();
        const BlockMatrix level = CarveLevel(carve, random);
        int floor = 0;
        for (const int32_t c : level.Cells()) floor += c != 0 ? 1 : 0;
        if (floor < 4 || !SoundInEveryOrientation(level, randomFile)) continue;
        const std::optional<LevelGrade> grade = GradeLevel(level, options);
        if (!grade || grade->swipes < 2) continue;
        ++sound;
        // Closest to the curve's swipes; among equals the one whose first swipe is more of a choice,
        // and rooms that use their rectangle (a sprawl of floor reads better than a thin thread).
        const double fill = double(floor) / double(level.Rows() * level.Columns());
        const double score = std::abs(grade->swipes - target.swipes) - 0.3 * grade->awayMoves - 1.5 * fill;
        if (!best || score < best->score) best = Pick{level, *grade, carve.style, score};
    }
    return best;
}

void WriteLevel(const std::filesystem::path& file, const BlockMatrix& m) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) out << static_cast<char>('0' + m.At(i, j));
        out << '\n';
    }
}

}  // namespace

bool BuildLevelSet(const std::filesystem::path& settingsFile, const std::filesystem::path& out, int threads) {
    const Settings s = ReadSettings(settingsFile);
    std::filesystem::create_directories(out);
    const int count = s.last - s.first + 1;
    std::vector<std::optional<Pick>> picks(static_cast<size_t>(count));
    std::atomic<int> next{0};
    std::mutex printing;
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) {
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) {
                picks[static_cast<size_t>(i)] = MakeLevel(s, s.first + i);
                std::lock_guard lock(printing);
                const auto& p = picks[static_cast<size_t>(i)];
                if (p) {
                    fmt::print("{:>3}.txt {:>2}x{:<2} {:<9} {}\n", s.first + i, p->level.Rows(), p->level.Columns(),
                               ToString(p->style), p->grade.Summary());
                } else {
                    fmt::print("{:>3}.txt: no sound candidate\n", s.first + i);
                }
                std::fflush(stdout);
            }
        });
    }
    for (std::thread& w : workers) w.join();
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        if (picks[static_cast<size_t>(i)]) {
            WriteLevel(out / fmt::format("{}.txt", s.first + i), picks[static_cast<size_t>(i)]->level);
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace game::tools
