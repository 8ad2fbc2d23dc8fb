#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include <fmt/chrono.h>
#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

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

// Long enough for a second copy of the game finishing its own write; short enough not to hang start-up.
constexpr int BusyTimeoutMs = 2000;

KeyValueStore* sharedStore = nullptr;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

const char* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "int";
        case ValueKind::Float: return "float";
        case ValueKind::Text: return "text";
    }
    return "text";
}

std::optional<ValueKind> KindFromName(std::string_view name) {
    if (name == "int") return ValueKind::Int;
    if (name == "float") return ValueKind::Float;
    if (name == "text") return ValueKind::Text;
    return std::nullopt;
}

const char* KindPhrase(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "an integer";
        case ValueKind::Float: return "a float";
        case ValueKind::Text: return "a text";
    }
    return "a value";
}

// Why a file could not be used: the store only moves a file aside when the file itself is at fault.
enum class OpenFailure { None, InUse, Unusable };

struct OpenResult {
    Database db;
    OpenFailure failure = OpenFailure::None;
    std::string problem;
};

bool IsInUse(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

OpenResult Fail(sqlite3* db, int code, std::string_view what) {
    OpenResult result;
    result.failure = IsInUse(code) ? OpenFailure::InUse : OpenFailure::Unusable;
    result.problem = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return result;
}

OpenResult Unusable(std::string problem) {
    OpenResult result;
    result.failure = OpenFailure::Unusable;
    result.problem = std::move(problem);
    return result;
}

// Runs `sql` and collects the first column of every row as text.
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

// Checks the file is a healthy database holding our table (or nothing yet), then sets it up.
OpenResult OpenConnection(const std::string& name, bool inMemory) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int openCode = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (openCode != SQLITE_OK) return Fail(raw, openCode, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, BusyTimeoutMs);

    // A file that is not a database opens fine; the first read is what finds out.
    std::vector<std::string> rows;
    if (const int code = QueryTexts(raw, "PRAGMA quick_check", rows); code != SQLITE_OK) {
        return Fail(raw, code, "integrity check failed");
    }
    if (rows.size() != 1 || rows[0] != "ok") {
        return Unusable(fmt::format("integrity check failed: {}", rows.empty() ? "no answer" : rows[0]));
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
    if (version == "0" && !empty) return Unusable("it holds tables of another program");
    if (version != "0" && version != std::to_string(SchemaVersion)) {
        return Unusable(fmt::format("schema version {}, this game reads version {}", version, SchemaVersion));
    }
    if (!empty) {
        rows.clear();
        QueryTexts(raw, "SELECT name FROM pragma_table_info('entries')", rows);
        if (rows != std::vector<std::string>{"key", "kind", "value"}) return Unusable("its table is not ours");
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
        const char* sync = wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
        if (const int code = sqlite3_exec(raw, sync, nullptr, nullptr, nullptr); code != SQLITE_OK) {
            return Fail(raw, code, "cannot set the sync mode");
        }
    }

    if (empty) {
        // IF NOT EXISTS: a second copy of the game may have created the table since we looked.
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

std::string CorruptStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now));
}

bool ExistsWithCompanions(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec) || fs::exists(fs::path(path.string() + "-wal"), ec) ||
           fs::exists(fs::path(path.string() + "-shm"), ec);
}

