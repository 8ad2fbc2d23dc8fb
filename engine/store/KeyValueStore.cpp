#include "engine/store/KeyValueStore.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/StoreConnection.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

KeyValueStore* sharedStore = nullptr;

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

}  // namespace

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

KeyValueStore::KeyValueStore(std::unique_ptr<Connection> connection, fs::path path, StoreReport report)
    : connection_(std::move(connection)), path_(std::move(path)), report_(std::move(report)) {}

KeyValueStore::~KeyValueStore() {
    if (sharedStore == this) sharedStore = nullptr;
}

KeyValueStore* KeyValueStore::Shared() { return sharedStore; }

void KeyValueStore::SetShared(KeyValueStore* store) { sharedStore = store; }

namespace {

template <class BindValue>
bool Put(sqlite3_stmt* statement, std::string_view key, ValueKind kind, BindValue bindValue) {
    Use use(statement);
    if (!use.Valid()) return false;
    use.Text(1, key);
    use.Text(2, KindName(kind));
    bindValue(use);
    return use.Step() == SQLITE_DONE;
}

}  // namespace

bool KeyValueStore::WriteAllowed(std::string_view what) {
    if (connection_->depth == 0 || connection_->began) return true;
    NoteFailure(fmt::format("cannot {}: the change it belongs to could not begin", what));
    return false;
}

bool KeyValueStore::WriteDone(bool ok, std::string_view what) {
    if (ok) {
        connection_->wrote = true;
        return true;
    }
    if (connection_->depth > 0) connection_->failed = true;
    NoteFailure(fmt::format("cannot {}: {}", what, connection_->Error()));
    return false;
}

void KeyValueStore::NoteFailure(std::string problem) {
    Log::Errorf("store: {}", problem);
    ++connection_->failedWrites;
    connection_->lastFailure = std::move(problem);
}

int KeyValueStore::FailedWrites() const { return connection_->failedWrites; }
const std::string& KeyValueStore::LastFailure() const { return connection_->lastFailure; }

bool KeyValueStore::SetInt(std::string_view key, int value) {
    const std::string what = fmt::format("write \"{}\"", key);
    if (!WriteAllowed(what)) return false;
    return WriteDone(
        Put(connection_->put.get(), key, ValueKind::Int, [value](Use& use) { sqlite3_bind_int(use.Get(), 3, value); }), what);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    const std::string what = fmt::format("write \"{}\"", key);
    if (!WriteAllowed(what)) return false;
    return WriteDone(Put(connection_->put.get(), key, ValueKind::Float,
                         [value](Use& use) { sqlite3_bind_double(use.Get(), 3, static_cast<double>(value)); }),
                     what);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    const std::string what = fmt::format("write \"{}\"", key);
    if (!WriteAllowed(what)) return false;
    return WriteDone(Put(connection_->put.get(), key, ValueKind::Text, [value](Use& use) { use.Text(3, value); }), what);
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

ValueState KeyValueStore::StateOf(std::string_view key, ValueKind kind) const {
    Use use(connection_->get.get());
    if (!use.Valid()) return ValueState::Missing;
    use.Text(1, key);
    if (use.Step() != SQLITE_ROW) return ValueState::Missing;
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
    if (KindFromName(kindText ? kindText : "") != kind) return ValueState::OtherKind;
    const int type = sqlite3_column_type(use.Get(), 1);
    switch (kind) {
        case ValueKind::Int: {
            if (type != SQLITE_INTEGER) return ValueState::BadForm;
            const sqlite3_int64 value = sqlite3_column_int64(use.Get(), 1);
            const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
            return fits ? ValueState::Sound : ValueState::BadForm;
        }
        case ValueKind::Float: return type == SQLITE_FLOAT ? ValueState::Sound : ValueState::BadForm;
        case ValueKind::Text: return type == SQLITE_TEXT ? ValueState::Sound : ValueState::BadForm;
    }
    return ValueState::BadForm;
}

std::optional<std::string> KeyValueStore::RawBytes(std::string_view key) const {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection_->db.get(), "SELECT CAST(value AS BLOB) FROM entries WHERE key = ?1", -1, &raw, nullptr);
    Statement statement(raw);
    Use use(raw);
    if (!use.Valid()) return std::nullopt;
    use.Text(1, key);
    if (use.Step() != SQLITE_ROW) return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, 0));
    const int size = sqlite3_column_bytes(raw, 0);
    return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

size_t KeyValueStore::RawSize(std::string_view key) const {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection_->db.get(), "SELECT length(CAST(value AS BLOB)) FROM entries WHERE key = ?1", -1, &raw,
                       nullptr);
    Statement statement(raw);
    Use use(raw);
    if (!use.Valid()) return 0;
    use.Text(1, key);
    if (use.Step() != SQLITE_ROW) return 0;
    return static_cast<size_t>(sqlite3_column_int64(raw, 0));
}

