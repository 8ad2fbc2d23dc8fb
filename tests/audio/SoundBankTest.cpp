/*
 * Checks that the game's sound folder loads with no warning into usable clips, and that the WAV
 * reader takes or refuses hand-built byte strings. Header builds the first 36 bytes of a WAV file,
 * a case appends its data chunk, and Bytes turns the text into what WavFile::Parse takes. The bank
 * and folder tests go through a SoundManager without a device, with a LogCapture made before
 * loading so that it sees the warnings.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/audio/OpusClip.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "game/audio/SoundBank.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const fs::path SoundsFolder{GAME_SOUNDS_DIR};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A RIFF/WAVE header with one format chunk: `format` 1 is PCM.
std::string Header(uint16_t format, uint16_t channels, uint16_t bits, uint32_t rate = 44100) {
    // Low byte first, as RIFF wants: 44100 is 0xAC44, so u32 gives 44 AC 00 00.
    auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; };
    auto u32 = [&](uint32_t v) { return u16(static_cast<uint16_t>(v & 0xffff)) + u16(static_cast<uint16_t>(v >> 16)); };
    // The RIFF size is a fixed 100 whatever follows, so these cases also rely on the parser not
    // refusing a size that doesn't match.
    return "RIFF" + u32(100) + "WAVE" + "fmt " + u32(16) + u16(format) + u16(channels) + u32(rate) +
           u32(rate * channels * bits / 8) + u16(static_cast<uint16_t>(channels * bits / 8)) + u16(bits);
}

}  // namespace

// The bank the build synthesised: every group the game names is there, long enough, and clean.
TEST(SoundBank, EveryGroupAndTheMusicHaveCleanClipsOfWorkableLength) {
    engine::SoundManager sound(engine::AudioDevicePreference::None);
    engine::LogCapture log;
    game::SoundBank::Load(sound, SoundsFolder);
    EXPECT_FALSE(log.Contains("warning")) << "missing or broken clips in " << SoundsFolder;
    for (const engine::SoundGroupSettings& group : game::SoundBank::Groups()) {
        EXPECT_GE(sound.VariationCount(group.name), 1) << group.name;
    }
    // For the spin below, a pitch falling evenly from 1 to 0.3 averages 0.65, so 7 s of play uses
    // up 4.55 s of clip.
    EXPECT_GE(sound.ClipDuration("level_bar_final", 0), 1.3f);
    // The spin's pitch falls to 0.3 over 7 s: the clip must outlast that.
    EXPECT_GE(sound.ClipDuration("roulette_spin_loop", 0), 7.0f * 0.65f);
    ASSERT_TRUE(sound.StartPlaylist("Music"));

    // Compressed, at the codec's own rate; effects mono so the game can place them left or right,
    // the songs stereo.
    int clips = 0;
    for (const auto& entry : fs::directory_iterator(SoundsFolder)) {
        // A failure here doesn't end the test, so one run names each uncompressed file.
        if (entry.path().extension() == ".wav") ADD_FAILURE() << "uncompressed clip in the bank: " << entry.path();
        if (entry.path().extension() != ".opus") continue;
        ++clips;
        const auto data = engine::OpusClip::Read(entry.path());
        ASSERT_TRUE(data) << entry.path();
        EXPECT_EQ(data->sampleRate, 48000) << entry.path();
        const bool song = entry.path().stem().string().starts_with("Music_");
        EXPECT_EQ(data->channels, song ? 2 : 1) << entry.path();
    }
    // The loop above checks nothing in a folder without .opus files; this count keeps that from
    // passing.
    EXPECT_GT(clips, 40);
}

TEST(WavFile, RefusesWhatItCannotPlayWithAReason) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. Cutting the
    // header to 24 bytes leaves 4 of the format chunk's 16. The 12 zeros after the six-channel
    // header are one whole frame, so only the channel count is at fault.
    const std::vector<Case> cases{
        {"", "not a RIFF/WAVE file"},
        {"RIFF\x04\0\0\0WAVX"s, "not a RIFF/WAVE file"},
        {Header(1, 1, 16).substr(0, 24), "truncated format chunk"},
        {Header(1, 1, 16), "no data chunk"},
        {Header(3, 1, 32) + "data\x04\0\0\0\0\0\0\0"s, "not PCM"},
        {Header(1, 1, 24) + "data\x03\0\0\0\0\0\0"s, "24-bit"},
        {Header(1, 6, 16) + "data\x0c\0\0\0"s + std::string(12, '\0'), "6 channels"},
        {std::string("RIFF\x04\0\0\0WAVE"s) + "data\x02\0\0\0\0\0"s, "data chunk before format chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::WavFile::Parse(Bytes(c.bytes), &error)) << c.reason;
        // Matched as a part of the message, so the parser may say more around the reason.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
    }
}

TEST(WavFile, ReadsSixteenAndEightBitPcmAndKeepsWhatATruncatedFileHolds) {
    const auto sixteen =
        engine::WavFile::Parse(Bytes(Header(1, 2, 16) + "data\x08\0\0\0"s + "\x01\x00\xff\xff\x00\x80\xff\x7f"s));
    ASSERT_TRUE(sixteen);
    EXPECT_EQ(sixteen->channels, 2);
    // Eight bytes make four little-endian samples, 00 80 being -32768 and ff 7f being 32767; over
    // two channels that is two frames.
    EXPECT_EQ(sixteen->samples, (std::vector<int16_t>{1, -1, -32768, 32767}));
    EXPECT_EQ(sixteen->FrameCount(), 2);

    // The data chunk claims 100 bytes; only 3 are there.
    const auto eight = engine::WavFile::Parse(Bytes(Header(1, 1, 8, 8000) + "data\x64\0\0\0"s + "\x80\xff\x00"s));
    ASSERT_TRUE(eight);
    // Eight-bit WAV samples are unsigned with 0x80 as silence: 0x80 becomes 0, 0xff becomes 127 x
    // 256 and 0x00 becomes -128 x 256.
    EXPECT_EQ(eight->samples, (std::vector<int16_t>{0, 127 << 8, -128 << 8}));
    EXPECT_FLOAT_EQ(eight->Duration(), 3.0f / 8000.0f);
}

TEST(WavFile, ABrokenVariationIsSkippedWithAWarningAndTheRestLoad) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("wav_skip_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string good = Header(1, 1, 16) + "data\x04\0\0\0\x10\x00\x20\x00"s;
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before LoadGroup reads them.
    std::ofstream(folder / "beep_1.wav", std::ios::binary) << good;
    std::ofstream(folder / "beep_2.wav", std::ios::binary) << "garbage";
    std::ofstream(folder / "beep_3.wav", std::ios::binary) << good;
    std::ofstream(folder / "beep_5.wav", std::ios::binary) << good;  // after a gap: not part of the group

    engine::SoundManager sound(engine::AudioDevicePreference::None);
    engine::LogCapture log;
    // Clips 1 and 3 count. The broken 2 doesn't end the numbering, but the missing 4 does, so 5 is
    // left out.
    EXPECT_EQ(sound.LoadGroup({"beep"}, folder), 2);
    EXPECT_TRUE(log.Contains("beep_2.wav: not a RIFF/WAVE file"));
    EXPECT_EQ(sound.LoadGroup({"silent"}, folder), 0);
    EXPECT_TRUE(log.Contains("no clips for \"silent\""));
    fs::remove_all(folder);
}
