/*
 * Feeds short script texts to ParseScript, and files to LoadScript, and compares the Script that
 * comes back with what is expected. A Script carries a list of commands and a list of errors, and
 * a text that parses cleanly is checked with Ok() before its commands are indexed. Commands come
 * back in order of time, while each keeps the number of the line it was written on. Errors are
 * compared as whole strings, so a change of wording in the parser has to be made here too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/script/Script.h"

using namespace engine;

TEST(Script, ParsesEveryCommandAndSortsByTime) {
    const Script s = ParseScript(
        "# opening the menu\n"
        "2.5 swipe left\n"
        "0.5 click PlayButton\n"
        "\n"
        "3 key up\n"
        "3 tap 540 960.5\n"
        "4 screenshot out/level.png\n"
        "4.1 dump out/tree.json\n"
        "5 quit\n");
    ASSERT_TRUE(s.Ok()) << s.errors.front();
    ASSERT_EQ(s.commands.size(), 7u);
    EXPECT_EQ(s.commands[0].action, ScriptAction::Click);
    EXPECT_EQ(s.commands[0].argument, "PlayButton");
    EXPECT_EQ(s.commands[1].direction, ScriptDirection::Left);
    EXPECT_EQ(s.commands[2].action, ScriptAction::Key) << "equal times keep file order";
    EXPECT_FLOAT_EQ(s.commands[3].y, 960.5f);
    EXPECT_EQ(s.commands[6].line, 9);
}

TEST(Script, AClickedNameAndTypedTextAreTheRestOfTheLine) {
    // Spaces before and after the argument are dropped and those inside it are kept. The 2.3 and
    // the 12 stay text, although they look like numbers.
    const Script s = ParseScript("1 click toggle 2.3\n2 type  12 rows \n3 click   SaveButton\n");
    ASSERT_TRUE(s.Ok()) << s.errors.front();
    const struct {
        ScriptAction action;
        const char* argument;
    } expected[] = {{ScriptAction::Click, "toggle 2.3"}, {ScriptAction::Type, "12 rows"}, {ScriptAction::Click, "SaveButton"}};
    ASSERT_EQ(s.commands.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s.commands[i].action, expected[i].action) << i;
        EXPECT_EQ(s.commands[i].argument, expected[i].argument) << i;
    }
}

TEST(Script, ClicksTakeTheRestOfTheLineAsTheNameAndKeysTakeAnyKeyTheGameReads) {
    const Script s = ParseScript(
        "1 click Ad settings  \n"
        "2 key escape\n"
        "3 key Return\n"
        "4 key space\n"
        "5 key f11\n"
        "6 key left\n");
    ASSERT_TRUE(s.Ok()) << s.errors.front();
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[0].argument, "Ad settings");
    const Key keys[] = {Key::Cancel, Key::Submit, Key::Space, Key::F11, Key::Left};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(s.commands[i + 1].key, keys[i]) << "line " << i + 2;
    EXPECT_EQ(ParseScript("1 key hyper").errors.front(), "line 1: 'hyper' is not a key the game reads");
    EXPECT_EQ(ParseScript("1 click").errors.front(), "line 1: usage: T click OBJECT_NAME");
}

TEST(Script, ReportsEveryBadLineWithItsNumber) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"soon swipe up", "line 1: 'soon' is not a time in seconds"},
        {"1 swipe sideways", "line 1: 'sideways' is not up, down, left or right"},
        {"1 jump", "line 1: unknown command 'jump'"},
        {"1 tap 10", "line 1: usage: T tap X Y"},
        {"1 screenshot shot.jpg", "line 1: screenshot path must end in .png"},
        {"-1 quit", "line 1: '-1' is not a time in seconds"},
        {"1 quit now", "line 1: usage: T quit"},
        {"2", "line 1: a time needs a command after it"},
        {"1 type", "line 1: usage: T type TEXT"},
        {"1 click ", "line 1: usage: T click OBJECT_NAME"},
        {"1 touch press 1 2", "line 1: 'press' is not down, move, up or cancel"},
        {"1 touch down 1", "line 1: usage: T touch down|move|up|cancel X Y [FINGER]"},
        {"1 touch up 1 2 10", "line 1: '10' is not a finger from 0 to 9"},
        {"1 keydown enter", "line 1: 'enter' is not a key name"},
        // A time no run reaches would leave the line (a quit, say) waiting for ever.
        {"99999999999999999999 quit", "line 1: '99999999999999999999' is later than a script can reach (at most 100000 s)"},
    };
    for (const Case& c : cases) {
        const Script s = ParseScript(c.line);
        ASSERT_EQ(s.errors.size(), 1u) << c.line;
        EXPECT_EQ(s.errors[0], c.error);
    }
    // Parsing goes on after a bad line: both fly lines are reported, not just the first.
    EXPECT_EQ(ParseScript("1 quit\n2 fly\n3 fly\n").errors.size(), 2u);
}

TEST(Script, AMissingFileIsAnError) { EXPECT_FALSE(LoadScript("/nonexistent/script.txt").Ok()); }

// What is no script file is refused before a byte is read: a pipe blocks its reader until someone
// writes, a device like /dev/zero never ends.
TEST(Script, OnlyARegularFileOfAScriptsSizeIsRead) {
    // The process id in the name keeps two test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("script_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path pipe = folder / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path large = folder / "large.txt";
    // resize_file needs a file that exists, so an empty one is made first.
    std::ofstream(large).close();
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(large, kLargestScriptBytes + 1);  // sparse: no disk is used
    const std::pair<std::filesystem::path, std::string> refused[] = {{pipe, pipe.string() + " is not a regular file"},
                                                                     {"/dev/zero", "/dev/zero is not a regular file"},
                                                                     {large, large.string() + " is larger than a script may be (64 MB)"}};
    for (const auto& [path, error] : refused) {
        const Script s = LoadScript(path);
        ASSERT_EQ(s.errors.size(), 1u) << path;
        EXPECT_EQ(s.errors[0], error);
    }
    std::filesystem::remove_all(folder);
}
