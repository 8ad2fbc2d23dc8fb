/*
 * Reads a folder of numbered level files into one record per level, then derives everything else
 * from those records. SurveyFolder does the file reading and solving; FirstSights, CheckSetRules
 * and BandReport take its result and index levels by number, so the records must start at 0 and
 * have no gaps. CheckSetRules and BandReport both call FirstSights to learn where new things
 * appear. EconomyReport stands apart: it formats a list of per-level economy records made
 * elsewhere, in bands of the same width.
 */
#include "SetSurvey.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "LevelGrade.h"
#include "Likeness.h"
#include "RampRules.h"
#include "SetPieceSigns.h"
#include "game/content/EnemyRoster.h"
#include "game/core/LevelGrid.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelFileStore.h"
#include "game/levels/LevelSolver.h"

namespace game::tools {
namespace {

constexpr double LeastSecondsPerSwipe = 1.0;  // from level 10 on
// Compared with the median over levels 10 and up, while the limit above applies to each of those
// levels alone.
constexpr double LeastMedianSecondsPerSwipe = 1.3;
// Shared by the solve in SurveyFolder and the grading in HoldsAChoice, so both searches get the
// same limit.
constexpr int SurveyBudget = 3'000'000;

int Count(const BlockMatrix& m, BlockState state) {
    int n = 0;
    for (const int32_t c : m.Cells()) n += c == static_cast<int32_t>(state) ? 1 : 0;
    return n;
}

// Whether some first swipe starts no plan as short as the best: the level asks for a choice.
bool HoldsAChoice(const BlockMatrix& blocks) {
    // A level that cannot be graded within the budget counts as holding no choice, so
    // CheckSetRules reports it rather than letting it pass.
    const std::optional<LevelGrade> grade = GradeLevel(blocks, {SurveyBudget, 200});
    return grade && grade->awayMoves > 0;
}

// Takes its list by value because sorting would disturb the caller's order. An even count averages
// the middle two: 1.2, 1.6, 1.4, 2.0 sorts to 1.2, 1.4, 1.6, 2.0 and gives 1.5. The empty case
// returns first, since n / 2 - 1 would wrap around for n = 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace

SetSurvey SurveyFolder(const std::filesystem::path& folder) {
    SetSurvey survey;
    LevelFileStore store(BundleAccess::PlainPath, folder);
    const auto started = std::chrono::steady_clock::now();
    // Counts up from 0 and stops at the first missing file, so with 0, 1, 2 and 4 present, level 4
    // is not surveyed. This keeps a record's index equal to its level number.
    for (int n = 0; std::filesystem::exists(folder / fmt::format("{}.txt", n)); ++n) {
        SurveyedLevel level;
        level.number = n;
        const std::optional<BlockMatrix> blocks = store.ReadBlocks(n);
        // An unreadable level ends the survey; skipping it instead would shift the later records
        // away from their numbers.
        if (!blocks) break;
        level.blocks = *blocks;
        level.par = store.ReadPar(n);
        SolveOptions options;
        options.maxStates = SurveyBudget;
        options.greedyFallback = false;
        const Solution solution = LevelSolver::SolveLevel(*blocks, options);
        // Only a plan marked optimal sets the count. Otherwise it stays -1, which CheckSetRules
        // reads as not proved.
        if (solution.optimal) level.swipes = static_cast<int>(solution.moves.size());
        // Everything but walls counts as floor, including cells already painted and cells holding
        // a goblin.
        level.floor = static_cast<int>(blocks->Cells().size()) - Count(*blocks, BlockState::Solid);
        level.goblins = Count(*blocks, BlockState::EmptyEnemy);
        level.painted = Count(*blocks, BlockState::Painted);
        // The max keeps the -1 of an unproved level out of the time formula.
        level.starSecondsPerSwipe = StarSecondsPerSwipe(level.floor, std::max(level.swipes, 0));
        level.pieces = SetPiecesSeen(*blocks);
        survey.levels.push_back(std::move(level));
    }
    survey.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return survey;
}

// Enemy kinds come from the roster's constants, whatever the length of the survey; set pieces come
// from the levels, where the first insertion of a piece marks its first sight. This relies on the
// levels being in ascending order.
std::vector<FirstSight> FirstSights(const SetSurvey& survey) {
    std::vector<FirstSight> sights{{content::ShieldGoblinLevel, "shield goblins"},
                                   {content::RoyalGoblinLevel, "royal goblins"},
                                   {content::BruteGoblinLevel, "brutes"}};
    std::set<SetPiece> seen;
    for (const SurveyedLevel& l : survey.levels) {
        for (const SetPiece p : l.pieces) {
            if (seen.insert(p).second) sights.push_back({l.number, ToString(p)});
        }
    }
    // A stable sort leaves an enemy kind ahead of a set piece first met on the same level, because
    // the kinds were pushed first.
    std::stable_sort(sights.begin(), sights.end(), [](const FirstSight& a, const FirstSight& b) { return a.level < b.level; });
    return sights;
}

std::vector<std::string> CheckSetRules(const SetSurvey& survey) {
    std::vector<std::string> faults;
    const std::vector<SurveyedLevel>& all = survey.levels;
    // Later steps use all.front() and all.begin() + 1, which need at least one level.
    if (all.empty()) return {"no level 0"};
    std::map<std::string, int> seen;
    std::vector<double> perSwipe;
    for (size_t i = 0; i < all.size(); ++i) {
        const SurveyedLevel& l = all[i];
        const std::string name = fmt::format("{}.txt", l.number);
        // Without a proved count the par and time rules have nothing to compare with, so the level
        // gets this one fault and skips the rest, including the likeness table.
        if (l.swipes < 0) {
            faults.push_back(name + ": fewest swipes not proved");
            continue;
        }
        // Level 0 must still have its fewest swipes proved, but it is exempt from the rules below
        // and does not enter the likeness table.
        if (l.number == 0) continue;  // the tutorial's own ring
        // An empty optional never equals an int, so a level without a par is reported here too, as
        // "none".
        if (l.par != l.swipes) {
            faults.push_back(fmt::format("{}: par {} where the fewest swipes are {}", name, l.par ? std::to_string(*l.par) : "none",
                                         l.swipes));
        }
        if (l.number >= 10) {
            perSwipe.push_back(l.starSecondsPerSwipe);
            if (l.starSecondsPerSwipe < LeastSecondsPerSwipe)
                faults.push_back(fmt::format("{}: 3 stars leave {:.2f} s a swipe", name, l.starSecondsPerSwipe));
        }
        if (PlainRing(l.blocks)) faults.push_back(name + ": a plain ring");
        // emplace keeps the first level stored under a key. If levels 12, 40 and 70 share one,
        // both 40 and 70 are reported as playing like 12.
        const auto [twin, fresh] = seen.emplace(LikenessKey(l.blocks), l.number);
        if (!fresh) faults.push_back(fmt::format("{}: plays like {}.txt", name, twin->second));
        // The level number is tested first, so the costly grading runs for levels 1 to 5 only.
        if (l.number <= 5 && !HoldsAChoice(l.blocks)) faults.push_back(name + ": no first swipe that wastes swipes");
    }
    const std::vector<FirstSight> sights = FirstSights(survey);
    // Only full windows are checked. With levels 0 to 120 and a width of 50, these are 1 to 50 and
    // 51 to 100; levels 101 to 120 are left until their window is complete.
    for (int from = 1; from + NewElementEvery - 1 < static_cast<int>(all.size()); from += NewElementEvery) {
        const int to = from + NewElementEvery - 1;
        if (std::none_of(sights.begin(), sights.end(), [&](const FirstSight& f) { return f.level >= from && f.level <= to; }))
            faults.push_back(fmt::format("levels {} to {}: nothing a player has not met before", from, to));
    }
    std::vector<int> swipes;
    for (const SurveyedLevel& l : all) swipes.push_back(l.swipes);
    for (const RampBreak& b : RampBreaks(swipes)) faults.push_back(b.Describe());
    if (Median(perSwipe) < LeastMedianSecondsPerSwipe)
        faults.push_back(fmt::format("the median 3-star time is {:.2f} s a swipe", Median(perSwipe)));
    // The end is capped at index 6, exclusive, so a set shorter than six levels is not read past
    // its end.
    if (std::none_of(all.begin() + 1, all.begin() + std::min<size_t>(all.size(), 6), [](const SurveyedLevel& l) { return l.goblins > 0; }))
        faults.push_back("no goblin is placed in levels 1 to 5");
    // The tutorial's first swipe meets no goblin: every roll from its start stays in column 0, which
    // random goblins never take.
    LevelGrid tutorial(all.front().blocks);
    const GridPosition start = tutorial.PlayerPos();
    for (const Direction d : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
        tutorial.SetPlayerPos(start);
        const SlideResult slide = tutorial.TraceSlide(d, FlattenEveryEnemy{});
        // Here y is the column. A swipe that does not move the player is no roll and is passed
        // over.
        if (slide.length > 0 && slide.stop.y != 0) faults.push_back(fmt::format("0.txt: a first swipe {} can meet a goblin", ToString(d)));
    }
    return faults;
}

std::string BandReport(const SetSurvey& survey) {
    std::string out = fmt::format("{:>9} {:>7} {:>7} {:>14} {:>7} {:>7}\n", "levels", "floor", "swipes", "3-star s/swipe",
                                  "goblins", "painted");
    out += fmt::format("{:>9} {:>7} {:>7} {:>6} {:>7} {:>7} {:>7}\n", "", "mean", "mean", "median", "least", "placed", "cells");
    const std::vector<SurveyedLevel>& all = survey.levels;
    // Starts at 1, leaving the tutorial out of the figures. The last band may be short: with
    // levels 0 to 60 and bands of 25, it is 51 to 60 and its means divide by 10.
    for (int from = 1; from < static_cast<int>(all.size()); from += ShowcaseEvery) {
        const int to = std::min(static_cast<int>(all.size()) - 1, from + ShowcaseEvery - 1);
        // least starts far above any real time so that the band's first level replaces it.
        double floor = 0, swipes = 0, least = 1e9;
        int goblins = 0, painted = 0;
        std::vector<double> perSwipe;
        for (int n = from; n <= to; ++n) {
            const SurveyedLevel& l = all[static_cast<size_t>(n)];
            floor += l.floor;
            swipes += l.swipes;
            perSwipe.push_back(l.starSecondsPerSwipe);
            least = std::min(least, l.starSecondsPerSwipe);
            goblins += l.goblins;
            painted += l.painted;
        }
        const double count = to - from + 1;
        out += fmt::format("{:>4}-{:<4} {:>7.1f} {:>7.1f} {:>6.2f} {:>7.2f} {:>7} {:>7}\n", from, to, floor / count, swipes / count,
                           Median(perSwipe), least, goblins, painted);
    }
    out += "first met:\n";
    for (const FirstSight& f : FirstSights(survey)) out += fmt::format("{:>9}: {}\n", f.level, f.what);
    return out;
}

std::string EconomyReport(const std::vector<LevelEconomy>& run) {
    std::string out = fmt::format("{:>9} {:^35} {:^13} {:>6} {:>9} {:>5}\n", "levels", "enemies a level, by kind", "coins",
                                  "player", "coins", "rocks");
    out += fmt::format("{:>9}", "");
    for (const char* kind : EnemyKindNames) out += fmt::format(" {:>6}", kind);
    out += fmt::format(" {:>6} {:>6} {:>6} {:>9} {:>5}\n", "level", "band", "level", "held", "owned");
    std::vector<std::string> unlocks;
    int owned = 1;  // the rock every player starts with
    for (size_t from = 0; from < run.size(); from += ShowcaseEvery) {
        const size_t to = std::min(run.size(), from + ShowcaseEvery);
        // The size must agree with byKind and with the number of names in EnemyKindNames, or the
        // figures will not line up under their headings.
        std::array<double, 5> kinds{};
        long long coins = 0;
        std::vector<std::string> unlocked;
        for (size_t i = from; i < to; ++i) {
            for (size_t k = 0; k < kinds.size(); ++k) kinds[k] += run[i].byKind[k];
            coins += run[i].coins;
            unlocked.insert(unlocked.end(), run[i].unlocked.begin(), run[i].unlocked.end());
            // owned is never reset between bands, so each row shows the running total at the end
            // of its band.
            owned += static_cast<int>(run[i].bought.size());
        }
        const double count = static_cast<double>(to - from);
        const std::string band = fmt::format("{}-{}", run[from].number, run[to - 1].number);
        out += fmt::format("{:>9}", band);
        for (const double k : kinds) out += fmt::format(" {:>6.1f}", k / count);
        // The enemy and first coin figures are means per level and the second coin figure is the
        // band's sum, while player level and coins held are read from the band's last level.
        out += fmt::format(" {:>6.0f} {:>6} {:>6} {:>9} {:>5}\n", static_cast<double>(coins) / count, coins, run[to - 1].playerLevel,
                           run[to - 1].coinsHeld, owned);
        // Unlock lines are held back until the table is finished; a band that unlocks nothing gets
        // no line.
        if (!unlocked.empty()) unlocks.push_back(fmt::format("{:>9}: {}", band, fmt::join(unlocked, ", ")));
    }
    out += "rocks unlocked, by band:\n";
    for (const std::string& line : unlocks) out += line + "\n";
    return out;
}

}  // namespace game::tools
