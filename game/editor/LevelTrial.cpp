/*
 * Writes an editor draft to disk as a level file and swaps the shared key-value store for an
 * in-memory one while that level is tried. Keep stores the file and the draft; Begin and End
 * bracket the play, with playerStore_ doubling as the marker that a trial is running. End leaves
 * the trial store allocated, and the next Begin or the destructor frees it.
 */
#include "game/editor/LevelTrial.h"

#include <unistd.h>

#include <fstream>

#include "engine/store/KeyValueStore.h"
#include "game/editor/LevelCreator.h"

namespace game {

LevelTrial::LevelTrial(std::filesystem::path folder) : folder_(std::move(folder)) {}

LevelTrial::~LevelTrial() {
    // The game must not go on reading a store that dies here.
    if (trialStore_ && engine::KeyValueStore::Shared() == trialStore_.get()) engine::KeyValueStore::SetShared(nullptr);
    std::error_code ignored;
    if (!file_.empty()) std::filesystem::remove(file_, ignored);
    std::filesystem::remove(folder_, ignored);  // only when empty: never anything of anyone else's
}

std::filesystem::path LevelTrial::DefaultFolder() {
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    return temp / ("rockroll-trial-" + std::to_string(::getpid()));
}

std::string LevelTrial::Keep(Draft draft) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) return "cannot make " + folder_.string() + " (" + ec.message() + ")";
    // Digits alone become the file name: "12" gives 12.txt, while an empty number or "3a" gives
    // draft.txt.
    const bool numbered = !draft.levelNumber.empty() && draft.levelNumber.find_first_not_of("0123456789") == std::string::npos;
    const std::filesystem::path file = folder_ / (numbered ? draft.levelNumber + ".txt" : std::string("draft.txt"));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& line : LevelCreator::TogglesToLevel(draft.walls, draft.rows, draft.columns)) out << line << '\n';
        // Closing flushes the buffer, so a write that fails late still shows in the stream state
        // tested next.
        out.close();
        if (!out) return "cannot write " + file.string();
    }
    if (!file_.empty() && file_ != file) std::filesystem::remove(file_, ec);
    // Set only after a good write, so a failed Keep leaves Kept() and File() as they were.
    file_ = file;
    draft_ = std::move(draft);
    return {};
}

void LevelTrial::Begin(const Prepare& prepare) {
    if (playerStore_) return;
    engine::KeyValueStore* player = engine::KeyValueStore::Shared();
    trialStore_.reset(new engine::KeyValueStore(engine::KeyValueStore::InMemory()));
    if (player && prepare) prepare(*player, *trialStore_);
    // With no shared store beforehand the trial's own pointer stands in, so Playing() is still
    // true; End recognises it and sets the shared store back to null.
    playerStore_ = player ? player : trialStore_.get();
    engine::KeyValueStore::SetShared(trialStore_.get());
}

void LevelTrial::End() {
    if (!playerStore_) return;
    engine::KeyValueStore::SetShared(playerStore_ == trialStore_.get() ? nullptr : playerStore_);
    playerStore_ = nullptr;
}

}  // namespace game
