#pragma once
// The level files of the bundle data folder and how a level is built from one: reading by platform,
// checking the format, the random turn and mirrors, and the random enemies. LevelLoader is the game's
// single-instance face of this; tools and tests use it directly.
//
// Random draws, in this order, all from the generator passed in (the game passes the shared one, seeded
// by LevelManager before the read): three floats for the variant when randomizing, then one integer
// per random enemy. A stored seed therefore rebuilds the same level.

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/levels/Level.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelOrientation.h"

namespace game {

// How the bundle data folder is reached on the running platform.
enum class BundleAccess {
    PlainPath,     // desktop, or a phone whose bundle folder is a plain directory: full paths
    PackedBundle,  // a phone whose bundle is packed in the package: SDL's reader with relative names
    Unsupported,   // no way to reach the files
};

class LevelFileStore {
public:
    // The access and the levels folder of the running platform: <executable dir>/data/levels.
    LevelFileStore();
    // `levelsFolder` is a directory for PlainPath and the folder inside the package for PackedBundle.
    LevelFileStore(BundleAccess access, std::filesystem::path levelsFolder);

    // A store whose every level number is the one file at `file` (playing a level file directly).
    static LevelFileStore SingleFile(std::filesystem::path file);

    static BundleAccess PlatformAccess();

    BundleAccess Access() const { return access_; }
    // Rows and columns a file may have; LevelFileParser::MaxSide unless a benchmark raises it.
    void SetSideLimit(int side) { sideLimit_ = side; }
    const std::filesystem::path& LevelsFolder() const { return levelsFolder_; }

    // The file of level `levelNumber` ("12.txt" for level 12) inside the levels folder.
    std::string GetLevelPath(int levelNumber) const;
    // The file exists, is a well-formed level and can be finished (a start cell, every floor cell on
    // some roll); a broken or unfinishable one is reported once and counts as missing.
    bool LevelExists(int levelNumber);
    // The finished level, or nothing (logged) when the file is missing or broken.
    std::optional<Level> ReadLevel(int levelNumber, bool randomize, engine::Pcg32& random);
    // The well-formed cells of a file exactly as written, without variant or enemies (tools and tests).
    std::optional<BlockMatrix> ReadBlocks(int levelNumber);
    // The fewest swipes the file gives for the level as written; nothing for files without them.
    std::optional<int> ReadPar(int levelNumber);

    // A file number for a random level, drawn from [RandomLevelMinRange, RandomLevelMaxRange) until one
    // exists; after a bounded number of misses the first existing file of the range; nothing if none.
    std::optional<int> DrawRandomLevelNumber(engine::Pcg32& random);

    // The variant a random level uses: three draws, turn then row mirror then column mirror.
    static LevelOrientation DrawOrientation(engine::Pcg32& random);
    // A one-row level the game can always play when the bundle holds no usable file at all.
    static Level BuiltInLevel();

private:
    // The file's text; nothing when it is missing, or `rejected` (and logged) when it is no level file
    // whatever it holds: not a regular file, or too large.
    std::optional<std::string> ReadText(int levelNumber, bool& rejected);
    void Reject(int levelNumber, const std::string& fault);

    BundleAccess access_;
    std::filesystem::path levelsFolder_;
    std::filesystem::path singleFile_;  // when set, the file of every level number
    std::set<std::string> reported_;    // faults already logged, so a broken file is one log line
    int sideLimit_ = LevelFileParser::MaxSide;
};

}  // namespace game
