/*
 * Finds a level's file, reads it within a size limit and builds a playable level from it. ReadText
 * is the shared way to the bytes; LevelExists, ReadBlocks and ReadPar each parse what it returns,
 * and ReadLevel adds the variant, the enemies and the par. No text is cached, so each of these
 * calls reads the file again. What does persist is the set of log lines already written, which
 * keeps repeated probing of a bad file quiet. The order of the random draws matters, because a
 * seed has to give the same level again.
 */
#include "game/levels/LevelFileStore.h"

#include <SDL.h>

#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/OsServices.h"
#include "game/levels/EnemyPlacement.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelVerifier.h"

namespace game {
namespace {

constexpr int MaxRandomLevelDraws = 64;
constexpr size_t MaxLevelFileBytes = 64 * 1024;  // a 50 x 50 level is 2.6 KB (a benchmark's 150 x 150 23 KB); anything far larger is not one

std::string FileName(int levelNumber) { return std::to_string(levelNumber) + ".txt"; }

// SDL's reader serves both plain paths and files packed in a phone's package.
std::optional<std::string> ReadWithSdl(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const size_t got = SDL_RWread(file, buffer, 1, sizeof buffer);
        if (got == 0) break;
        text.append(buffer, got);
        // Reading stops soon after the limit is passed, with at most one buffer too much in
        // memory. The text is returned overlong on purpose: its size is how ReadText recognises a
        // file that is too large.
        if (text.size() > MaxLevelFileBytes) break;
    }
    SDL_RWclose(file);
    return text;
}

std::filesystem::path DefaultLevelsFolder(BundleAccess access) {
    // A relative name, because SDL looks it up inside the package on this platform.
    if (access == BundleAccess::PackedBundle) return "levels";
    return engine::OsServices::BundleDataDir() / "levels";
}

}  // namespace

LevelFileStore::LevelFileStore() : LevelFileStore(PlatformAccess(), DefaultLevelsFolder(PlatformAccess())) {}

LevelFileStore::LevelFileStore(BundleAccess access, std::filesystem::path levelsFolder)
    : access_(access), levelsFolder_(std::move(levelsFolder)) {}

LevelFileStore LevelFileStore::SingleFile(std::filesystem::path file) {
    // The parent folder only fills LevelsFolder(); once singleFile_ is set, GetLevelPath returns
    // it whatever the number, and the checks for negative numbers no longer apply.
    LevelFileStore store(BundleAccess::PlainPath, file.parent_path());
    store.singleFile_ = std::move(file);
    return store;
}

BundleAccess LevelFileStore::PlatformAccess() {
    const std::string_view platform = SDL_GetPlatform();
    if (platform == "Android") return BundleAccess::PackedBundle;
    if (platform == "Linux" || platform == "Windows" || platform == "Mac OS X" || platform == "iOS" || platform == "FreeBSD" ||
        platform == "Emscripten") {
        return BundleAccess::PlainPath;
    }
    return BundleAccess::Unsupported;
}

std::string LevelFileStore::GetLevelPath(int levelNumber) const {
    if (!singleFile_.empty()) return singleFile_.generic_string();
    return (levelsFolder_ / FileName(levelNumber)).generic_string();
}

std::optional<std::string> LevelFileStore::ReadText(int levelNumber, bool& rejected) {
    rejected = false;
    if (levelNumber < 0 && singleFile_.empty()) return std::nullopt;  // "-3.txt" is no level file name
    const std::string path = GetLevelPath(levelNumber);
    // File status can be asked only of a real directory. Packed files go straight to SDL's reader,
    // where a failed open counts as missing.
    if (access_ == BundleAccess::PlainPath) {
        // A pipe or a device under a level's name would block the read for ever or never end.
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status)) return std::nullopt;
        if (!std::filesystem::is_regular_file(status)) {
            Reject(levelNumber, "it is not a regular file");
            rejected = true;
            return std::nullopt;
        }
    }
    std::optional<std::string> text = ReadWithSdl(path);
    // Exactly 65536 bytes still pass; one more is refused. Setting `rejected` tells the caller
    // that the reason has been logged, so the file is not reported as missing too.
    if (text && text->size() > MaxLevelFileBytes) {
        Reject(levelNumber, fmt::format("larger than any level file ({} KB)", MaxLevelFileBytes / 1024));
        rejected = true;
        return std::nullopt;
    }
    return text;
}

void LevelFileStore::Reject(int levelNumber, const std::string& fault) {
    const std::string line = "Rejected level file " + GetLevelPath(levelNumber) + ": " + fault;
    // The whole line is the key, path and fault together, so the same file is logged again if it
    // later fails for a different reason.
    if (reported_.insert(line).second) engine::Log::Warning(line);
}

