#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"

using namespace engine;

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// What a player's log file shows: a line repeated within a period once, its repeats counted when the
// next period starts, and the same line again in the new period; listeners still hear every line.
TEST(Log, FoldsRepeatsWithinAPeriod) {
    const auto path = std::filesystem::temp_directory_path() / ("log-folding-test-" + std::to_string(::getpid()) + ".log");
    std::filesystem::remove(path);
    Log::BeginPeriod();  // nothing left over from other tests
    Log::SetEchoToStderr(false);
    Log::OpenFile(path);
    LogCapture capture;
    for (int i = 0; i < 5; ++i) Log::Warning("audio: unknown sound group \"x\"");
    Log::Info("audio: unknown sound group \"x\"");  // another level: another line
    Log::Warning("once");
    Log::BeginPeriod();
    Log::Warning("audio: unknown sound group \"x\"");
    Log::BeginPeriod();
    Log::CloseFile();
    Log::SetEchoToStderr(true);

    EXPECT_EQ(ReadAll(path),
              "warning: audio: unknown sound group \"x\"\n"
              "audio: unknown sound group \"x\"\n"
              "warning: once\n"
              "warning: (repeated 4 more times) audio: unknown sound group \"x\"\n"
              "warning: audio: unknown sound group \"x\"\n");
    EXPECT_EQ(capture.Count("audio: unknown sound group \"x\""), 7);
    std::filesystem::remove(path);
}
