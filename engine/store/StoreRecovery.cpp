// Opening the store file and what happens when it cannot be used as it is: a damaged file is moved
// aside and the last good copy takes its place; a file we may not write is read into memory and left
// alone. Also the writing of that last good copy.

#include <chrono>
#include <system_error>
#include <utility>

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/store/LastGoodCopier.h"
#include "engine/store/StoreConnection.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string CorruptStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return fs::path(path.string() + std::string(suffix)); }

bool ExistsWithCompanions(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec) || fs::exists(WithSuffix(path, "-wal"), ec) || fs::exists(WithSuffix(path, "-shm"), ec);
}

// Renames the store file and its WAL companions to a name no earlier move has used. The WAL must go
// with it: SQLite would otherwise replay the old file's log into the store that replaces it.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& problem) {
    const std::string base = path.string() + ".corrupt-" + CorruptStamp();
    fs::path target = base;
    for (int n = 2; ExistsWithCompanions(target); ++n) target = fmt::format("{}-{}", base, n);

    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = WithSuffix(path, suffix);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(target, suffix), ec);
        if (ec) {
            problem = fmt::format("cannot rename {} to {}{}: {}", from.string(), target.string(), suffix, ec.message());
            return std::nullopt;
        }
    }
    return target;
}

// A file of 0 bytes is what a start killed before its first write leaves; SQLite would take it for
// an empty store without a word.
bool IsEmptyFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec;
}

bool HasLastGoodCopy(const fs::path& path) {
    std::error_code ec;
    return fs::exists(KeyValueStore::LastGoodCopyPath(path, 1), ec) || fs::exists(KeyValueStore::LastGoodCopyPath(path, 2), ec);
}

// Copies every row of the file at `path` into `memory` without writing the file. First as a normal
// read-only reader (which sees the WAL's commits); where even that needs a write (the WAL index in a
// read-only folder), as an immutable file.
bool ReadInto(const fs::path& path, sqlite3* memory) {
    for (const char* mode : {"ro", "ro&immutable=1"}) {
        const std::string uri = fmt::format("file:{}?mode={}", path.string(), mode);
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Database source(raw);
        if (code != SQLITE_OK) continue;
        sqlite3_busy_timeout(raw, StoreBusyTimeoutMs);
        std::vector<std::string> rows;
        if (QueryTexts(raw, "SELECT name FROM pragma_table_info('entries')", rows) != SQLITE_OK ||
            rows != std::vector<std::string>{"key", "kind", "value"}) {
            continue;
        }
        sqlite3_backup* backup = sqlite3_backup_init(memory, "main", raw, "main");
        if (!backup) continue;
        const int step = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (step == SQLITE_DONE) return true;
    }
    return false;
}

// The progress count of the newest last good copy; 0 when there is none or it is damaged.
long long CopyGeneration(const fs::path& path) {
    const fs::path copy = KeyValueStore::LastGoodCopyPath(path, 1);
    std::error_code ec;
    if (!fs::exists(copy, ec)) return 0;
    sqlite3* raw = nullptr;
    const std::string uri = fmt::format("file:{}?mode=ro", copy.string());
    sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Database db(raw);
    // Only a copy that could be restored counts: a damaged one must not make the store look behind.
    std::vector<std::string> rows;
    if (QueryTexts(raw, "PRAGMA quick_check", rows) != SQLITE_OK || rows != std::vector<std::string>{"ok"}) return 0;
    return ProgressGeneration(raw);
}

Database MemoryDatabase() {
    OpenResult opened = OpenConnection(":memory:", true);
    if (!opened.db) Log::Errorf("store: cannot create an in-memory store: {}", opened.problem);
    return std::move(opened.db);
}

}  // namespace

fs::path KeyValueStore::LastGoodCopyPath(const fs::path& storePath, int generation) {
    return WithSuffix(storePath, fmt::format(".last-good-{}", generation));
}

KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(std::make_unique<Connection>(MemoryDatabase()), {}, {}); }

std::unique_ptr<KeyValueStore> KeyValueStore::ReadOnlySnapshot(const fs::path& path, std::string why) {
    Database db = MemoryDatabase();
    std::error_code ec;
    if (db && fs::exists(path, ec)) ReadInto(path, db.get());
    StoreReport report;
    report.condition = StoreCondition::InUse;
    report.problem = std::move(why);
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::make_unique<Connection>(std::move(db)), {}, std::move(report)));
}

