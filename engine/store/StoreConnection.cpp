#include "engine/store/StoreConnection.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Bump it, and teach OpenConnection to migrate the older table, whenever the table below changes.
constexpr int SchemaVersion = 1;

// `value` has no declared type on purpose: any declared type would give the column an affinity, and
// SQLite would then turn the text "12" into the integer 12 behind our back.
constexpr const char* CreateSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'text')),"
    " value NOT NULL"
    ") WITHOUT ROWID;";

constexpr const char* ProgressTable =
    "CREATE TABLE IF NOT EXISTS progress (id INTEGER PRIMARY KEY CHECK (id = 1), generation INTEGER NOT NULL);";

// Its one row is written once (KeyValueStore::Open names the store) and never changed afterwards.
constexpr const char* IdentityTable =
    "CREATE TABLE IF NOT EXISTS identity (id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL);";

OpenFailure Classify(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return OpenFailure::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return OpenFailure::Damaged;
        // "unsupported file format", "attempt to write a readonly database": said of a file the
        // system may well let us write, when its header is what forbids it.
        case SQLITE_ERROR:
        case SQLITE_READONLY: return OpenFailure::Refused;
        // Permissions, a read-only medium, a full disk, an I/O error: the file may be perfectly
        // healthy, so it is never moved for these.
        default: return OpenFailure::Access;
    }
}

OpenResult Fail(sqlite3* db, int code, std::string_view what) {
    OpenResult result;
    result.failure = Classify(code);
    result.problem = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return result;
}

OpenResult Failure(OpenFailure failure, std::string problem) {
    OpenResult result;
    result.failure = failure;
    result.problem = std::move(problem);
    return result;
}

}  // namespace

long long ProgressGeneration(sqlite3* db) {
    std::vector<std::string> rows;
    if (QueryTexts(db, "SELECT generation FROM progress WHERE id = 1", rows) != SQLITE_OK || rows.empty()) return 0;
    // A damaged count reads as none rather than throwing.
    return std::strtoll(rows[0].c_str(), nullptr, 10);
}

bool NameStore(sqlite3* db, const std::string& identity) {
    // 128 random bits when no name is handed down: two players' stores never share one.
    const char* sql = identity.empty() ? "INSERT OR IGNORE INTO identity (id, name) VALUES (1, lower(hex(randomblob(16))))"
                                       : "INSERT OR IGNORE INTO identity (id, name) VALUES (1, ?1)";
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (!raw) return false;
    if (!identity.empty()) sqlite3_bind_text(raw, 1, identity.c_str(), static_cast<int>(identity.size()), SQLITE_TRANSIENT);
    return sqlite3_step(raw) == SQLITE_DONE;
}

std::string StoreIdentity(sqlite3* db) {
    std::vector<std::string> rows;
    if (QueryTexts(db, "SELECT name FROM identity WHERE id = 1", rows) != SQLITE_OK || rows.empty()) return {};
    return rows[0];
}

int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        rows.emplace_back(text ? text : "");
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