void KeyValueStore::CompactIfWasteful() {
    if (connection_->depth > 0) return;
    std::vector<std::string> free;
    std::vector<std::string> total;
    std::vector<std::string> pageSize;
    sqlite3* db = connection_->db.get();
    if (QueryTexts(db, "PRAGMA freelist_count", free) != SQLITE_OK || QueryTexts(db, "PRAGMA page_count", total) != SQLITE_OK ||
        QueryTexts(db, "PRAGMA page_size", pageSize) != SQLITE_OK || free.empty() || total.empty() || pageSize.empty()) {
        return;
    }
    const long long freePages = std::strtoll(free[0].c_str(), nullptr, 10);
    const long long pages = std::strtoll(total[0].c_str(), nullptr, 10);
    const long long bytes = freePages * std::strtoll(pageSize[0].c_str(), nullptr, 10);
    if (bytes < (1 << 20) || freePages * 2 < pages) return;
    if (!connection_->Exec("VACUUM")) {
        Log::Warningf("store: cannot give back {} unused bytes: {}", bytes, connection_->Error());
        return;
    }
    Log::Infof("store: gave back {} unused bytes", bytes);
}

bool KeyValueStore::RenameKey(std::string_view from, std::string_view to) {
    const std::string what = fmt::format("move \"{}\" to \"{}\"", from, to);
    if (!WriteAllowed(what)) return false;
    Use use(connection_->rename.get());
    if (!use.Valid()) return false;
    use.Text(1, from);
    use.Text(2, to);
    const int code = use.Step();
    if (code == SQLITE_DONE) return WriteDone(true, what) && sqlite3_changes(connection_->db.get()) == 1;
    // `to` exists already: refused on purpose, nothing failed.
    if ((code & 0xff) == SQLITE_CONSTRAINT) return false;
    return WriteDone(false, what);
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    const std::string what = fmt::format("delete \"{}\"", key);
    if (!WriteAllowed(what)) return false;
    Use use(connection_->remove.get());
    if (!use.Valid()) return false;
    use.Text(1, key);
    return WriteDone(use.Step() == SQLITE_DONE, what);
}

bool KeyValueStore::DeleteAll() {
    if (!WriteAllowed("delete every key")) return false;
    Use use(connection_->removeAll.get());
    if (!WriteDone(use.Step() == SQLITE_DONE, "delete every key")) return false;
    // An erased profile stays erased: a later restore must not bring the old progress back.
    if (connection_->depth == 0) KeepLastGoodCopy();
    return true;
}

void KeyValueStore::SetCommitObserver(std::function<void()> observer) {
    connection_->commitObserver = std::move(observer);
    sqlite3_commit_hook(
        connection_->db.get(),
        [](void* context) {
            const auto& observe = static_cast<Connection*>(context)->commitObserver;
            if (observe) observe();
            return 0;
        },
        connection_.get());
}

// --- Transactions ----------------------------------------------------------------------------------

KeyValueStore::Transaction::Transaction(KeyValueStore& store, bool keepCopy) : store_(store), depth_(store.connection_->depth) {
    Connection& c = *store_.connection_;
    if (depth_ == 0) {
        c.failed = false;
        c.wrote = false;
        c.copyWanted = false;
        // IMMEDIATE takes the write lock now, so the commit cannot find the store taken by another writer.
        c.began = c.Exec("BEGIN IMMEDIATE");
        if (!c.began) store_.NoteFailure(fmt::format("cannot begin a change: {}", c.Error()));
    } else if (c.began && !c.Exec(fmt::format("SAVEPOINT nested{}", depth_))) {
        c.failed = true;
        store_.NoteFailure(fmt::format("cannot begin a nested change: {}", c.Error()));
    }
    c.copyWanted = c.copyWanted || keepCopy;
    c.depth = depth_ + 1;
}

KeyValueStore::Transaction::~Transaction() {
    Connection& c = *store_.connection_;
    c.depth = depth_;
    if (!c.began) return;
    if (depth_ > 0) {
        const std::string name = fmt::format("nested{}", depth_);
        if (cancelled_) c.Exec(fmt::format("ROLLBACK TO {}", name));
        c.Exec(fmt::format("RELEASE {}", name));
        return;
    }
    c.began = false;
    if (cancelled_ || c.failed) {
        c.Exec("ROLLBACK");
        if (c.failed) Log::Warning("store: a change was undone whole because one of its writes failed");
        return;
    }
    const bool progress = c.wrote && c.copyWanted;
    if (progress && !c.Exec("INSERT INTO progress (id, generation) VALUES (1, 1) "
                            "ON CONFLICT (id) DO UPDATE SET generation = generation + 1")) {
        store_.NoteFailure(fmt::format("cannot count a change: {}", c.Error()));
        c.Exec("ROLLBACK");
        return;
    }
    if (!c.Exec("COMMIT")) {
        store_.NoteFailure(fmt::format("cannot commit a change: {}", c.Error()));
        c.Exec("ROLLBACK");
        return;
    }
    if (progress) store_.KeepLastGoodCopy();
}

}  // namespace engine
