#include "LevelSetBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "LevelDesigner.h"
#include "LevelGrade.h"
#include "LevelLook.h"
#include "LevelPlan.h"
#include "LevelSetSettings.h"
#include "game/core/Constants.h"
#include "game/levels/LevelOrientation.h"
#include "game/levels/LevelVerifier.h"

namespace game::tools {
namespace {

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
    LevelPlan plan;
    double score = 0;
};

// The sound candidates of a plan, best first, at most `keep` of them.
std::vector<Pick> MakeLevel(const LevelSetSettings& s, const LevelPlan& plan, size_t keep, uint64_t round = 0) {
    engine::Pcg32 random(s.seed * 1000003ULL + static_cast<uint64_t>(plan.number), 0xda3e39cb94b95bdbULL + 2 * round);
    const bool randomFile = plan.number >= Constants::RandomLevelMinRange && plan.number < Constants::RandomLevelMaxRange;
    GradeOptions options;
    options.maxStates = s.maxStates;
    options.beamWidth = s.beamWidth;
    std::vector<Pick> picks;
    int graded = 0;
    const int attempts = s.candidates * (randomFile ? 12 : 6);
    for (int attempt = 0; attempt < attempts && graded < s.candidates; ++attempt) {
        // Half-way through without a sound candidate, the plan gives way to a plain court.
        const bool fallback = attempt >= attempts / 2 && picks.empty();
        DesignSettings design;
        design.outline = fallback ? Outline::Box : plan.outline;
        design.fill = fallback ? Fill::Court : plan.fill;
        design.symmetry = fallback ? Symmetry::None : plan.symmetry;
        // Designs paint at different rates (a spiral is one long roll after another, a hall of pillars
        // many short ones), so candidates come in a range of sizes and the difficulty picks among them.
        const double scale = 0.65 + 0.45 * random.Value();
        design.rows = std::clamp(static_cast<int>(std::lround(plan.rows * scale)) + random.Range(-1, 2), 2, 50);
        design.columns = std::clamp(static_cast<int>(std::lround(plan.columns * scale)) + random.Range(-1, 2), 2, 50);
        const double growth = std::min(1.0, plan.number / 300.0);
        design.pillars = static_cast<float>(0.03 * random.Value());
        design.fins = random.Range(0, 1 + static_cast<int>(4 * growth));
        design.deadEnds = random.Range(0, 3 + static_cast<int>(3 * growth));
        const std::optional<BlockMatrix> level = DesignLevel(design, random);
        if (!level || !SoundInEveryOrientation(*level, randomFile)) continue;
        const std::optional<LevelGrade> grade = GradeLevel(*level, options);
        if (!grade || grade->swipes < 2) continue;
        ++graded;
        const double score = 1.5 * std::abs(grade->difficulty - plan.difficulty) + LookPenalty(*level) +
                             0.5 * (std::abs(level->Rows() - plan.rows) + std::abs(level->Columns() - plan.columns)) +
                             (fallback ? 3.0 : 0.0);
        if (std::any_of(picks.begin(), picks.end(), [&](const Pick& p) { return p.level == *level; })) continue;
        LevelPlan used = plan;
        used.outline = design.outline;
        used.fill = design.fill;
        used.symmetry = design.symmetry;
        picks.push_back(Pick{*level, *grade, used, score});
    }
    std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) { return a.score < b.score; });
    if (picks.size() > keep) picks.resize(keep);
    return picks;
}

// The level as the game may show it, the same for all eight turns and mirrors of it.
std::string CanonicalForm(const BlockMatrix& m) {
    std::string best;
    for (const LevelOrientation o : LevelVerifier::AllOrientations()) {
        const BlockMatrix v = ApplyOrientation(m, o);
        std::string text = fmt::format("{}x{}:", v.Rows(), v.Columns());
        for (const int32_t c : v.Cells()) text += static_cast<char>('0' + c);
        if (best.empty() || text < best) best = text;
    }
    return best;
}

