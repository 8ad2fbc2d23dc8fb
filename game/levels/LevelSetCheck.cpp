/*
 * Lists a folder's files, picks out the ones named as levels, reads each through LevelFileStore
 * and checks the layouts it can be played in. A fault is added to the report and the work goes on
 * with the next file or layout, so one run can show many faults together.
 */
#include "game/levels/LevelSetCheck.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelFileStore.h"
#include "game/levels/LevelVerifier.h"

namespace game {
namespace {

// "12.txt" is level 12; "012.txt", "-1.txt" or "a.txt" are no level the game would ever open.
bool LevelNumberOf(const std::string& name, int& number) {
    if (!name.ends_with(".txt")) return false;
    const std::string stem = name.substr(0, name.size() - 4);
    if (stem.empty() || (stem.size() > 1 && stem[0] == '0')) return false;
    // from_chars stops at the first character that does not fit: "12a" gives 12 but end falls
    // short, so the name is refused, and a number too big for int sets error.
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    return error == std::errc() && end == stem.data() + stem.size();
}

}  // namespace

LevelSetReport CheckLevelFolder(const std::filesystem::path& folder) {
    LevelSetReport report;
    std::vector<std::pair<int, std::string>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        int number = 0;
        if (!LevelNumberOf(name, number)) {
            report.faults.push_back({name, {}, "not a level file name (the level number, then .txt)"});
            continue;
        }
        files.emplace_back(number, name);
    }
    if (error) report.faults.push_back({folder.string(), {}, "cannot list the folder: " + error.message()});
    // Directory order is unspecified; sorting by number puts 2 before 10, which sorting the names
    // as text would not.
    std::sort(files.begin(), files.end());

    LevelFileStore store(BundleAccess::PlainPath, folder);
    for (const auto& [number, name] : files) {
        ++report.files;
        std::optional<BlockMatrix> blocks;
        std::string fault;
        {
            engine::LogCapture log;  // the store's rejection line becomes this file's fault
            blocks = store.ReadBlocks(number);
            if (!blocks && !log.Lines().empty()) fault = log.Lines().back();
        }
        if (!blocks) {
            // Keeps what follows the first ": ", so "Rejected level file x/12.txt: fault" becomes
            // "fault"; a line without that mark, such as the missing-file one, stays whole.
            const size_t colon = fault.find(": ");
            report.faults.push_back({name, {}, colon == std::string::npos ? fault : fault.substr(colon + 2)});
            continue;
        }
        // Turned or mirrored, a level has other cells in column 0, where the rock starts, so each
        // of the eight layouts needs its own check.
        const bool random = number >= Constants::RandomLevelMinRange && number < Constants::RandomLevelMaxRange;
        const std::vector<LevelOrientation> orientations =
            random ? LevelVerifier::AllOrientations() : std::vector<LevelOrientation>{LevelOrientation{}};
        for (const LevelOrientation o : orientations) {
            ++report.layoutsChecked;
            const LayoutCheck check = LevelVerifier::CheckLayout(ApplyOrientation(*blocks, o));
            if (!check.ok) report.faults.push_back({name, LevelVerifier::Describe(o), check.fault});
        }
    }
    return report;
}

}  // namespace game
