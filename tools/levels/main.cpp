// levels: the level designer's command line.
//   levels solve FILE|DIR...   fewest swipes from the start cell (enemies left out), proved or not
//   levels verify DIR          every file well formed, startable, paintable and free of dead ends
//   levels generate ...        designed candidates of a shape and size, graded, only the sound ones
//   levels make-set SETTINGS OUT   the whole shipped set from its settings file
//   levels refit SETTINGS DIR N... some levels of a made set drawn again between their neighbours
//   levels check-set DIR       the set's own rules over a whole folder (pars proved, 3-star time, repeats)
//   levels report DIR          per band of 25 levels: floor, fewest swipes, 3-star time, placed pieces,
//                              enemies by kind, coins, and the rocks' unlocks and affordability along a run

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "LevelDesigner.h"
#include "LevelGrade.h"
#include "LevelSetBuilder.h"
#include "SetSurvey.h"
#include "engine/core/Log.h"
#include "game/core/LevelGrid.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelSetCheck.h"
#include "game/levels/LevelSolver.h"
#include "game/levels/LevelVerifier.h"

namespace {

using namespace game;

std::string Moves(const std::vector<Direction>& moves) {
    std::string text;
    // The space goes in front of each name but the first, so the text has none at either end.
    for (const Direction d : moves) text += (text.empty() ? "" : " ") + std::string(ToString(d));
    return text;
}

void PrintLevel(const BlockMatrix& m) {
    for (int i = 0; i < m.Rows(); ++i) {
        std::string line;
        // Adding the cell value to '0' gives one character per cell, which is a digit only while
        // the block states stay within 0 to 9.
        for (int j = 0; j < m.Columns(); ++j) line += static_cast<char>('0' + m.At(i, j));
        fmt::print("{}\n", line);
    }
}

// 0 when proved fewest, 1 when only some plan (or none) was found, 2 when the file is unusable.
int Solve(const std::string& file, int64_t maxStates) {
    // Binary mode hands the parser the bytes as stored, with no line-end translation by the
    // platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fmt::print(stderr, "{}: cannot open\n", file);
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    const ParsedLevelFile parsed = LevelFileParser::Parse(text.str());
    if (!parsed.blocks) {
        fmt::print(stderr, "{}: {}\n", file, parsed.fault);
        return 2;
    }
    // A layout fault does not stop the solve. It is kept to explain a failed search, or to be
    // printed as a warning beside a plan that was found.
    const LayoutCheck check = LevelVerifier::CheckLayout(*parsed.blocks);
    SolveOptions options;
    options.maxStates = maxStates;
    const Solution solution = LevelSolver::SolveLevel(*parsed.blocks, options);
    if (!solution.solved) {
        // If the layout passed its check, the message puts the failure down to the search limit;
        // otherwise it gives the layout's own fault.
        fmt::print("{}: no sequence of swipes paints every floor cell ({})\n", file,
                   check.ok ? "search budget spent" : check.fault);
        return 1;
    }
    int floor = 0;
    // Counts every cell that is not a wall, the same floor figure SurveyFolder uses, so the
    // seconds per swipe agree between the two commands.
    for (const int32_t c : parsed.blocks->Cells()) floor += c != static_cast<int32_t>(BlockState::Solid) ? 1 : 0;
    fmt::print("{}: {} swipes{}, 3 stars {:.2f} s a swipe: {}\n", file, solution.moves.size(),
               solution.optimal ? "" : " (not proved fewest)",
               tools::StarSecondsPerSwipe(floor, static_cast<int>(solution.moves.size())), Moves(solution.moves));
    // The warning leaves the exit code alone: a proved plan still returns 0.
    if (!check.ok) fmt::print("{}: warning: {}\n", file, check.fault);
    return solution.optimal ? 0 : 1;
}

// Every file named, a folder standing for its level files in level order; a closing line with the
// counts and the time the whole took.
int SolveAll(const std::vector<std::string>& names, int64_t maxStates) {
    std::vector<std::string> files;
    for (const std::string& name : names) {
        if (!std::filesystem::is_directory(name)) {
            // Anything that is not a folder is passed on unchecked; if it cannot be opened, Solve
            // reports it and returns 2.
            files.push_back(name);
            continue;
        }
        // The number comes first in the pair so that sorting follows level order. Sorted as text,
        // 10.txt would come before 2.txt.
        std::vector<std::pair<int, std::string>> numbered;
        for (const auto& entry : std::filesystem::directory_iterator(name)) {
            const std::string stem = entry.path().stem().string();
            // Only .txt files named entirely in digits are levels. The test also keeps names that
            // are not numbers away from std::stoi, which throws on them.
            if (entry.path().extension() != ".txt" || stem.empty() ||
                stem.find_first_not_of("0123456789") != std::string::npos)
                continue;
            numbered.emplace_back(std::stoi(stem), entry.path().string());
        }
        std::sort(numbered.begin(), numbered.end());
        // Each folder is sorted by itself and added in its place, so the order of the command
        // line's arguments is kept.
        for (const auto& [n, path] : numbered) files.push_back(path);
    }
    const auto started = std::chrono::steady_clock::now();
    int proved = 0, worst = 0;
    for (const std::string& file : files) {
        const int result = Solve(file, maxStates);
        proved += result == 0 ? 1 : 0;
        // The highest code wins: results 0, 1, 0 and 2 make the command return 2, with two files
        // counted as proved.
        worst = std::max(worst, result);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (files.size() > 1) fmt::print("{} files, {} proved fewest, {:.1f} s\n", files.size(), proved, seconds);
    return worst;
}

// Prints each fault with its orientation when it has one, or with the file name alone. A folder in
// which no files were counted fails as well, so a mistyped path cannot pass as a set without
// faults.
int Verify(const std::string& folder) {
    const LevelSetReport report = CheckLevelFolder(folder);
    for (const LevelSetFault& f : report.faults) {
        if (f.orientation.empty()) {
            fmt::print("{}: {}\n", f.file, f.fault);
        } else {
            fmt::print("{} ({}): {}\n", f.file, f.orientation, f.fault);
        }
    }
    fmt::print("{} files, {} layouts checked, {} faults\n", report.files, report.layoutsChecked, report.faults.size());
    return report.faults.empty() && report.files > 0 ? 0 : 1;
}

// Draws levels until enough of them pass every filter: the design succeeds, the layout is sound,
// the grade is proved and the swipe count lies within both limits, ends included. One generator
// seeded once feeds all attempts, so each draw continues its sequence; adding or removing a draw
// changes the candidates a given seed leads to.
int Generate(const tools::DesignSettings& design, int count, uint64_t seed, int minSwipes, int maxSwipes, bool allOrientations) {
    engine::Pcg32 random(seed);
    int made = 0;
    // The attempt limit ends the loop when the settings hardly ever give a fitting level. The
    // default count of 5 allows 1000 attempts, shared by all candidates rather than 200 for each.
    for (int attempt = 0; attempt < count * 200 && made < count; ++attempt) {
        const std::optional<BlockMatrix> level = tools::DesignLevel(design, random);
        if (!level) continue;
        bool sound = true;
        // Without the flag the list holds just the default orientation, so the same loop serves
        // both cases.
        for (const LevelOrientation o :
             allOrientations ? LevelVerifier::AllOrientations() : std::vector<LevelOrientation>{LevelOrientation{}}) {
            // The && skips the remaining layout checks once one orientation has failed.
            sound = sound && LevelVerifier::CheckLayout(ApplyOrientation(*level, o)).ok;
        }
        // Unsound layouts are dropped before grading, so no search is spent on them.
        if (!sound) continue;
        const auto started = std::chrono::steady_clock::now();
        const std::optional<tools::LevelGrade> grade = tools::GradeLevel(*level);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (!grade) {
            // Notes and headings start with '#', which sets them apart from the rows of digits. An
            // unproved level uses up an attempt but does not count as made.
            fmt::print("# ({} ms: fewest swipes not proved)\n", ms);
            continue;
        }
        if (grade->swipes < minSwipes || grade->swipes > maxSwipes) continue;
        // Counted only after the last filter, so the printed candidates are numbered from 1
        // without gaps.
        ++made;
        fmt::print("# candidate {} ({} {}, {}): {} ({:.0f} ms)\n", made, tools::ToString(design.outline),
                   tools::ToString(design.fill), tools::ToString(design.symmetry), grade->Summary(), ms);
        fmt::print("# solution: {}\n", Moves(grade->solution));
        PrintLevel(*level);
        fmt::print("\n");
    }
    // Returns 1 when the attempts ran out first; the candidates found until then have already been
    // printed.
    return made == count ? 0 : 1;
}

}  // namespace

// Declares every subcommand and its options, parses once, then runs the chosen one. Exit codes are
// 0 for success, 1 when the work finished with faults or fell short, and 2 for unusable input or a
// thrown error in most commands; argument errors return the parser's own codes.
int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(false);
    CLI::App app{"Level files: solve, verify, generate"};
    // Exactly one subcommand must be given. This is what lets several of them share the variables
    // below.
    app.require_subcommand(1);