// The level with each run of equal rows kept once, then each run of equal columns: the same for a
// design drawn taller or wider, so a ring or a pipe stretched by a cell reads as the one before.
BlockMatrix Squeezed(const BlockMatrix& m) {
    std::vector<int> rows, columns;
    auto sameRows = [&](int a, int b) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (m.At(a, j) != m.At(b, j)) return false;
        }
        return true;
    };
    for (int i = 0; i < m.Rows(); ++i) {
        if (rows.empty() || !sameRows(rows.back(), i)) rows.push_back(i);
    }
    auto sameColumns = [&](int a, int b) {
        for (const int i : rows) {
            if (m.At(i, a) != m.At(i, b)) return false;
        }
        return true;
    };
    for (int j = 0; j < m.Columns(); ++j) {
        if (columns.empty() || !sameColumns(columns.back(), j)) columns.push_back(j);
    }
    BlockMatrix out(static_cast<int>(rows.size()), static_cast<int>(columns.size()));
    for (size_t a = 0; a < rows.size(); ++a) {
        for (size_t b = 0; b < columns.size(); ++b) out.At(static_cast<int>(a), static_cast<int>(b)) = m.At(rows[a], columns[b]);
    }
    return out;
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
    const LevelSetSettings s = ReadLevelSetSettings(settingsFile);
    const std::vector<LevelPlan> plans = PlanLevels(s);
    std::filesystem::create_directories(out);
    const int count = static_cast<int>(plans.size());
    std::vector<std::vector<Pick>> candidates(static_cast<size_t>(count));
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < std::max(1, threads); ++t) {
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++)
                candidates[static_cast<size_t>(i)] = MakeLevel(s, plans[static_cast<size_t>(i)], 12);
        });
    }
    for (std::thread& w : workers) w.join();

    // In level order, the best candidate that no earlier level already is (turned or mirrored), with a
    // word from the level before: a level much easier than the last one, or a jump far above it, breaks
    // the ramp a player feels (breathers are meant to be easier).
    bool ok = true;
    std::set<std::string> used;
    double previous = 0.0;
    std::vector<std::string> recent;  // the last levels written, squeezed
    for (int i = 0; i < count; ++i) {
        const LevelPlan& plan = plans[static_cast<size_t>(i)];
        const Pick* chosen = nullptr;
        double chosenScore = 0.0;
        // Small levels run out of new layouts sooner; another round of candidates usually has one.
        for (uint64_t round = 1; round <= 3; ++round) {
            const std::vector<Pick>& mine = candidates[static_cast<size_t>(i)];
            if (std::any_of(mine.begin(), mine.end(), [&](const Pick& p) { return used.count(CanonicalForm(p.level)) == 0; }))
                break;
            std::vector<Pick> more = MakeLevel(s, plan, 12, round);
            candidates[static_cast<size_t>(i)].insert(candidates[static_cast<size_t>(i)].end(), more.begin(), more.end());
        }
        for (const Pick& p : candidates[static_cast<size_t>(i)]) {
            if (used.count(CanonicalForm(p.level)) != 0) continue;
            const double d = p.grade.difficulty;
            // A level that is one of the last few drawn taller or wider reads as a repeat.
            const std::string squeezed = CanonicalForm(Squeezed(p.level));
            double repeat = 0.0;
            for (const std::string& r : recent) repeat += r == squeezed ? 3.0 : 0.0;
            const double ramp =
                repeat +
                (plan.breather ? 0.0 : 0.8 * std::max(0.0, previous - 2.0 - d) + 0.5 * std::max(0.0, d - previous - 6.0));
            if (!chosen || p.score + ramp < chosenScore) {
                chosen = &p;
                chosenScore = p.score + ramp;
            }
        }
        if (chosen) {
            used.insert(CanonicalForm(chosen->level));
            recent.push_back(CanonicalForm(Squeezed(chosen->level)));
            if (recent.size() > 8) recent.erase(recent.begin());
            if (!plan.breather) previous = chosen->grade.difficulty;
        }
        if (!chosen) {
            fmt::print("{:>3}.txt: no sound candidate of its own\n", plan.number);
            ok = false;
            continue;
        }
        fmt::print("{:>3}.txt {:>2}x{:<2} {:<8} {:<8} {:<10} {}{} (aim {:.1f}) floor {:.0f}%\n", plan.number,
                   chosen->level.Rows(), chosen->level.Columns(), ToString(chosen->plan.outline), ToString(chosen->plan.fill),
                   ToString(chosen->plan.symmetry), plan.breather ? "breather " : "", chosen->grade.Summary(), plan.difficulty,
                   100.0 * FloorShare(chosen->level));
        WriteLevel(out / fmt::format("{}.txt", plan.number), chosen->level);
    }
    return ok;
}

}  // namespace game::tools
