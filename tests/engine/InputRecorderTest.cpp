/*
 * Records touches and keys to a text file and checks that the file gives the same input back.
 * Events go to Record with their time and window size, Finish adds the closing quit line, and the
 * recorder is released before the file is read. One test compares the loaded commands float by
 * float, another the file's exact text, and the last covers paths that cannot be written.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/script/InputRecorder.h"
#include "engine/script/Script.h"

using namespace engine;

namespace {

class InputRecorderTest : public ::testing::Test {
protected:
    // The test's name is part of the file name, so tests of this fixture running side by side in
    // separate processes do not overwrite each other's recording.
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("recorder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    // Removing a file that was never made is no error, which the test of unwritable paths relies
    // on.
    void TearDown() override { std::filesystem::remove(path_); }

    Script Replayed() const { return LoadScript(path_); }
};

InputEvent Touch(InputEvent::Type type, int64_t pointer, glm::vec2 at) {
    InputEvent e;
    e.type = type;
    e.pointer = pointer;
    e.position = at;
    return e;
}

InputEvent KeyEvent(InputEvent::Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
}

}  // namespace

// A replay must hand the game the very floats it saw: frame times and touch points, at the reference
// size and at a window of half of it, including values with no short decimal form.
TEST_F(InputRecorderTest, TimesAndPointsComeBackExactly) {
    const glm::ivec2 screens[] = {{1080, 1920}, {540, 960}};
    for (const glm::ivec2 screen : screens) {
        std::string error;
        auto recorder = InputRecorder::Open(path_, {"a test"}, error);
        ASSERT_TRUE(recorder) << error;
        const float times[] = {1e-7f, 1.0f / 60.0f, 0.1f + 0.2f, 123.456789f};  // rising, as frames come
        const glm::vec2 points[] = {{0.1f, 1919.9f}, {359.33334f, 640.66669f}, {1.0f / 3.0f, 2.0f / 3.0f}, {539.99994f, 0.0f}};
        // No press comes first, so all four moves are dropped and only the quit line is left in
        // the file.
        for (int i = 0; i < 4; ++i) recorder->Record(Touch(InputEvent::Type::TouchMove, 5, points[i]), times[i], screen);
        recorder->Finish(200.0f);
        recorder.reset();

        const Script script = Replayed();
        ASSERT_TRUE(script.Ok()) << script.errors.front();
        // Moves of a pointer that never pressed are not recorded: the input system drops them too.
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].action, ScriptAction::Quit);

        // Opening the same path again replaces the first recording: the count below is four
        // touches and a quit, with nothing left from before.
        recorder = InputRecorder::Open(path_, {}, error);
        for (int i = 0; i < 4; ++i) {
            // The first event is a press, which makes pointer 5 known, so the three moves after it
            // are kept.
            recorder->Record(Touch(i == 0 ? InputEvent::Type::TouchDown : InputEvent::Type::TouchMove, 5, points[i]), times[i],
                             screen);
        }
        recorder->Finish(200.0f);
        recorder.reset();
        const Script again = Replayed();
        ASSERT_EQ(again.commands.size(), 5u);
        for (int i = 0; i < 4; ++i) {
            const ScriptCommand& c = again.commands[static_cast<size_t>(i)];
            SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y << " event " << i);
            EXPECT_EQ(c.action, ScriptAction::Touch);
            // Times and points are compared with no tolerance, since a float that is off by its
            // last bit already makes a replay differ.
            EXPECT_EQ(c.time, times[i]);
            // The file holds points at the reference size, so they are mapped back with the window
            // size they were recorded at.
            const glm::vec2 back = TouchFromRecordedPoint({c.x, c.y}, screen);
            EXPECT_EQ(back.x, points[i].x);
            EXPECT_EQ(back.y, points[i].y);
        }
        EXPECT_EQ(again.commands[4].time, 200.0f);
    }
}

TEST_F(InputRecorderTest, FingersStayApartAndKeysKeepTheirNames) {
    std::string error;
    auto recorder = InputRecorder::Open(path_, {"header one", "header two"}, error);
    ASSERT_TRUE(recorder) << error;
    // At the reference size points are written unscaled, so the expected text below can show the
    // same numbers as the events.
    const glm::ivec2 screen{1080, 1920};
    using T = InputEvent::Type;
    recorder->Record(Touch(T::TouchDown, 900, {10, 10}), 1.0f, screen);  // finger 0
    recorder->Record(Touch(T::TouchDown, 901, {20, 20}), 1.0f, screen);  // finger 1 while 0 is down
    recorder->Record(Touch(T::TouchUp, 900, {11, 11}), 2.0f, screen);    // finger 0 lifts
    recorder->Record(Touch(T::TouchDown, 902, {30, 30}), 3.0f, screen);  // takes the free finger 0
    // The cancel still carries finger 1: pointer 901 keeps its number although 900 has lifted and
    // 902 has taken finger 0.
    recorder->Record(Touch(T::TouchCancel, 901, {0, 0}), 4.0f, screen);
    recorder->Record(KeyEvent(T::KeyDown, Key::Submit), 5.0f, screen);
    recorder->Record(KeyEvent(T::KeyUp, Key::F11), 5.5f, screen);
    // Typed text has no line in the recording, so the expected file goes from 5.5 straight to 7.
    InputEvent text;
    text.type = T::Text;
    text.text = "hello";
    recorder->Record(text, 6.0f, screen);
    recorder->Finish(7.0f);
    recorder->Record(KeyEvent(T::KeyDown, Key::Left), 8.0f, screen);  // after the end: ignored
    recorder.reset();

    std::ifstream in(path_);
    std::stringstream content;
    content << in.rdbuf();
    // Finger 0 is left unwritten and other fingers stand at the end of the line, as in "20 20 1".
    EXPECT_EQ(content.str(),
              "# header one\n# header two\n"
              "1 touch down 10 10\n"
              "1 touch down 20 20 1\n"
              "2 touch up 11 11\n"
              "3 touch down 30 30\n"
              "4 touch cancel 0 0 1\n"
              "5 keydown submit\n"
              "5.5 keyup f11\n"
              "7 quit\n");
    const Script script = Replayed();
    ASSERT_TRUE(script.Ok()) << script.errors.front();
    // Header lines are comments and not commands, so index 1 is the second touch and index 5 the
    // first key.
    EXPECT_EQ(script.commands[1].finger, 1);
    EXPECT_EQ(script.commands[5].key, Key::Submit);
}

TEST_F(InputRecorderTest, AnUnwritablePathIsAClearError) {
    // A folder that is not there fails the open; a full disk takes the open and fails the first write.
    for (const char* path : {"/nonexistent/folder/rec.txt", "/dev/full"}) {
        std::string error;
        // The header gives Open something to write, without which a full disk would not show until
        // the first event.
        EXPECT_FALSE(InputRecorder::Open(path, {"a header"}, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}