    std::vector<std::string> files;
    int64_t maxStates = 2'000'000;
    CLI::App* solve = app.add_subcommand("solve", "Fewest swipes painting every floor cell from the start cell");
    solve->add_option("FILE", files, "level files, or folders of them")->required();
    solve->add_option("--max-states", maxStates, "search budget");

    std::string folder;
    CLI::App* verify = app.add_subcommand("verify", "Check every level file of a folder");
    verify->add_option("DIR", folder, "levels folder")->required();

    // Numeric options write straight into this struct, so its own defaults hold for those not
    // given. Outline, fill and symmetry arrive as text and are converted after parsing.
    tools::DesignSettings design;
    int count = 5, minSwipes = 1, maxSwipes = 1000;
    uint64_t seed = 1;
    std::string outline = "box", fill = "hall", symmetry = "none";
    bool allOrientations = false;
    CLI::App* generate = app.add_subcommand("generate", "Print sound designed levels with their grades");
    generate->add_option("--rows", design.rows)->check(CLI::Range(1, 50));
    generate->add_option("--columns", design.columns)->check(CLI::Range(1, 50));
    generate->add_option("--outline", outline, "box, l-shape, t-shape, u-shape, h-shape, cross, octagon, spiral, rings or path");
    generate->add_option("--fill", fill, "hall, court, blocks, chambers or comb");
    generate->add_option("--symmetry", symmetry, "none, left-right, top-bottom, four-way or half-turn");
    generate->add_option("--pillars", design.pillars, "free-standing pillars per floor cell before the repair")
        ->check(CLI::Range(0.0, 0.5));
    generate->add_option("--fins", design.fins)->check(CLI::Range(0, 100));
    generate->add_option("--dead-ends", design.deadEnds)->check(CLI::Range(0, 100));
    generate->add_option("--count", count)->check(CLI::Range(1, 1000));
    generate->add_option("--seed", seed);
    generate->add_option("--min-swipes", minSwipes);
    generate->add_option("--max-swipes", maxSwipes);
    generate->add_flag("--all-orientations", allOrientations, "sound in all eight variants (files 10 to 99)");