bool LevelFileStore::LevelExists(int levelNumber) {
    if (access_ == BundleAccess::Unsupported) {
        engine::Log::Info("No file existing method specified for this platform");
        return false;
    }
    if (levelNumber < 0 && singleFile_.empty()) return false;
    bool rejected = false;
    const std::optional<std::string> text = ReadText(levelNumber, rejected);
    if (!text) return false;
    const ParsedLevelFile parsed = LevelFileParser::Parse(*text, sideLimit_);
    if (!parsed.blocks) {
        Reject(levelNumber, parsed.fault);
        return false;
    }
    // A well-formed file nobody can finish would leave the player stuck with no way on. A file played
    // directly is a designer's draft: it plays, with the warning given when it was named.
    if (!singleFile_.empty()) return true;
    const LayoutCheck reach = LevelVerifier::CheckReach(*parsed.blocks);
    if (!reach.ok) {
        Reject(levelNumber, "it cannot be finished: " + reach.fault);
        return false;
    }
    return true;
}

// Checks the format but not whether the level can be finished, so a file that LevelExists turns
// down may still give its cells here.
std::optional<BlockMatrix> LevelFileStore::ReadBlocks(int levelNumber) {
    if (access_ == BundleAccess::Unsupported) {
        engine::Log::Info("No level reading method specified for this platform");
        return std::nullopt;
    }
    bool rejected = false;
    const std::optional<std::string> text = ReadText(levelNumber, rejected);
    if (rejected) return std::nullopt;
    if (!text) {
        const std::string line = "Level file " + GetLevelPath(levelNumber) + " is missing";
        if (reported_.insert(line).second) engine::Log::Warning(line);
        return std::nullopt;
    }
    ParsedLevelFile parsed = LevelFileParser::Parse(*text, sideLimit_);
    if (!parsed.blocks) {
        Reject(levelNumber, parsed.fault);
        return std::nullopt;
    }
    return std::move(parsed.blocks);
}

LevelOrientation LevelFileStore::DrawOrientation(engine::Pcg32& random) {
    // The three values are drawn whatever the outcomes, so the enemy draws that follow start at
    // the same point of the sequence for each variant.
    const float first = random.Value();
    const float second = random.Value();
    const float third = random.Value();
    return {first <= Constants::RotateChance, second <= Constants::HorizontalMirrorChance,
            third <= Constants::VerticalMirrorChance};
}

std::optional<Level> LevelFileStore::ReadLevel(int levelNumber, bool randomize, engine::Pcg32& random) {
    // Drawn before the file is read, so a randomized read that fails has still used up three
    // draws.
    const LevelOrientation orientation = randomize ? DrawOrientation(random) : LevelOrientation{};
    std::optional<BlockMatrix> blocks = ReadBlocks(levelNumber);
    if (!blocks) return std::nullopt;

    BlockMatrix grid = orientation.rotate ? RotateMatrixCounterClockwise(*blocks) : std::move(*blocks);
    // Sized from the grid after the turn: a 2 x 5 file that is rotated makes a 5 x 2 level. The
    // mirrors below leave the size alone.
    Level level(grid.Rows(), grid.Columns());
    if (orientation.rotate) engine::Log::Info("Rotated level counter-clockwise");
    if (orientation.mirrorRows) {
        FlipMatrixHorizontal(grid);
        engine::Log::Info("Flipped level horizontally");
    }
    if (orientation.mirrorColumns) {
        FlipMatrixVertical(grid);
        engine::Log::Info("Flipped level vertically");
    }
    // Enemies go in after the turn and the mirrors because AddEnemies keeps column 0 free, and
    // that has to be column 0 of the grid as played, not of the file.
    AddEnemies(grid, random);
    level.SetLevelBlocks(std::move(grid));
    // A turned or mirrored level starts elsewhere, so the file's fewest swipes hold only as written.
    if (!randomize) level.SetPar(ReadPar(levelNumber));
    return level;
}

std::optional<int> LevelFileStore::ReadPar(int levelNumber) {
    bool rejected = false;
    const std::optional<std::string> text = ReadText(levelNumber, rejected);
    // A file whose grid is faulty gives no par either, since Parse returns its faults without one.
    return text ? LevelFileParser::Parse(*text, sideLimit_).par : std::nullopt;
}

std::optional<int> LevelFileStore::DrawRandomLevelNumber(engine::Pcg32& random) {
    // Each miss uses up a draw, so how far the generator moves depends on which files are present
    // and usable. The limit ends the loop when few or none are; the ordered scan after it draws
    // nothing and settles whether there is one.
    for (int attempt = 0; attempt < MaxRandomLevelDraws; ++attempt) {
        const int number = random.Range(Constants::RandomLevelMinRange, Constants::RandomLevelMaxRange);
        if (LevelExists(number)) return number;
    }
    for (int number = Constants::RandomLevelMinRange; number < Constants::RandomLevelMaxRange; ++number) {
        if (LevelExists(number)) return number;
    }
    engine::Log::Warning("No level file between 10 and 99 can be read for a random level");
    return std::nullopt;
}

Level LevelFileStore::BuiltInLevel() {
    Level level(1, 3);  // all floor: one swipe right paints it
    return level;
}

}  // namespace game
