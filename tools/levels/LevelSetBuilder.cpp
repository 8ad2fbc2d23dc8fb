#include "LevelSetBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "LevelDesigner.h"
#include "LevelGrade.h"
#include "LevelLook.h"
#include "Likeness.h"
#include "LevelPlan.h"
#include "LevelSetSettings.h"
#include "RampRules.h"
#include "game/core/Constants.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelFileStore.h"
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
    options.requireProof = true;
    options.leastSecondsPerSwipe = plan.number >= 10 ? s.minSecondsPerSwipe : 0.8;
    std::vector<Pick> picks;
    int graded = 0;
    const int attempts = s.candidates * (randomFile ? 12 : 6);
    for (int attempt = 0; attempt < attempts && graded < s.candidates; ++attempt) {
        // Half-way through without a sound candidate, the plan gives way to a plain court.
        const bool fallback = attempt >= attempts / 2 && picks.empty();
        DesignSettings design;
        design.outline = fallback ? Outline::Path : plan.outline;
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
        std::optional<BlockMatrix> level = DesignLevel(design, random);
        if (!level || PlainRing(*level) || !SoundInEveryOrientation(*level, randomFile)) continue;
        // Painted floor and placed goblins leave the rolls as they are, so the level stays sound.
        bool laid = LaySetPiece(*level, plan.setPiece, random);
        if (!laid && plan.introduces) continue;
        // Rolls stay as they were, but a turned or mirrored copy must still find unpainted floor to start on.
        if (laid && plan.setPiece != SetPiece::None && !SoundInEveryOrientation(*level, randomFile)) continue;
        const std::optional<LevelGrade> grade = GradeLevel(*level, options);
        // Every shipped count is proved: the par a player is shown is the true fewest.
        if (!grade || !grade->proved || grade->swipes < 2) continue;
        ++graded;
        // The opening's little puzzles each hold a first swipe that wastes swipes.
        if (plan.number <= 5 && grade->awayMoves == 0) continue;
        const double least = plan.number >= 10 ? s.minSecondsPerSwipe : 0.8;
        if (grade->starSecondsPerSwipe < least) continue;
        const double score = 1.5 * std::abs(grade->difficulty - plan.difficulty) + LookPenalty(*level) +
                             0.5 * (std::abs(level->Rows() - plan.rows) + std::abs(level->Columns() - plan.columns)) +
                             8.0 * std::max(0.0, s.aimSecondsPerSwipe - grade->starSecondsPerSwipe) + (fallback ? 3.0 : 0.0);
        if (std::any_of(picks.begin(), picks.end(), [&](const Pick& p) { return p.level == *level; })) continue;
        LevelPlan used = plan;
        if (fallback || !laid) used.setPiece = SetPiece::None;
        used.outline = design.outline;
        used.fill = design.fill;
        used.symmetry = design.symmetry;
        picks.push_back(Pick{*level, *grade, used, score});
    }
    std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) { return a.score < b.score; });
    if (picks.size() > keep) picks.resize(keep);
    return picks;
}

// The rows, then the proved fewest swipes as the level's par.
void WriteLevel(const std::filesystem::path& file, const BlockMatrix& m, int par) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) out << static_cast<char>('0' + m.At(i, j));
        out << '\n';
    }
    out << LevelFileParser::ParLine(par) << '\n';
}

// Each level's chosen fewest swipes by level number, -1 where none was chosen (or the level is not the set's).
std::vector<int> SwipesByNumber(const std::vector<LevelPlan>& plans, const std::vector<std::optional<Pick>>& chosen) {
    std::vector<int> swipes(plans.empty() ? 0 : static_cast<size_t>(plans.back().number) + 1, -1);
    for (size_t i = 0; i < plans.size(); ++i) {
        if (chosen[i]) swipes[static_cast<size_t>(plans[i].number)] = chosen[i]->grade.swipes;
    }
    return swipes;
}

// What a level drawn again between its neighbours must fit: every level's fewest swipes by number,
// the likeness keys of the set, and the neighbours' difficulty and size to aim at.
struct Between {
    std::vector<int> swipes;
    std::set<std::string> used;
    std::string ownKey;  // the level being replaced may come back as it was
    std::vector<const Pick*> neighbours;
};