    // Shared by make-set and refit: out is a folder to write for the first and an existing set for
    // the second, hence the directory check on refit alone.
    std::string settings, out;
    int threads = 8;
    CLI::App* makeSet = app.add_subcommand("make-set", "Generate the whole level set from a settings file");
    makeSet->add_option("SETTINGS", settings)->required()->check(CLI::ExistingFile);
    makeSet->add_option("OUT", out)->required();
    makeSet->add_option("--threads", threads)->check(CLI::Range(1, 64));

    std::vector<int> refitNumbers;
    CLI::App* refit = app.add_subcommand("refit", "Draw some levels of a made set again between their neighbours");
    refit->add_option("SETTINGS", settings)->required()->check(CLI::ExistingFile);
    refit->add_option("DIR", out)->required()->check(CLI::ExistingDirectory);
    // Takes one or more numbers. The range starts at 1, so the tutorial, level 0, cannot be
    // refitted.
    refit->add_option("LEVEL", refitNumbers)->required()->check(CLI::Range(1, 9999));

    std::string setFolder;
    CLI::App* checkSet = app.add_subcommand("check-set", "Check the level set's rules over a whole folder");
    checkSet->add_option("DIR", setFolder, "levels folder")->required()->check(CLI::ExistingDirectory);
    CLI::App* report = app.add_subcommand("report", "Per band of 25 levels: floor, swipes, 3-star time, placed pieces, enemies, coins and rocks");
    report->add_option("DIR", setFolder, "levels folder")->required()->check(CLI::ExistingDirectory);