KeyValueStore KeyValueStore::Open(const fs::path& path) {
    StoreReport report;
    // Changes stay in memory for this run: the store says why, the caller tells the player.
    const auto inMemory = [&](StoreCondition condition, std::string problem, bool readSaved) {
        report.condition = condition;
        report.problem = std::move(problem);
        Database db = MemoryDatabase();
        const bool read = readSaved && db && ReadInto(path, db.get());
        Log::Errorf("store: {} {}; {}progress made now will not be saved", path.string(), report.problem,
                    read ? "the saved progress was read, but " : "");
        return KeyValueStore(std::make_unique<Connection>(std::move(db)), {}, std::move(report));
    };

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    const fs::path wal = WithSuffix(path, "-wal");
    const bool emptyFile = IsEmptyFile(path) && (!fs::exists(wal, ec) || IsEmptyFile(wal));
    OpenResult opened;
    if (emptyFile && HasLastGoodCopy(path)) {
        opened = {nullptr, OpenFailure::Damaged, "the file is empty (0 bytes)"};
    } else {
        if (emptyFile)
            Log::Warningf("store: {} is empty (0 bytes) and there is no copy to restore; starting a fresh store", path.string());
        opened = OpenConnection(path.string(), false);
    }
    if (opened.db) {
        const long long behind = CopyGeneration(path) - ProgressGeneration(opened.db.get());
        if (behind <= 0) return KeyValueStore(std::make_unique<Connection>(std::move(opened.db)), path, report);
        opened = {nullptr, OpenFailure::Damaged, fmt::format("it has lost its last {} saved changes", behind)};
    }

    switch (opened.failure) {
        case OpenFailure::None:
        case OpenFailure::Damaged: break;
        case OpenFailure::InUse:
            return inMemory(StoreCondition::InUse, "is in use by another process (" + opened.problem + ")", true);
        case OpenFailure::NewerVersion:
            return inMemory(StoreCondition::NewerVersion, "was written by a newer version of the game (" + opened.problem + ")",
                            false);
        case OpenFailure::Access:
            if (!ExistsWithCompanions(path)) {
                return inMemory(StoreCondition::Unavailable, "cannot be created (" + opened.problem + ")", false);
            }
            return inMemory(StoreCondition::ReadOnly, "cannot be written (" + opened.problem + ")", true);
    }

    // The connection is closed by now, so the file can be renamed on every platform.
    std::string problem;
    const std::optional<fs::path> movedTo = MoveAside(path, problem);
    if (!movedTo) return inMemory(StoreCondition::Unavailable, "is damaged (" + opened.problem + ") and " + problem, false);
    report.movedAside = *movedTo;

    for (int generation = 1; generation <= 2; ++generation) {
        const fs::path copy = LastGoodCopyPath(path, generation);
        if (!fs::exists(copy, ec)) continue;
        fs::copy_file(copy, path, fs::copy_options::overwrite_existing, ec);
        OpenResult restored = ec ? OpenResult{} : OpenConnection(path.string(), false);
        if (restored.db) {
            report.condition = StoreCondition::Restored;
            report.problem = opened.problem;
            report.restoredFrom = copy;
            Log::Warningf("store: {} was damaged ({}); moved it to {} and restored the last good copy {}", path.string(),
                          opened.problem, movedTo->string(), copy.string());
            return KeyValueStore(std::make_unique<Connection>(std::move(restored.db)), path, std::move(report));
        }
        Log::Warningf("store: the copy {} cannot be used either ({})", copy.string(), ec ? ec.message() : restored.problem);
        restored.db.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(path, suffix), ec);
    }

    OpenResult fresh = OpenConnection(path.string(), false);
    if (!fresh.db) return inMemory(StoreCondition::Unavailable, "cannot be started afresh (" + fresh.problem + ")", false);
    report.condition = StoreCondition::Reset;
    report.problem = opened.problem;
    Log::Warningf("store: {} is not a usable store ({}); moved it to {} and started a fresh store", path.string(), opened.problem,
                  movedTo->string());
    return KeyValueStore(std::make_unique<Connection>(std::move(fresh.db)), path, std::move(report));
}

bool KeyValueStore::KeepLastGoodCopy() {
    if (!Persistent()) return false;
    if (!connection_->copier) connection_->copier = std::make_unique<LastGoodCopier>(path_);
    connection_->copier->Request();
    return true;
}

bool KeyValueStore::FlushLastGoodCopy() { return connection_->copier ? connection_->copier->Flush() : true; }

}  // namespace engine