// The level chosen in order may still break the ramp once its next neighbour is known (a milestone
// below both, a step the candidates could not keep). Such a level, or the neighbour that makes the
// step, is drawn again aimed between its neighbours; the best candidate that leaves every rule near it
// kept and is no other level is returned.
std::optional<Pick> DrawBetween(const LevelSetSettings& s, const LevelPlan& plan, std::vector<Pick>& pool, Between between) {
    const size_t number = static_cast<size_t>(plan.number);
    if (number >= between.swipes.size() || between.neighbours.empty()) return std::nullopt;
    const auto keeps = [&](const Pick& p) {
        const std::string key = LikenessKey(p.level);
        if (key != between.ownKey && between.used.count(key) != 0) return false;
        between.swipes[number] = p.grade.swipes;
        // Dropping below both neighbours would keep the rules only by making the level a breather.
        if (!plan.breather && IsBreather(between.swipes, number)) return false;
        return RampBreaksNear(between.swipes, number).empty();
    };
    // Aimed between the neighbours, a milestone a little above the harder one.
    double difficulty = 0, rows = 0, columns = 0;
    for (const Pick* n : between.neighbours) {
        difficulty = plan.milestone ? std::max(difficulty, n->grade.difficulty) : difficulty + n->grade.difficulty;
        rows += n->level.Rows();
        columns += n->level.Columns();
    }
    const double count = static_cast<double>(between.neighbours.size());
    LevelPlan aimed = plan;
    aimed.difficulty = plan.milestone ? 1.1 * difficulty : difficulty / count;
    aimed.rows = rows / count;
    aimed.columns = columns / count;
    static constexpr double Offsets[] = {0.0, 2.0, -2.0, 4.0, -4.0, 6.0};
    for (uint64_t round = 0; round <= std::size(Offsets); ++round) {
        if (round > 0) {
            LevelPlan drawn = aimed;
            drawn.difficulty = std::max(1.0, aimed.difficulty + Offsets[round - 1]);
            std::vector<Pick> more = MakeLevel(s, drawn, 40, 100 + round);
            pool.insert(pool.end(), more.begin(), more.end());
        }
        const Pick* best = nullptr;
        for (const Pick& p : pool) {
            if (keeps(p) && (!best || p.score < best->score)) best = &p;
        }
        if (best) return *best;
    }
    if (!pool.empty()) {
        const auto [fewest, most] = std::minmax_element(pool.begin(), pool.end(),
                                                        [](const Pick& a, const Pick& b) { return a.grade.swipes < b.grade.swipes; });
        fmt::print("{:>3}.txt: none of {} candidates ({} to {} swipes) keeps the rules between its neighbours\n", plan.number,
                   pool.size(), fewest->grade.swipes, most->grade.swipes);
    }
    return std::nullopt;
}

bool Refit(const LevelSetSettings& s, const std::vector<LevelPlan>& plans, std::vector<std::vector<Pick>>& candidates,
           std::vector<std::optional<Pick>>& chosen, std::set<std::string>& used, size_t i) {
    if (i >= plans.size() || !chosen[i]) return false;
    Between between{SwipesByNumber(plans, chosen), used, LikenessKey(chosen[i]->level), {}};
    for (const size_t j : {i - 1, i + 1}) {
        if (j < plans.size() && chosen[j]) between.neighbours.push_back(&*chosen[j]);
    }
    const std::optional<Pick> best = DrawBetween(s, plans[i], candidates[i], between);
    if (!best) return false;
    fmt::print("{:>3}.txt: drawn again between its neighbours, {} swipes where it had {}\n", plans[i].number, best->grade.swipes,
               chosen[i]->grade.swipes);
    used.erase(between.ownKey);
    used.insert(LikenessKey(best->level));
    chosen[i] = *best;
    return true;
}

void RepairRamp(const LevelSetSettings& s, const std::vector<LevelPlan>& plans, std::vector<std::vector<Pick>>& candidates,
                std::vector<std::optional<Pick>>& chosen, std::set<std::string>& used) {
    if (plans.empty()) return;
    const int first = plans.front().number;
    std::set<std::pair<int, int>> givenUp;  // breaks no candidate mended, by kind and level
    for (;;) {
        const std::vector<RampBreak> breaks = RampBreaks(SwipesByNumber(plans, chosen));
        const auto open = std::find_if(breaks.begin(), breaks.end(),
                                       [&](const RampBreak& b) { return givenUp.count({b.kind, b.level}) == 0; });
        if (open == breaks.end()) return;
        // A milestone is drawn again itself, then a neighbour that would leave it no breather; a step,
        // first the later level, then the one before.
        std::vector<int> tries{open->level, open->level - 1};
        if (open->kind == RampBreak::MilestoneBreather) tries.push_back(open->level + 1);
        const bool mended = std::any_of(tries.begin(), tries.end(), [&](int level) {
            return level >= first && Refit(s, plans, candidates, chosen, used, static_cast<size_t>(level - first));
        });
        if (!mended) givenUp.insert({open->kind, open->level});
    }
}

