/*
 * Exercises the way from a level's text to a playable level: parsing digits and par, turning and
 * mirroring, scattering enemies, then the file store and the loader on top of them. The store
 * tests write real files into a temporary folder and judge the outcome by the returned grid and by
 * the captured log lines. Where chance is involved, a second generator with the same seed replays
 * the expected draws by hand, so the order and the number of draws are as much under test as the
 * grid. The last test ties the loader to the engine's shared generator and to the life of its
 * scene object.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "LevelTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "game/levels/EnemyPlacement.h"
#include "game/levels/LevelFileParser.h"
#include "game/levels/LevelFileStore.h"
#include "game/levels/LevelLoader.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using test::Grid;
using test::TempLevelFolder;

// Cells are stored as plain integers, so the state is cast before comparing. Enemies fixed in a
// file and enemies added at random count alike.
int CountState(const BlockMatrix& m, BlockState state) {
    int n = 0;
    for (const int32_t c : m.Cells()) n += c == static_cast<int32_t>(state) ? 1 : 0;
    return n;
}

// One grid is expected from four spellings: LF, CRLF, no final line break, and several blank lines
// at the end, which must not become empty rows.
TEST(LevelFileParser, ReadsDigitsRowByRowWhateverTheLineEndings) {
    for (const std::string_view text : {"011\n130\n", "011\r\n130\r\n", "011\n130", "011\n130\n\n\n"}) {
        const ParsedLevelFile parsed = LevelFileParser::Parse(text);
        ASSERT_TRUE(parsed.blocks) << text;
        EXPECT_EQ(*parsed.blocks, Grid({"011", "130"}));
    }
}

// The par is optional metadata after the rows, so its absence gives an empty optional while the
// grid stays the same either way.
TEST(LevelFileParser, TakesALastParLineAsTheFewestSwipesAndOnlyThere) {
    struct Case {
        std::string_view text;
        std::optional<int> par;
    };
    const Case cases[] = {
        {"011\n130\npar 7\n", 7},
        {"011\r\n130\r\npar 12\r\n\r\n", 12},
        {"011\n130\n", std::nullopt},  // files written before pars read as they always did
    };
    for (const Case& c : cases) {
        const ParsedLevelFile parsed = LevelFileParser::Parse(c.text);
        ASSERT_TRUE(parsed.blocks) << c.text;
        EXPECT_EQ(*parsed.blocks, Grid({"011", "130"}));
        EXPECT_EQ(parsed.par, c.par) << c.text;
    }
    // A par line anywhere else, or one that is no count, is no cell row.
    for (const std::string_view text : {"par 7\n011\n", "011\npar x\n", "011\npar -2\n", "par 3\n"}) {
        // The whole file is refused, not just the odd line. "par 3" on its own fails too, since a
        // par needs at least one row of cells before it.
        EXPECT_FALSE(LevelFileParser::Parse(text).blocks) << text;
    }
    // What ParLine writes must be readable by Parse, or a par saved by it would make the file
    // broken.
    EXPECT_EQ(LevelFileParser::Parse("1\n" + LevelFileParser::ParLine(9)).par, 9);
}

// The fault texts are compared word for word because the store puts them into its log lines. Lines
// and columns are counted from 1 in them.
TEST(LevelFileParser, RejectsBrokenFilesNamingTheFault) {
    // One past the limit of 50, once in columns and once in rows.
    const std::string wide(51, '1');
    std::string tall;
    for (int i = 0; i < 51; ++i) tall += "1\n";
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"", "the file holds no line"},
        {"\n\r\n", "the file holds no line"},
        {"\n111\n", "line 1 is empty"},
        {"111\n11\n111\n", "line 2 holds 2 cells where line 1 holds 3"},
        {"111\n1x1\n", "line 2, column 2 holds 'x', not a cell digit 0 to 3"},
        {"111\n115\n", "line 2, column 3 holds '5', not a cell digit 0 to 3"},
        {"1 1\n", "line 1, column 2 holds ' ', not a cell digit 0 to 3"},
        {"1\t1\n", "line 1, column 2 holds byte 0x09, not a cell digit 0 to 3"},
        {wide + "\n", "51 columns, more than the 50 allowed"},
        {tall, "51 rows, more than the 50 allowed"},
    };
    for (const Case& c : cases) {
        const ParsedLevelFile parsed = LevelFileParser::Parse(c.text);
        EXPECT_FALSE(parsed.blocks) << c.fault;
        EXPECT_EQ(parsed.fault, c.fault);
    }
    // The limit itself is allowed: exactly 50 columns pass.
    EXPECT_TRUE(LevelFileParser::Parse(std::string(50, '1')).blocks);
}

TEST(LevelOrientation, TurnsAndMirrorsAsTheLoaderDoes) {
    // The turn takes cell (r, c) to (4 - c, r), so 3 by 5 becomes 5 by 3. The 3 at (0, 3), for
    // example, lands at (1, 0).
    const BlockMatrix file = Grid({"01230", "11000", "22222"});  // 3 rows, 5 columns
    // The old right-most column becomes the top row, read from the top line down.
    EXPECT_EQ(RotateMatrixCounterClockwise(file), Grid({"002", "302", "202", "112", "012"}));
    // The mirrors work in place, so the second one below acts on the result of the first.
    // Horizontal reverses each row, vertical reverses the order of the rows.
    BlockMatrix mirrored = file;
    FlipMatrixHorizontal(mirrored);
    EXPECT_EQ(mirrored, Grid({"03210", "00011", "22222"}));
    FlipMatrixVertical(mirrored);
    EXPECT_EQ(mirrored, Grid({"22222", "00011", "03210"}));
    // The flags stand for turn, horizontal mirror and vertical mirror. The turned top row 002
    // becomes 200 and then ends up at the bottom.
    EXPECT_EQ(ApplyOrientation(file, {true, true, true}), Grid({"210", "211", "202", "203", "200"}));
}

// The share is rounded down: 10 candidates give 3 enemies, while 3 candidates give 0.9 and so
// none. Column 0 is left out because the rock starts there and needs a free cell.
TEST(EnemyPlacement, MarksThirtyPercentOfFreeCellsOutsideColumnZero) {
    struct Case {
        BlockMatrix grid;
        int enemies;
    };
    const Case cases[] = {
        {Grid({"111111", "110000", "100000"}), 1},  // 5 free cells outside column 0
        {Grid({"111111", "111111", "100000"}), 3},  // 10
        {Grid({"1111", "1000", "1000"}), 0},        // 3
        {Grid({"12", "13"}), 0},                    // painted and enemy cells are no candidates
        {Grid({"1000", "1000", "1333"}), 0},        // no free cell: nothing drawn, nothing placed
    };
    for (const Case& c : cases) {
        // Work on a copy, as the untouched grid is needed below for comparison.
        BlockMatrix grid = c.grid;
        engine::Pcg32 random(7);
        AddEnemies(grid, random);
        // Enemies already in the layout stay and are not counted towards the share, so they are
        // added to the expected number.
        EXPECT_EQ(CountState(grid, BlockState::EmptyEnemy), c.enemies + CountState(c.grid, BlockState::EmptyEnemy));
        for (int i = 0; i < grid.Rows(); ++i) EXPECT_EQ(grid.At(i, 0), c.grid.At(i, 0));
    }
}

// The order of the candidates decides which cell a given draw hits, so changing it would give
// other levels for the same seed.
TEST(EnemyPlacement, DrawsCandidatesColumnByColumn) {
    // Candidates in order: (0,1) (1,1) (0,2) (1,2); the draw picks index 0 of the rng's first draw.
    BlockMatrix grid = Grid({"111", "111", "000", "000", "000", "000"});
    engine::Pcg32 random(3);
    // Copied before AddEnemies moves the original on, so the copy still has the same first draw
    // ahead of it.
    engine::Pcg32 copy = random;
    AddEnemies(grid, random);
    // The upper end is exclusive, giving an index from 0 to 3. Four candidates make 1.2, hence a
    // single enemy and a single draw.
    const int k = copy.Range(0, 4);
    const GridPosition order[] = {{0, 1}, {1, 1}, {0, 2}, {1, 2}};
    EXPECT_EQ(grid.State(order[k]), BlockState::EmptyEnemy);
    EXPECT_EQ(CountState(grid, BlockState::EmptyEnemy), 1);
}

// GoogleTest builds this fixture anew for each test, so files and log lines never carry over. The
// folder must be declared before the store, because members are initialised in that order and the
// store takes the folder's path.
class LevelFileStoreTest : public ::testing::Test {
protected:
    TempLevelFolder folder;
    LevelFileStore store{BundleAccess::PlainPath, folder.Path()};
    engine::LogCapture log;
};

// Without randomizing, the grid keeps its 2 rows and 5 columns. Cell (1, 0) can be checked for
// plain floor because enemies stay out of column 0.
TEST_F(LevelFileStoreTest, ReadsLevelZeroFromItsOwnFileInTheFilesOrientation) {
    folder.Write("0.txt", "11111\n10001\n");
    engine::Pcg32 random(1);
    const std::optional<Level> level = store.ReadLevel(0, false, random);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->LevelRows(), 2);
    EXPECT_EQ(level->LevelColumns(), 5);
    EXPECT_EQ(level->LevelBlocks().At(1, 0), 1);
    EXPECT_EQ(CountState(level->LevelBlocks(), BlockState::EmptyEnemy), 1);  // 5 candidates
    EXPECT_EQ(store.GetLevelPath(0), (folder.Path() / "0.txt").generic_string());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LevelFileStoreTest, GivesTheFilesParOnlyToTheLevelAsWritten) {
    folder.Write("12.txt", "1111\n1000\npar 2\n");
    engine::Pcg32 random(1);
    EXPECT_EQ(store.ReadLevel(12, false, random)->Par(), 2);
    // A turned or mirrored copy starts elsewhere, where the file's count need not hold.
    EXPECT_EQ(store.ReadLevel(12, true, random)->Par(), std::nullopt);
}

// Two generators seeded alike must give equal blocks, enemies included, both for the level as
// written and for its random variant.
TEST_F(LevelFileStoreTest, SameSeedRebuildsTheSameLevelAndVariant) {
    folder.Write("12.txt", "1111111\n1000001\n1011101\n1111111\n");
    for (const bool randomize : {false, true}) {
        for (int seed = 0; seed < 16; ++seed) {
            engine::Pcg32 a(static_cast<uint64_t>(seed));
            engine::Pcg32 b(static_cast<uint64_t>(seed));
            const std::optional<Level> first = store.ReadLevel(12, randomize, a);
            const std::optional<Level> second = store.ReadLevel(12, randomize, b);
            ASSERT_TRUE(first && second);
            EXPECT_EQ(first->LevelBlocks(), second->LevelBlocks());
        }
    }
}

// The grid with its random enemies taken away again.
BlockMatrix WithoutEnemies(BlockMatrix grid) {
    // The grid came in by value, so the caller's copy keeps its enemies. Fixed enemies would be
    // turned into floor as well, so this suits only files without a 3.
    for (int i = 0; i < grid.Rows(); ++i) {
        for (int j = 0; j < grid.Columns(); ++j) {
            if (grid.State({i, j}) == BlockState::EmptyEnemy) grid.SetState({i, j}, BlockState::Empty);
        }
    }
    return grid;
}

// Enemies stand only on floor outside column 0.
void ExpectEnemiesOnFloorOutsideColumnZero(const BlockMatrix& read, const BlockMatrix& floor) {
    // Both grids are read with the same indices, so the floor must have the shape of the grid
    // read.
    for (int i = 0; i < read.Rows(); ++i) {
        for (int j = 0; j < read.Columns(); ++j) {
            if (read.State({i, j}) != BlockState::EmptyEnemy) continue;
            EXPECT_GE(j, 1) << "an enemy in column 0, row " << i;
            EXPECT_EQ(floor.State({i, j}), BlockState::Empty) << "an enemy off the floor at " << i << ", " << j;
        }
    }
}

// Replays the generator beside the store for 64 seeds and foretells the orientation, the log lines
// and the number of draws from it. A draw added, dropped or moved would shift what later reads get
// from the same seed.
TEST_F(LevelFileStoreTest, RandomVariantDrawsThreeFloatsThenTheEnemies) {
    // No turn or mirror of this file looks like another, so the grid read tells which were applied.
    folder.Write("20.txt", "11110\n10011\n11111\n");
    struct Variant {
        BlockMatrix grid;
        int enemies;  // 30% of the floor cells outside column 0, rounded down
        std::vector<std::string> lines;
    };
    const std::string turned = "Rotated level counter-clockwise";
    const std::string rowsMirrored = "Flipped level horizontally";
    const std::string columnsMirrored = "Flipped level vertically";
    // By (rotate, mirror rows, mirror columns): the first, second and third draw at most 0.5.
    std::map<std::tuple<bool, bool, bool>, Variant> variants;
    variants[{false, false, false}] = {Grid({"11110", "10011", "11111"}), 2, {}};
    variants[{false, false, true}] = {Grid({"11111", "10011", "11110"}), 2, {columnsMirrored}};
    // Mirroring the rows moves the wall from the top right corner into column 0. The candidates
    // rise from 9 to 10, and the enemies from 2 to 3.
    variants[{false, true, false}] = {Grid({"01111", "11001", "11111"}), 3, {rowsMirrored}};
    variants[{false, true, true}] = {Grid({"11111", "11001", "01111"}), 3, {rowsMirrored, columnsMirrored}};
    variants[{true, false, false}] = {Grid({"011", "111", "101", "101", "111"}), 2, {turned}};
    variants[{true, false, true}] = {Grid({"111", "101", "101", "111", "011"}), 2, {turned, columnsMirrored}};
    // The mirrors apply to the grid already turned. Mirroring first and turning afterwards would
    // give a top row of 111 instead of 110.
    variants[{true, true, false}] = {Grid({"110", "111", "101", "101", "111"}), 2, {turned, rowsMirrored}};
    variants[{true, true, true}] = {Grid({"111", "101", "101", "111", "110"}), 2, {turned, rowsMirrored, columnsMirrored}};

    std::set<std::tuple<bool, bool, bool>> seen;
    for (int seed = 0; seed < 64; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Pcg32 random(static_cast<uint64_t>(seed));
        engine::Pcg32 draws(static_cast<uint64_t>(seed));  // the generator's own sequence, read by hand
        // The lines are compared as a whole list, so those of the previous seed have to go first.
        log.Clear();
        const std::optional<Level> level = store.ReadLevel(20, true, random);
        ASSERT_TRUE(level);

        const float first = draws.Value();
        const float second = draws.Value();
        const float third = draws.Value();
        // A draw of exactly 0.5 still counts as a yes.
        const std::tuple<bool, bool, bool> key{first <= 0.5f, second <= 0.5f, third <= 0.5f};
        const Variant& variant = variants.at(key);
        // Enemies are taken away first, as their places are random. Their number and footing are
        // checked separately below.
        EXPECT_EQ(WithoutEnemies(level->LevelBlocks()), variant.grid);
        EXPECT_EQ(level->LevelRows(), variant.grid.Rows());
        EXPECT_EQ(level->LevelColumns(), variant.grid.Columns());
        EXPECT_EQ(CountState(level->LevelBlocks(), BlockState::EmptyEnemy), variant.enemies);
        ExpectEnemiesOnFloorOutsideColumnZero(level->LevelBlocks(), variant.grid);
        EXPECT_EQ(log.Lines(), variant.lines);
        // Then one draw per enemy, each among the candidates still left.
        int candidates = CountState(variant.grid, BlockState::Empty);
        // Column 0 offers no candidates. The unturned, unmirrored grid has 12 floor cells, 3 of
        // them in column 0, which leaves 9; its two enemies then draw from 9 and from 8.
        for (int i = 0; i < variant.grid.Rows(); ++i) candidates -= variant.grid.State({i, 0}) == BlockState::Empty ? 1 : 0;
        for (int n = 0; n < variant.enemies; ++n) draws.Range(0, candidates - n);
        // Equal next values show that both generators stand at the same place in their sequence,
        // so the read drew neither more nor less than replayed here.
        EXPECT_EQ(random.NextU32(), draws.NextU32()) << "the read made other draws";
        seen.insert(key);
    }
    // Without this, an orientation that no seed reached would go untested unnoticed.
    EXPECT_EQ(seen.size(), 8u);
}

// The orientation floats must be skipped altogether, not drawn and ignored, or the enemy would
// land elsewhere for the same seed.
TEST_F(LevelFileStoreTest, AuthoredLevelMakesNoOrientationDraw) {
    folder.Write("3.txt", "1111\n1111\n");
    engine::Pcg32 random(5);
    engine::Pcg32 draws(5);
    const std::optional<Level> level = store.ReadLevel(3, false, random);
    ASSERT_TRUE(level);
    EXPECT_EQ(WithoutEnemies(level->LevelBlocks()), Grid({"1111", "1111"}));
    EXPECT_EQ(CountState(level->LevelBlocks(), BlockState::EmptyEnemy), 1);  // 6 candidates
    draws.Range(0, 6);                                                       // the one enemy's draw, and nothing before it
    EXPECT_EQ(random.NextU32(), draws.NextU32());
}

// Three questions about the same broken file leave a single log line, and no extra line calling it
// missing.
TEST_F(LevelFileStoreTest, BrokenFileIsReportedOnceAndCountsAsMissing) {
    folder.Write("7.txt", "111\n11\n");
    const std::string line = "Rejected level file " + store.GetLevelPath(7) + ": line 2 holds 2 cells where line 1 holds 3";
    engine::Pcg32 random(1);
    EXPECT_FALSE(store.LevelExists(7));
    EXPECT_FALSE(store.ReadLevel(7, false, random));
    EXPECT_FALSE(store.LevelExists(7));
    EXPECT_EQ(log.Count(line), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// These files parse well, so the refusal comes from the check that the level can be finished.
TEST_F(LevelFileStoreTest, AWellFormedFileNobodyCanFinishIsRejectedAtLoadNamingTheFile) {
    const struct {
        const char* name;
        const char* text;
    } unfinishable[] = {{"no floor", "000\n000\n"},
                        {"floor the rock never reaches", "1100\n0001\n"},
                        {"only walls in column 0", "0111\n0111\n"},
                        {"every cell a fixed enemy", "333\n333\n"},
                        // Every cell joins the start, but the rock only ever stops against the outer walls.
                        {"an open room's middle, which no roll crosses", "11111\n11111\n11111\n"}};
    // Each case gets a number of its own, from 20 to 24, so that no earlier verdict on a path can
    // answer for the next file.
    int number = 20;
    for (const auto& level : unfinishable) {
        SCOPED_TRACE(level.name);
        log.Clear();
        folder.Write(std::to_string(number) + ".txt", level.text);
        EXPECT_FALSE(store.LevelExists(number));
        // Fatal on a mismatch, because the next line reads the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(store.GetLevelPath(number)), std::string::npos) << log.Lines()[0];
        ++number;
    }
    // A file fit to play, for contrast: two rolls paint it.
    folder.Write("9.txt", "111\n100\n");
    EXPECT_TRUE(store.LevelExists(9));
}

// What stands under a level's name but is no file to read: a pipe would block the read for ever, an
// endless or huge file would be read into memory. Each is refused by name, at once.
TEST_F(LevelFileStoreTest, OnlyRegularFilesOfALevelsSizeAreRead) {
    // Opening a pipe that has no writer would wait for ever, so the store has to look at the kind
    // of file before it opens it.
    ASSERT_EQ(::mkfifo((folder.Path() / "0.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() / "1.txt");
    // 71680 digits, over the 65536 byte limit. The row is also far too wide, yet the size is the
    // expected fault, so it is judged before any parsing.
    folder.Write("2.txt", std::string(70 * 1024, '1') + "\n");
    const struct {
        int number;
        const char* fault;
    } refused[] = {{0, "it is not a regular file"}, {1, "it is not a regular file"}, {2, "larger than any level file (64 KB)"}};
    for (const auto& file : refused) {
        SCOPED_TRACE(file.number);
        log.Clear();
        engine::Pcg32 random(1);
        EXPECT_FALSE(store.LevelExists(file.number));
        EXPECT_FALSE(store.ReadLevel(file.number, false, random));
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Rejected level file " + store.GetLevelPath(file.number) + ": " + file.fault});
    }
}

// A level file played directly is a designer's draft: it plays even when nobody can finish it.
TEST_F(LevelFileStoreTest, ADraftPlayedDirectlyIsPlayedThoughNobodyCanFinishIt) {
    folder.Write("draft.txt", "11111\n11111\n11111\n");
    // The text is the open room that the folder store refuses above. A single file store skips
    // that check and offers its file as level 1.
    LevelFileStore draft = LevelFileStore::SingleFile(folder.Path() / "draft.txt");
    EXPECT_TRUE(draft.LevelExists(1));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LevelFileStoreTest, MissingFileIsNoLevel) {
    engine::Pcg32 random(1);
    EXPECT_FALSE(store.LevelExists(8));
    EXPECT_FALSE(store.LevelExists(-1));
    EXPECT_FALSE(store.ReadLevel(8, true, random));
    // Both questions about level 8 together leave just one line. The negative number is answered
    // with no, like any absent level.
    EXPECT_EQ(log.Count("Level file " + store.GetLevelPath(8) + " is missing"), 1);
}

// Level 42 is the only usable file, so each seed must end there, however many absent numbers or
// the broken 43 it draws on the way.
TEST_F(LevelFileStoreTest, RandomLevelDrawsAgainPastMissingAndBrokenFiles) {
    folder.Write("42.txt", "111\n");
    folder.Write("43.txt", "1a1\n");
    for (int seed = 0; seed < 8; ++seed) {
        engine::Pcg32 random(static_cast<uint64_t>(seed));
        EXPECT_EQ(store.DrawRandomLevelNumber(random), 42);
    }
}

// The search has to end even when nothing can be read. Its own line appears once, and the empty
// file 50 is still reported, which shows that it was tried.
TEST_F(LevelFileStoreTest, RandomLevelWithNoUsableFileGivesUpWithOneLine) {
    folder.Write("50.txt", "");
    engine::Pcg32 random(1);
    EXPECT_EQ(store.DrawRandomLevelNumber(random), std::nullopt);
    EXPECT_EQ(log.Count("No level file between 10 and 99 can be read for a random level"), 1);
    EXPECT_EQ(log.Count("Rejected level file " + store.GetLevelPath(50) + ": the file holds no line"), 1);
}

TEST(LevelFileStore, UnsupportedPlatformReadsNothing) {
    engine::LogCapture log;
    LevelFileStore store(BundleAccess::Unsupported, "/nowhere");
    engine::Pcg32 random(1);
    EXPECT_FALSE(store.LevelExists(1));
    EXPECT_FALSE(store.ReadLevel(1, false, random));
    // Each method logs its own line, in the order of the calls. The outer parentheses keep the
    // comma in the list from splitting the macro's arguments.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"No file existing method specified for this platform",
                                                     "No level reading method specified for this platform"}));
}

// The engine fixture supplies the scene that holds the loader and the frames that run after its
// destruction.
class LevelLoaderTest : public testsupport::EngineFixture {};

TEST_F(LevelLoaderTest, FirstLoaderTakesTheInstanceRoleAndReadsWithTheSharedGenerator) {
    TempLevelFolder folder;
    folder.Write("11.txt", "1111\n1111\n");
    engine::SceneObject* holder = scene().CreateObject("LevelLoader");
    LevelLoader* first = holder->AddComponent<LevelLoader>(LevelFileStore(BundleAccess::PlainPath, folder.Path()));
    // A later loader must leave the role alone. Its folder does not exist, so the read through
    // Instance below would fail if it had taken over.
    holder->AddComponent<LevelLoader>(LevelFileStore(BundleAccess::PlainPath, "/nowhere"));
    EXPECT_EQ(LevelLoader::Instance, first);

    // Read from the shared generator: the same level as a read from a generator seeded alike, and the
    // shared one has moved on.
    engine::Random::InitState(99);
    const std::optional<Level> level = LevelLoader::Instance->ReadLevel(11, true);
    engine::Pcg32 alike(99);
    const std::optional<Level> same = LevelFileStore(BundleAccess::PlainPath, folder.Path()).ReadLevel(11, true, alike);
    ASSERT_TRUE(level && same);
    EXPECT_EQ(level->LevelBlocks(), same->LevelBlocks());
    // Had the loader read from a copy or reseeded the shared generator, the two would now differ.
    EXPECT_EQ(engine::Random::Shared().NextU32(), alike.NextU32());

    engine::Destroy(holder);
    // A frame runs before the role is expected to be free. The second loader sat on the same
    // holder, so it does not inherit the role.
    Frames(1);
    EXPECT_EQ(LevelLoader::Instance, nullptr);
}

}  // namespace
}  // namespace game