    // This macro returns from main on a parse error or a help request, so the code below runs only
    // with options that passed their checks.
    CLI11_PARSE(app, argc, argv);
    // A subcommand converts to true when it was given. Both of these need the full survey, which
    // solves every level and so takes most of the time.
    if (*checkSet || *report) {
        const tools::SetSurvey survey = tools::SurveyFolder(setFolder);
        if (*report) {
            fmt::print("{}", tools::BandReport(survey));
            // Levels count from 0, so the last number is one less than the size: 501 surveyed
            // levels give 500.
            const std::vector<tools::LevelEconomy> run = tools::SurveyEconomy(setFolder, static_cast<int>(survey.levels.size()) - 1);
            // The band table is already printed by now, so a failure here loses only the economy
            // part.
            if (run.empty()) {
                fmt::print(stderr, "report: the game's enemy roster could not be built; no coin figures\n");
                return 1;
            }
            fmt::print("\n{}", tools::EconomyReport(run));
            return 0;
        }
        const std::vector<std::string> found = tools::CheckSetRules(survey);
        for (const std::string& f : found) fmt::print("{}\n", f);
        fmt::print("{} levels, {:.1f} s, {} faults\n", survey.levels.size(), survey.seconds, found.size());
        return found.empty() ? 0 : 1;
    }
    if (*solve) return SolveAll(files, maxStates);
    if (*verify) return Verify(folder);
    if (*generate) {
        // The || stops at the first name that is not recognised, so the message lists all three
        // values instead of saying which one failed.
        if (!tools::OutlineFromName(outline, design.outline) || !tools::FillFromName(fill, design.fill) ||
            !tools::SymmetryFromName(symmetry, design.symmetry)) {
            fmt::print(stderr, "unknown outline '{}', fill '{}' or symmetry '{}'\n", outline, fill, symmetry);
            return 2;
        }
        return Generate(design, count, seed, minSwipes, maxSwipes, allOrientations);
    }
    if (*refit) {
        // A false result becomes 1, while an exception becomes 2 with its text on stderr, so a
        // calling script can tell the two apart. make-set below does the same.
        try {
            return game::tools::RefitLevels(settings, out, refitNumbers) ? 0 : 1;
        } catch (const std::exception& e) {
            fmt::print(stderr, "{}\n", e.what());
            return 2;
        }
    }
    if (*makeSet) {
        try {
            return game::tools::BuildLevelSet(settings, out, threads) ? 0 : 1;
        } catch (const std::exception& e) {
            fmt::print(stderr, "{}\n", e.what());
            return 2;
        }
    }
    // Only a fallback: the parser has already refused a command line without a subcommand.
    return 1;
}