// A shipped level as the builder would have graded it, for a folder's levels drawn again.
std::optional<Pick> Regrade(const LevelSetSettings& s, const BlockMatrix& level) {
    GradeOptions options;
    options.maxStates = s.maxStates;
    options.beamWidth = s.beamWidth;
    const std::optional<LevelGrade> grade = GradeLevel(level, options);
    if (!grade || !grade->proved) return std::nullopt;
    return Pick{level, *grade, {}, 0.0};
}

}  // namespace

bool RefitLevels(const std::filesystem::path& settingsFile, const std::filesystem::path& folder, const std::vector<int>& numbers) {
    const LevelSetSettings s = ReadLevelSetSettings(settingsFile);
    const std::vector<LevelPlan> plans = PlanLevels(s);
    LevelFileStore store(BundleAccess::PlainPath, folder);
    std::vector<std::optional<BlockMatrix>> files;
    for (int n = 0; std::filesystem::exists(folder / fmt::format("{}.txt", n)); ++n) files.push_back(store.ReadBlocks(n));
    bool ok = true;
    for (const int number : numbers) {
        const auto plan = std::find_if(plans.begin(), plans.end(), [&](const LevelPlan& p) { return p.number == number; });
        const size_t at = static_cast<size_t>(number);
        if (plan == plans.end() || at >= files.size() || !files[at]) {
            fmt::print("{}.txt: not a level of the settings' set in the folder\n", number);
            ok = false;
            continue;
        }
        Between between;
        for (size_t n = 0; n < files.size(); ++n) {
            const std::optional<int> par = n < files.size() && files[n] ? store.ReadPar(static_cast<int>(n)) : std::nullopt;
            between.swipes.push_back(par.value_or(-1));
            if (files[n]) between.used.insert(LikenessKey(*files[n]));
        }
        between.swipes[0] = -1;  // the tutorial's file has no par and takes no part in the ramp
        between.ownKey = LikenessKey(*files[at]);
        std::vector<Pick> neighbours;
        for (const size_t j : {at - 1, at + 1}) {
            if (j >= 1 && j < files.size() && files[j]) {
                if (std::optional<Pick> p = Regrade(s, *files[j])) neighbours.push_back(*p);
            }
        }
        for (const Pick& p : neighbours) between.neighbours.push_back(&p);
        std::vector<Pick> pool = MakeLevel(s, *plan, 40);
        const std::optional<Pick> best = DrawBetween(s, *plan, pool, between);
        if (!best) {
            fmt::print("{}.txt: no candidate keeps the rules between its neighbours\n", number);
            ok = false;
            continue;
        }
        fmt::print("{}.txt: drawn again between its neighbours, {} swipes where it had {}: {}\n", number, best->grade.swipes,
                   between.swipes[at], best->grade.Summary());
        WriteLevel(folder / fmt::format("{}.txt", number), best->level, best->grade.swipes);
        files[at] = best->level;
    }
    return ok;
}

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
                candidates[static_cast<size_t>(i)] = MakeLevel(s, plans[static_cast<size_t>(i)], 40);
        });
    }
    for (std::thread& w : workers) w.join();

    // In level order, the best candidate that no earlier level already is (turned or mirrored), with a
    // word from the level before: a level much easier than the last one, or a jump far above it, breaks
    // the ramp a player feels (breathers are meant to be easier).
    bool ok = true;
    std::set<std::string> used;  // likeness keys of the levels written
    double previous = 0.0;
    std::vector<std::optional<Pick>> chosenPicks(static_cast<size_t>(count));
    int previousSwipes = -1;  // of the last level that was no breather
    int lastSwipes = 0;       // of the level just before
    double previousRows = 0, previousColumns = 0;
    for (int i = 0; i < count; ++i) {
        const LevelPlan& plan = plans[static_cast<size_t>(i)];
        const auto fits = [&](const Pick& p) {
            if (used.count(LikenessKey(p.level)) != 0) return false;
            // A showcase asks at least what the level before it did, so it never reads as a breather.
            if (plan.milestone && p.grade.swipes < lastSwipes) return false;
            return plan.breather || previousSwipes < 0 || std::abs(p.grade.swipes - previousSwipes) <= s.maxSwipeStep;
        };
        const Pick* chosen = nullptr;
        double chosenScore = 0.0;
        // Small levels run out of new layouts sooner; more rounds of candidates usually hold one.
        for (uint64_t round = 1; round <= 5; ++round) {
            const std::vector<Pick>& mine = candidates[static_cast<size_t>(i)];
            if (std::any_of(mine.begin(), mine.end(), fits)) break;
            // Past the first round the candidates are drawn like the level before: a plan whose own
            // difficulty sits too far from its neighbour's would leave the ramp with a step.
            LevelPlan nearer = plan;
            if (round >= 2 && !plan.breather && previousSwipes >= 0) {
                nearer.difficulty = previous + (round >= 4 ? 2.0 : 0.0) + (plan.milestone ? 0.15 * previous : 0.0);
                nearer.rows = previousRows;
                nearer.columns = previousColumns;
            }
            std::vector<Pick> more = MakeLevel(s, nearer, 40, round);
            candidates[static_cast<size_t>(i)].insert(candidates[static_cast<size_t>(i)].end(), more.begin(), more.end());
        }
        for (const Pick& p : candidates[static_cast<size_t>(i)]) {
            if (!fits(p)) continue;
            const double d = p.grade.difficulty;
            const double ramp =
                plan.breather ? 0.0 : 0.8 * std::max(0.0, previous - 2.0 - d) + 0.5 * std::max(0.0, d - previous - 6.0);
            if (!chosen || p.score + ramp < chosenScore) {
                chosen = &p;
                chosenScore = p.score + ramp;
            }
        }
        if (!chosen) {
            // Last resort: the nearest step among the levels not yet in the set, named in the output.
            for (const Pick& p : candidates[static_cast<size_t>(i)]) {
                if (used.count(LikenessKey(p.level)) != 0) continue;
                const double step = previousSwipes < 0 ? 0.0 : std::abs(p.grade.swipes - previousSwipes);
                if (!chosen || step < chosenScore) {
                    chosen = &p;
                    chosenScore = step;
                }
            }
            if (chosen) fmt::print("{:>3}.txt: no candidate keeps the ramp's step; the nearest is taken\n", plan.number);
        }
        if (chosen) {
            used.insert(LikenessKey(chosen->level));
            lastSwipes = chosen->grade.swipes;
            if (!plan.breather) {
                previous = chosen->grade.difficulty;
                previousSwipes = chosen->grade.swipes;
                previousRows = chosen->level.Rows();
                previousColumns = chosen->level.Columns();
            }
            chosenPicks[static_cast<size_t>(i)] = *chosen;
        } else {
            fmt::print("{:>3}.txt: no sound candidate of its own\n", plan.number);
            ok = false;
        }
    }

    RepairRamp(s, plans, candidates, chosenPicks, used);

    for (int i = 0; i < count; ++i) {
        const LevelPlan& plan = plans[static_cast<size_t>(i)];
        const std::optional<Pick>& chosen = chosenPicks[static_cast<size_t>(i)];
        if (!chosen) continue;
        fmt::print("{:>3}.txt {:>2}x{:<2} {:<8} {:<8} {:<10} {:<14} {}{}{} (aim {:.1f}) floor {:.0f}%\n", plan.number,
                   chosen->level.Rows(), chosen->level.Columns(), ToString(chosen->plan.outline), ToString(chosen->plan.fill),
                   ToString(chosen->plan.symmetry), ToString(chosen->plan.setPiece), plan.breather ? "breather " : "",
                   plan.milestone ? "milestone " : "", chosen->grade.Summary(), plan.difficulty, 100.0 * FloorShare(chosen->level));
        WriteLevel(out / fmt::format("{}.txt", plan.number), chosen->level, chosen->grade.swipes);
    }
    std::vector<int> swipes = SwipesByNumber(plans, chosenPicks);
    for (const RampBreak& b : RampBreaks(swipes)) {
        fmt::print("{}\n", b.Describe());
        ok = false;
    }
    return ok;
}

}  // namespace game::tools
