#pragma once
// Writes the store's last good copy on a worker thread, so a level won never waits for it: the main
// thread only asks, and requests that pile up while a copy is written make one more copy, not many.
// The copy is taken through a connection of the worker's own, from the committed state.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class LastGoodCopier {
public:
    explicit LastGoodCopier(std::filesystem::path storePath);
    // Finishes an asked-for copy first: a run that ends right after a win still leaves its copy.
    ~LastGoodCopier();
    LastGoodCopier(const LastGoodCopier&) = delete;
    LastGoodCopier& operator=(const LastGoodCopier&) = delete;

    void Request();
    // Waits until every copy asked for so far is written (or has failed); whether the last one worked.
    bool Flush();

    // Writes a verified copy of the store at `storePath` beside it, rotating the older one, on the
    // calling thread; false (and a log line) when it could not.
    static bool WriteCopy(const std::filesystem::path& storePath);

private:
    void Run();

    std::filesystem::path storePath_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool pending_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    bool lastOk_ = true;
    std::thread worker_;
};

}  // namespace engine
