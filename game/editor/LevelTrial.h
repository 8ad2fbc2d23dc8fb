#pragma once
// Trying a drawn level out from the editor: the grid is written as a level file the game plays at once,
// on a store of its own, so a designer's tries neither advance nor spend the player's progress; back in
// the editor, the grid is there as it was left.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace game {

class LevelTrial {
public:
    // What the editor shows, to be put back when it opens again.
    struct Draft {
        int rows = 0;
        int columns = 0;
        std::string levelNumber;  // as typed
        std::vector<bool> walls;  // row-major, true for a wall
    };

    // The level file goes into `folder`, made when needed and removed with the trial.
    explicit LevelTrial(std::filesystem::path folder);
    ~LevelTrial();
    LevelTrial(const LevelTrial&) = delete;
    LevelTrial& operator=(const LevelTrial&) = delete;

    // A folder of this process's own under the system's temporary one.
    static std::filesystem::path DefaultFolder();

    // Keeps the draft and writes its level file; empty on success, else why it could not be written.
    std::string Keep(Draft draft);
    const std::optional<Draft>& Kept() const { return draft_; }
    // The file the trial plays, named after the level number when one is typed ("12.txt").
    const std::filesystem::path& File() const { return file_; }

    // The trial plays on a store of its own, which `prepare` fills from the player's (their settings,
    // none of their progress); End gives the game the player's own store back. Both are safe to call twice.
    using Prepare = std::function<void(const engine::KeyValueStore& player, engine::KeyValueStore& trial)>;
    void Begin(const Prepare& prepare);
    void End();
    bool Playing() const { return playerStore_ != nullptr; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::optional<Draft> draft_;
    std::unique_ptr<engine::KeyValueStore> trialStore_;
    engine::KeyValueStore* playerStore_ = nullptr;
};

}  // namespace game
