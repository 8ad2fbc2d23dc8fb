#include "engine/store/LastGoodCopier.h"

#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/StoreConnection.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// About a hundred wins of a player 500 levels in.
constexpr uintmax_t CheckpointWalBytes = 4u << 20;
}  // namespace

LastGoodCopier::LastGoodCopier(fs::path storePath) : storePath_(std::move(storePath)) {
    try {
        worker_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No threads here (a page without them): each copy is written when it is asked for.
    }
}

LastGoodCopier::~LastGoodCopier() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void LastGoodCopier::Request() {
    if (!worker_.joinable()) {
        lastOk_ = WriteCopy(storePath_);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = true;
    }
    changed_.notify_all();
}

bool LastGoodCopier::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !busy_; });
    return lastOk_;
}

void LastGoodCopier::Run() {
    // Behind the main thread for the processor: the copy may wait, a frame may not.
#ifdef SYS_gettid
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        pending_ = false;
        busy_ = true;
        lock.unlock();
        const bool ok = WriteCopy(storePath_);
        lock.lock();
        busy_ = false;
        lastOk_ = ok;
        changed_.notify_all();
    }
}

bool LastGoodCopier::WriteCopy(const fs::path& storePath) {
    const fs::path next = storePath.string() + ".last-good.tmp";
    const std::string target = next.string();
    std::error_code ec;
    fs::remove(next, ec);
    {
        sqlite3* rawSource = nullptr;
        sqlite3_open_v2(storePath.c_str(), &rawSource, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        Database source(rawSource);
        sqlite3_busy_timeout(rawSource, StoreBusyTimeoutMs);
        // The WAL's pages go into the store file here, off the main thread, which checkpoints never.
        // Only now and then: the checkpoint's syncs slow the main thread's next appends to the WAL.
        const fs::path wal = storePath.string() + "-wal";
        if (std::error_code sizeError; fs::file_size(wal, sizeError) > CheckpointWalBytes && !sizeError) {
            sqlite3_exec(rawSource, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
        }

        // The online backup API into a file with no journal and no syncs: the copy is only ever put
        // in place by a rename once it is whole and checked, so a kill mid-copy leaves the older
        // copies as they were.
        sqlite3* raw = nullptr;
        bool written =
            sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) ==
                SQLITE_OK &&
            sqlite3_exec(raw, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr) == SQLITE_OK;
        Database copy(raw);
        if (written) {
            sqlite3_backup* backup = sqlite3_backup_init(raw, "main", rawSource, "main");
            written = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            sqlite3_backup_finish(backup);
        }
        // The pages carry the store's WAL mode; in rollback mode the copy is one file that a reader
        // opens without leaving a WAL index beside it.
        written = written && sqlite3_exec(raw, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // Checked before it replaces anything: a copy that would not open is worth nothing.
        std::vector<std::string> rows;
        if (!written || QueryTexts(raw, "PRAGMA quick_check", rows) != SQLITE_OK || rows != std::vector<std::string>{"ok"}) {
            Log::Warningf("store: cannot write a sound last good copy {}: {}", target, raw ? sqlite3_errmsg(raw) : "no file");
            copy.reset();
            fs::remove(next, ec);
            return false;
        }
    }

    const fs::path newest = KeyValueStore::LastGoodCopyPath(storePath, 1);
    if (fs::exists(newest, ec)) fs::rename(newest, KeyValueStore::LastGoodCopyPath(storePath, 2), ec);
    fs::rename(next, newest, ec);
    if (ec) {
        Log::Warningf("store: cannot put the last good copy in place: {}", ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