// Renames the store file and its WAL companions to a name no earlier move has used. The WAL must go
// with it: SQLite would otherwise replay the old file's log into the fresh store.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& problem) {
    const std::string base = path.string() + ".corrupt-" + CorruptStamp();
    fs::path target = base;
    for (int n = 2; ExistsWithCompanions(target); ++n) target = fmt::format("{}-{}", base, n);

    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = path.string() + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, fs::path(target.string() + suffix), ec);
        if (ec) {
            problem = fmt::format("cannot rename {} to {}{}: {}", from.string(), target.string(), suffix, ec.message());
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace

struct KeyValueStore::Connection {
    Database db;
    Statement put;
    Statement get;
    Statement has;
    Statement rename;
    Statement remove;
    Statement removeAll;
    Statement keys;

    explicit Connection(Database database) : db(std::move(database)) {
        put = Prepare("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
        get = Prepare("SELECT kind, value FROM entries WHERE key = ?1");
        has = Prepare("SELECT 1 FROM entries WHERE key = ?1");
        rename = Prepare("UPDATE OR ABORT entries SET key = ?2 WHERE key = ?1");
        remove = Prepare("DELETE FROM entries WHERE key = ?1");
        removeAll = Prepare("DELETE FROM entries");
        keys = Prepare("SELECT key FROM entries ORDER BY key");
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            Log::Errorf("store: cannot prepare \"{}\": {}", sql, sqlite3_errmsg(db.get()));
        }
        return Statement(raw);
    }

    const char* Error() const { return sqlite3_errmsg(db.get()); }
};

namespace {

// Binds a statement's parameters for one use and resets it afterwards, whatever path the caller takes.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use() {
        if (statement_) {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    bool Valid() const { return statement_ != nullptr; }
    sqlite3_stmt* Get() const { return statement_; }
    void Text(int index, std::string_view text) {
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }

private:
    sqlite3_stmt* statement_;
};

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<Connection> connection, fs::path path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

KeyValueStore::~KeyValueStore() {
    if (sharedStore == this) sharedStore = nullptr;
}

KeyValueStore KeyValueStore::InMemory() {
    OpenResult opened = OpenConnection(":memory:", true);
    if (!opened.db) Log::Errorf("store: cannot create an in-memory store: {}", opened.problem);
    return KeyValueStore(std::make_unique<Connection>(std::move(opened.db)), {});
}

KeyValueStore KeyValueStore::Open(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    OpenResult opened = OpenConnection(path.string(), false);
    if (opened.db) return KeyValueStore(std::make_unique<Connection>(std::move(opened.db)), path);

    if (opened.failure == OpenFailure::InUse) {
        Log::Errorf("store: {} is in use by another process ({}); progress made now will not be saved", path.string(),
                    opened.problem);
        return InMemory();
    }

    if (!ExistsWithCompanions(path)) {
        Log::Errorf("store: cannot create a store at {} ({}); progress made now will not be saved", path.string(),
                    opened.problem);
        return InMemory();
    }
    // The connection is closed by now, so the file can be renamed on every platform.
    std::string problem;
    const std::optional<fs::path> movedTo = MoveAside(path, problem);
    if (!movedTo) {
        Log::Errorf("store: {} is not usable ({}) and could not be moved aside ({}); progress made now will not be saved",
                    path.string(), opened.problem, problem);
        return InMemory();
    }
    Log::Warningf("store: {} is not a usable store ({}); moved it to {} and started a fresh store", path.string(),
                  opened.problem, movedTo->string());

    OpenResult fresh = OpenConnection(path.string(), false);
    if (fresh.db) return KeyValueStore(std::make_unique<Connection>(std::move(fresh.db)), path);
    Log::Errorf("store: cannot start a fresh store at {} ({}); progress made now will not be saved", path.string(),
                fresh.problem);
    return InMemory();
}

KeyValueStore* KeyValueStore::Shared() { return sharedStore; }

void KeyValueStore::SetShared(KeyValueStore* store) { sharedStore = store; }

namespace {

template <class BindValue>
bool Put(sqlite3* db, sqlite3_stmt* statement, std::string_view key, ValueKind kind, BindValue bindValue) {
    Use use(statement);
    if (!use.Valid()) return false;
    use.Text(1, key);
    use.Text(2, KindName(kind));
    bindValue(use);
    if (use.Step() == SQLITE_DONE) return true;
    Log::Errorf("store: cannot write \"{}\": {}", key, sqlite3_errmsg(db));
    return false;
}

}  // namespace

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return Put(connection_->db.get(), connection_->put.get(), key, ValueKind::Int,
               [value](Use& use) { sqlite3_bind_int(use.Get(), 3, value); });
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return Put(connection_->db.get(), connection_->put.get(), key, ValueKind::Float,
               [value](Use& use) { sqlite3_bind_double(use.Get(), 3, static_cast<double>(value)); });
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Put(connection_->db.get(), connection_->put.get(), key, ValueKind::Text,
               [value](Use& use) { use.Text(3, value); });
}

namespace {

// The row of one key, positioned on its value when the key exists and holds the kind asked for.
bool FindValue(Use& use, std::string_view key, ValueKind wanted, const char* error) {
    if (!use.Valid()) return false;
    use.Text(1, key);
    const int code = use.Step();
    if (code == SQLITE_DONE) return false;
    if (code != SQLITE_ROW) {
        Log::Errorf("store: cannot read \"{}\": {}", key, error);
        return false;
    }
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
    const std::optional<ValueKind> kind = KindFromName(kindText ? kindText : "");
    const int type = sqlite3_column_type(use.Get(), 1);
    const int expectedType = wanted == ValueKind::Int ? SQLITE_INTEGER : wanted == ValueKind::Float ? SQLITE_FLOAT : SQLITE_TEXT;
    if (kind != wanted) {
        Log::Warningf("store: \"{}\" holds {}, not {}; using the default", key,
                      kind ? KindPhrase(*kind) : "a value of unknown kind", KindPhrase(wanted));
        return false;
    }
    if (type != expectedType) {
        Log::Warningf("store: \"{}\" is marked as {} but its value is not; using the default", key, KindPhrase(wanted));
        return false;
    }
    return true;
}

}  // namespace

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    Use use(connection_->get.get());
    if (!FindValue(use, key, ValueKind::Int, connection_->Error())) return fallback;
    const sqlite3_int64 value = sqlite3_column_int64(use.Get(), 1);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Log::Warningf("store: \"{}\" holds {}, outside the 32-bit range; using the default", key, value);
        return fallback;
    }
    return static_cast<int>(value);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    Use use(connection_->get.get());
    if (!FindValue(use, key, ValueKind::Float, connection_->Error())) return fallback;
    return static_cast<float>(sqlite3_column_double(use.Get(), 1));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    Use use(connection_->get.get());
    if (!FindValue(use, key, ValueKind::Text, connection_->Error())) return std::string(fallback);
    const auto* text = static_cast<const char*>(sqlite3_column_blob(use.Get(), 1));
    const int size = sqlite3_column_bytes(use.Get(), 1);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool KeyValueStore::HasKey(std::string_view key) const {
    Use use(connection_->has.get());
    if (!use.Valid()) return false;
    use.Text(1, key);
    const int code = use.Step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) Log::Errorf("store: cannot read \"{}\": {}", key, connection_->Error());
    return code == SQLITE_ROW;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    Use use(connection_->keys.get());
    if (!use.Valid()) return keys;
    while (use.Step() == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
        keys.emplace_back(key ? key : "");
    }
    return keys;
}

