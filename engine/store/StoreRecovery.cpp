// Opening the store file and what happens when it cannot be used as it is: a damaged file is moved
// aside and the last good copy takes its place; a file we may not write is read into memory and left
// alone. Also the writing of that last good copy.

#include <chrono>
#include <optional>
#include <string>
#include <vector>
#include <system_error>
#include <utility>

#include <fmt/chrono.h>
#include <unistd.h>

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

// The system lets this process write the store, its journal files and its folder: a store that SQLite
// still will not write is damaged, not shut to us.
bool SystemLetsUsWrite(const fs::path& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = WithSuffix(path, suffix);
        if (fs::exists(file, ec) && access(file.c_str(), R_OK | W_OK) != 0) return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return access(folder.c_str(), W_OK | X_OK) == 0;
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

// A last good copy that can take the store's place: it opens, passes the check and holds our table.
// A copy of 0 bytes or of anything else is no copy at all.
struct SoundCopy {
    fs::path path;
    long long generation = 0;
    std::string identity;
    bool holdsValues = false;  // false for a copy taken after the profile was erased
};

std::optional<SoundCopy> CheckCopy(const fs::path& copy) {
    std::error_code ec;
    if (!fs::is_regular_file(copy, ec) || fs::file_size(copy, ec) == 0 || ec) return std::nullopt;
    sqlite3* raw = nullptr;
    const std::string uri = fmt::format("file:{}?mode=ro", copy.string());
    const int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Database db(raw);
    if (code != SQLITE_OK) return std::nullopt;
    std::vector<std::string> rows;
    if (QueryTexts(raw, "PRAGMA quick_check", rows) != SQLITE_OK || rows != std::vector<std::string>{"ok"}) return std::nullopt;
    rows.clear();
    if (QueryTexts(raw, "SELECT name FROM pragma_table_info('entries')", rows) != SQLITE_OK ||
        rows != std::vector<std::string>{"key", "kind", "value"}) {
        return std::nullopt;
    }
    rows.clear();
    if (QueryTexts(raw, "SELECT count(*) FROM entries", rows) != SQLITE_OK || rows.empty()) return std::nullopt;
    return SoundCopy{copy, ProgressGeneration(raw), StoreIdentity(raw), rows[0] != "0"};
}

// The copies that could be restored, newest first; one that fails its check is passed over with a
// log line.
std::vector<SoundCopy> SoundCopies(const fs::path& path) {
    std::vector<SoundCopy> copies;
    for (int generation = 1; generation <= 2; ++generation) {
        const fs::path copy = KeyValueStore::LastGoodCopyPath(path, generation);
        std::error_code ec;
        if (!fs::exists(copy, ec)) continue;
        if (std::optional<SoundCopy> sound = CheckCopy(copy)) {
            copies.push_back(std::move(*sound));
        } else {
            Log::Warningf("store: the last good copy {} cannot be used (empty, unreadable or not a store)", copy.string());
        }
    }
    return copies;
}

// The newest copy of the store named `identity` (copies from before stores had names count too).
const SoundCopy* CopyOf(const std::vector<SoundCopy>& copies, const std::string& identity) {
    for (const SoundCopy& copy : copies) {
        if (copy.identity.empty() || identity.empty() || copy.identity == identity) return &copy;
    }
    return nullptr;
}

// The name the player's own store goes by: the one its newest named copy carries.
std::string OwnIdentity(const std::vector<SoundCopy>& copies) {
    for (const SoundCopy& copy : copies) {
        if (!copy.identity.empty()) return copy.identity;
    }
    return {};
}

bool NonEmptyFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

// The name the file itself carries, its journal left out: read from a copy of the file alone.
std::string IdentityWithoutJournal(const fs::path& path) {
    const fs::path alone = WithSuffix(path, ".identity.tmp");
    std::error_code ec;
    fs::copy_file(path, alone, fs::copy_options::overwrite_existing, ec);
    std::string identity;
    if (!ec) {
        sqlite3* raw = nullptr;
        const std::string uri = fmt::format("file:{}?mode=ro&immutable=1", alone.string());
        if (sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            identity = StoreIdentity(raw);
        }
        sqlite3_close_v2(raw);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(alone, suffix), ec);
    return identity;
}

// Moves a journal that belongs to another store out of the way, under a name of its own, so SQLite
// cannot replay it into this one.
std::optional<fs::path> SetJournalAside(const fs::path& path, std::string& problem) {
    const std::string base = path.string() + "-wal.foreign-" + CorruptStamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = fmt::format("{}-{}", base, n);
    fs::rename(WithSuffix(path, "-wal"), target, ec);
    if (ec) {
        problem = fmt::format("cannot move the journal aside: {}", ec.message());
        return std::nullopt;
    }
    // The index belongs to the journal just moved.
    fs::remove(WithSuffix(path, "-shm"), ec);
    return target;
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

    const std::vector<SoundCopy> copies = SoundCopies(path);
    const std::string ownIdentity = OwnIdentity(copies);
    const fs::path wal = WithSuffix(path, "-wal");
    const bool emptyFile = IsEmptyFile(path) && (!fs::exists(wal, ec) || IsEmptyFile(wal));
    OpenResult opened;
    if (emptyFile && !copies.empty()) {
        opened = {nullptr, OpenFailure::Damaged, "the file is empty (0 bytes)"};
    } else {
        if (emptyFile)
            Log::Warningf("store: {} is empty (0 bytes) and there is no copy to restore; starting a fresh store", path.string());
        opened = OpenConnection(path.string(), false);
    }
    // SQLite replays whatever journal lies beside the file. One that renames the store is another
    // store's: replayed, it would put another player's progress in place of this one's, and the next
    // saves would copy it over this player's last good copies.
    // A journal that carries the file's own name is the file's, even where the copies are of another
    // store (a store brought over from elsewhere, old copies still beside it).
    if (opened.db && !ownIdentity.empty() && NonEmptyFile(wal)) {
        const std::string replayed = StoreIdentity(opened.db.get());
        if (!replayed.empty() && replayed != ownIdentity && replayed != IdentityWithoutJournal(path)) {
            // Closing would otherwise write the journal into the file, for good.
            sqlite3_db_config(opened.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            opened.db.reset();
            std::string problem;
            const std::optional<fs::path> setAside = SetJournalAside(path, problem);
            if (!setAside) return inMemory(StoreCondition::Unavailable, "has a journal of another store beside it, and " + problem, false);
            Log::Warningf("store: the journal beside {} belongs to another store; moved it to {} and opened the file without it",
                          path.string(), setAside->string());
            report.condition = StoreCondition::JournalSetAside;
            report.problem = "its journal belonged to another store";
            report.movedAside = *setAside;
            opened = OpenConnection(path.string(), false);
        }
    }
    if (opened.db) {
        // A store from before stores had names takes the one its copies carry.
        if (StoreIdentity(opened.db.get()).empty() && !NameStore(opened.db.get(), ownIdentity)) {
            Log::Warningf("store: cannot name {}: {}", path.string(), sqlite3_errmsg(opened.db.get()));
        }
        const SoundCopy* copy = CopyOf(copies, StoreIdentity(opened.db.get()));
        const long long behind = copy ? copy->generation - ProgressGeneration(opened.db.get()) : 0;
        if (behind <= 0) return KeyValueStore(std::make_unique<Connection>(std::move(opened.db)), path, report);
        opened = {nullptr, OpenFailure::Damaged, fmt::format("it has lost its last {} saved changes", behind)};
    }

    if (opened.failure == OpenFailure::Refused) {
        if (SystemLetsUsWrite(path)) {
            opened.failure = OpenFailure::Damaged;
            opened.problem += ", although the system lets the game write it";
        } else {
            opened.failure = OpenFailure::Access;
        }
    }
    switch (opened.failure) {
        case OpenFailure::None:
        case OpenFailure::Refused:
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

    for (const SoundCopy& copy : copies) {
        fs::copy_file(copy.path, path, fs::copy_options::overwrite_existing, ec);
        OpenResult restored = ec ? OpenResult{} : OpenConnection(path.string(), false);
        if (restored.db) {
            if (StoreIdentity(restored.db.get()).empty()) NameStore(restored.db.get(), ownIdentity);
            // A copy taken after the profile was erased restores nothing: the player starts afresh.
            report.condition = copy.holdsValues ? StoreCondition::Restored : StoreCondition::Reset;
            report.problem = opened.problem;
            report.restoredFrom = copy.path;
            Log::Warningf("store: {} was damaged ({}); moved it to {} and restored the last good copy {}", path.string(),
                          opened.problem, movedTo->string(), copy.path.string());
            return KeyValueStore(std::make_unique<Connection>(std::move(restored.db)), path, std::move(report));
        }
        Log::Warningf("store: the copy {} cannot be used either ({})", copy.path.string(), ec ? ec.message() : restored.problem);
        restored.db.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(path, suffix), ec);
    }

    OpenResult fresh = OpenConnection(path.string(), false);
    if (!fresh.db) return inMemory(StoreCondition::Unavailable, "cannot be started afresh (" + fresh.problem + ")", false);
    // Still the player's store: a copy written from now on carries the same name.
    NameStore(fresh.db.get(), ownIdentity);
    report.condition = StoreCondition::Reset;
    report.problem = opened.problem;
    Log::Warningf("store: {} is not a usable store ({}); moved it to {} and started a fresh store", path.string(), opened.problem,
                  movedTo->string());
    return KeyValueStore(std::make_unique<Connection>(std::move(fresh.db)), path, std::move(report));
}

std::string KeyValueStore::Identity() const { return StoreIdentity(connection_->db.get()); }

std::unique_ptr<KeyValueStore> KeyValueStore::ReadLastGoodCopy() const {
    if (!Persistent()) return nullptr;
    const std::vector<SoundCopy> copies = SoundCopies(path_);
    const SoundCopy* copy = CopyOf(copies, Identity());
    if (!copy || !copy->holdsValues) return nullptr;
    return ReadOnlySnapshot(copy->path, "the last good copy");
}

bool KeyValueStore::KeepLastGoodCopy() {
    if (!Persistent()) return false;
    if (!connection_->copier) connection_->copier = std::make_unique<LastGoodCopier>(path_);
    connection_->copier->Request();
    return true;
}

bool KeyValueStore::FlushLastGoodCopy() { return connection_->copier ? connection_->copier->Flush() : true; }

}  // namespace engine