OpenResult OpenConnection(const std::string& name, bool inMemory) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int openCode = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (openCode != SQLITE_OK) return Fail(raw, openCode, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, StoreBusyTimeoutMs);

    // A file that is not a database opens fine; the first read is what finds out.
    std::vector<std::string> rows;
    if (const int code = QueryTexts(raw, "PRAGMA quick_check", rows); code != SQLITE_OK) {
        return Fail(raw, code, "integrity check failed");
    }
    if (rows.size() != 1 || rows[0] != "ok") {
        return Failure(OpenFailure::Damaged, fmt::format("integrity check failed: {}", rows.empty() ? "no answer" : rows[0]));
    }
    // SQLite quietly opens a file it may not write read-only; a store that cannot keep progress
    // must say so rather than fail at the first save.
    if (!inMemory && sqlite3_db_readonly(raw, "main") == 1) {
        return Failure(OpenFailure::Refused, "the file is read-only");
    }

    rows.clear();
    if (const int code = QueryTexts(raw, "PRAGMA user_version", rows); code != SQLITE_OK || rows.empty()) {
        return Fail(raw, code, "cannot read the schema version");
    }
    const std::string version = rows[0];
    rows.clear();
    if (const int code = QueryTexts(raw, "SELECT name FROM sqlite_master", rows); code != SQLITE_OK) {
        return Fail(raw, code, "cannot read the schema");
    }
    const bool empty = rows.empty();
    if (version == "0" && !empty) return Failure(OpenFailure::Damaged, "it holds tables of another program");
    if (version != "0" && version != std::to_string(SchemaVersion)) {
        return Failure(OpenFailure::NewerVersion,
                       fmt::format("schema version {}, this game reads version {}", version, SchemaVersion));
    }
    if (!empty) {
        rows.clear();
        QueryTexts(raw, "SELECT name FROM pragma_table_info('entries')", rows);
        if (rows != std::vector<std::string>{"key", "kind", "value"}) {
            return Failure(OpenFailure::Damaged, "its table is not ours");
        }
    }

    // WAL with synchronous=NORMAL: a commit is complete once it is in the WAL file, which the kernel
    // keeps when the process is killed; only a power cut can lose the last few commits, and even then
    // the file stays consistent. FULL would add an fsync to every write on the main thread.
    if (!inMemory) {
        rows.clear();
        if (const int code = QueryTexts(raw, "PRAGMA journal_mode=WAL", rows); code != SQLITE_OK) {
            return Fail(raw, code, "cannot switch to write-ahead logging");
        }
        const bool wal = !rows.empty() && rows[0] == "wal";
        if (!wal) {
            // The file is fine, the file system just cannot share the WAL index: keep the rollback
            // journal, whose commits only survive a kill once they are synced.
            Log::Warningf("store: {} cannot use write-ahead logging; every write will be synced", name);
        }
        // Checkpoints (where the disk syncs happen) are left to the last-good-copy worker, after each
        // copy, so a commit on the main thread never waits for one; closing the store runs the last.
        if (wal) sqlite3_exec(raw, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        const char* sync = wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
        if (const int code = sqlite3_exec(raw, sync, nullptr, nullptr, nullptr); code != SQLITE_OK) {
            return Fail(raw, code, "cannot set the sync mode");
        }
    }

    // The count of progress commits, which the last good copy carries too: a store behind its copy
    // has lost commits (an old WAL replayed over it, an older file put back) even if it reads fine.
    // Added beside the entries of a store from before it existed; nothing else reads it.
    if (const int code = sqlite3_exec(raw, ProgressTable, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return Fail(raw, code, "cannot create the progress table");
    }
    // Tells the store's own journal from another store's that was put beside it (see KeyValueStore::Open).
    if (const int code = sqlite3_exec(raw, IdentityTable, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return Fail(raw, code, "cannot name the store");
    }

    if (empty) {
        // IF NOT EXISTS: an outside tool may have created the table since we looked.
        const std::string create =
            fmt::format("BEGIN IMMEDIATE; {} PRAGMA user_version = {}; COMMIT;", CreateSchema, SchemaVersion);
        if (const int code = sqlite3_exec(raw, create.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK) {
            OpenResult failed = Fail(raw, code, "cannot create the table");
            sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
    }

    OpenResult result;
    result.db = std::move(db);
    return result;
}

KeyValueStore::Connection::Connection(Database database) : db(std::move(database)) {
    put = Prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
    get = Prepare("SELECT kind, value FROM entries WHERE key = ?1");
    has = Prepare("SELECT 1 FROM entries WHERE key = ?1");
    rename = Prepare("UPDATE OR ABORT entries SET key = ?2 WHERE key = ?1");
    remove = Prepare("DELETE FROM entries WHERE key = ?1");
    removeAll = Prepare("DELETE FROM entries");
    keys = Prepare("SELECT key FROM entries ORDER BY key");
}

Statement KeyValueStore::Connection::Prepare(const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        Log::Errorf("store: cannot prepare \"{}\": {}", sql, sqlite3_errmsg(db.get()));
    }
    return Statement(raw);
}

bool KeyValueStore::Connection::Exec(const std::string& sql) {
    return sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