std::optional<ValueKind> KeyValueStore::KindOf(std::string_view key) const {
    Use use(connection_->get.get());
    if (!use.Valid()) return std::nullopt;
    use.Text(1, key);
    if (use.Step() != SQLITE_ROW) return std::nullopt;
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
    return KindFromName(kindText ? kindText : "");
}

bool KeyValueStore::RenameKey(std::string_view from, std::string_view to) {
    Use use(connection_->rename.get());
    if (!use.Valid()) return false;
    use.Text(1, from);
    use.Text(2, to);
    const int code = use.Step();
    if (code == SQLITE_DONE) return sqlite3_changes(connection_->db.get()) == 1;
    if ((code & 0xff) != SQLITE_CONSTRAINT) {
        Log::Errorf("store: cannot move \"{}\" to \"{}\": {}", from, to, connection_->Error());
    }
    return false;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    Use use(connection_->remove.get());
    if (!use.Valid()) return false;
    use.Text(1, key);
    if (use.Step() == SQLITE_DONE) return true;
    Log::Errorf("store: cannot delete \"{}\": {}", key, connection_->Error());
    return false;
}

bool KeyValueStore::DeleteAll() {
    Use use(connection_->removeAll.get());
    if (use.Step() == SQLITE_DONE) return true;
    Log::Errorf("store: cannot delete every key: {}", connection_->Error());
    return false;
}

}  // namespace engine
