#pragma once
// One running copy of the game per data folder: a lock on "<folder>/game.lock" held for the whole run.
// The operating system drops it when the process ends in any way, a kill included, so a stale lock
// file never keeps the game out.

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    // Tries once, without waiting. Held() tells whether this process now owns the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // Whether another process holds it (as opposed to the lock file being impossible to create).
    bool HeldElsewhere() const { return heldElsewhere_; }
    const std::string& Problem() const { return problem_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string problem_;
};

}  // namespace engine
