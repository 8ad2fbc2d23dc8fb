/*
 * Stores typed values under text keys in an SQLite table, and keeps a change in memory when the
 * disk cannot take it yet. Setters build a row and pass through Write, which runs the SQL and,
 * where needed, records the same change in a PendingWrites. Transactions nest by depth: the
 * outermost one begins and commits, inner ones are savepoints. A change that has to wait moves to
 * `pending`, which reads consult before the table and which the next transaction replays first.
 * This state sits in the Connection, so transactions must end in the reverse order of their start.
 */
#include "engine/store/KeyValueStore.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/StoreConnection.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

KeyValueStore* sharedStore = nullptr;

// These names are saved in each row and are the ones IntRow, FloatRow and TextRow write. Changing
// one would turn rows already saved into values of unknown kind.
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
    // The reset lets the next use bind again, as SQLite refuses to bind to a statement that is
    // still being stepped. It also ends a read that stopped at its first row.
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
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view need not outlive this
        // call. Parameter numbers start at 1.
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // Without a statement this gives SQLITE_MISUSE, so a caller that compares with SQLITE_DONE
    // sees an ordinary failure.
    int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }

private:
    sqlite3_stmt* statement_;
};

}  // namespace

KeyValueStore::KeyValueStore(std::unique_ptr<Connection> connection, fs::path path, StoreReport report)
    : connection_(std::move(connection)), path_(std::move(path)), report_(std::move(report)) {}

KeyValueStore::~KeyValueStore() {
    if (sharedStore == this) sharedStore = nullptr;
    // A last try for what waited for room: the disk may have some by now.
    if (connection_ && connection_->depth == 0 && !connection_->pending.Empty()) {
        const Transaction last(*this, false);
    }
}

KeyValueStore* KeyValueStore::Shared() { return sharedStore; }

void KeyValueStore::SetShared(KeyValueStore* store) { sharedStore = store; }

namespace {

// The kind name and the SQLite type are set together, and Usable later demands that both agree. A
// float widens to double without loss, so narrowing it again in GetFloat gives the same value.
StoredRow IntRow(int value) { return StoredRow{"int", SQLITE_INTEGER, value, 0.0, {}}; }
StoredRow FloatRow(float value) { return StoredRow{"float", SQLITE_FLOAT, 0, static_cast<double>(value), {}}; }
StoredRow TextRow(std::string_view value) { return StoredRow{"text", SQLITE_TEXT, 0, 0.0, std::string(value)}; }

bool PutRow(sqlite3_stmt* statement, std::string_view key, const StoredRow& row) {
    Use use(statement);
    if (!use.Valid()) return false;
    use.Text(1, key);
    use.Text(2, row.kind);
    switch (row.type) {
        case SQLITE_INTEGER: sqlite3_bind_int64(statement, 3, row.integer); break;
        case SQLITE_FLOAT: sqlite3_bind_double(statement, 3, row.real); break;
        case SQLITE_BLOB:
            sqlite3_bind_blob64(statement, 3, row.bytes.data(), row.bytes.size(), SQLITE_TRANSIENT);
            break;
        default: use.Text(3, row.bytes); break;
    }
    return use.Step() == SQLITE_DONE;
}

bool RemoveRow(sqlite3_stmt* statement, std::string_view key) {
    Use use(statement);
    if (!use.Valid()) return false;
    use.Text(1, key);
    return use.Step() == SQLITE_DONE;
}

// Whether a row holds a readable value of `wanted`, with the warning a reader gets when it does not.
bool Usable(const StoredRow& row, std::string_view key, ValueKind wanted) {
    // An unknown kind name gives nullopt, which differs from any `wanted`, so such a row takes the
    // first warning.
    const std::optional<ValueKind> kind = KindFromName(row.kind);
    const int expectedType = wanted == ValueKind::Int ? SQLITE_INTEGER : wanted == ValueKind::Float ? SQLITE_FLOAT : SQLITE_TEXT;
    if (kind != wanted) {
        Log::Warningf("store: \"{}\" holds {}, not {}; using the default", key,
                      kind ? KindPhrase(*kind) : "a value of unknown kind", KindPhrase(wanted));
        return false;
    }
    if (row.type != expectedType) {
        Log::Warningf("store: \"{}\" is marked as {} but its value is not; using the default", key, KindPhrase(wanted));
        return false;
    }
    return true;
}

bool FitsInt(sqlite3_int64 value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

// --- Writes ----------------------------------------------------------------------------------------

bool KeyValueStore::WriteAllowed(std::string_view what) {
    // Outside a transaction a write commits on its own. Inside one whose BEGIN failed it is
    // refused, as it would otherwise be saved at once, apart from the rest of its change.
    if (connection_->depth == 0 || connection_->began) return true;
    NoteFailure(fmt::format("cannot {}: the change it belongs to could not begin", what));
    return false;
}

void KeyValueStore::NoteFailure(std::string problem) {
    Log::Errorf("store: {}", problem);
    ++connection_->failedWrites;
    connection_->lastFailure = std::move(problem);
}

int KeyValueStore::FailedWrites() const { return connection_->failedWrites; }
const std::string& KeyValueStore::LastFailure() const { return connection_->lastFailure; }
bool KeyValueStore::HasUnsavedChanges() const {
    const Connection& c = *connection_;
    return !c.pending.Empty() || (c.memoryOnly && !c.inFlight.Empty());
}

// What reads must look at before the table. In memory mode `inFlight` is complete, since it starts
// as a copy of what was pending. Null means that the table alone has the answer.
const PendingWrites* KeyValueStore::Overlay() const {
    const Connection& c = *connection_;
    if (c.memoryOnly) return &c.inFlight;
    return c.pending.Empty() ? nullptr : &c.pending;
}

// The ROLLBACK drops the SQL savepoints as well, so from here nested transactions rely on their
// copies of `inFlight`. A second call does nothing.
void KeyValueStore::ContinueInMemory() {
    Connection& c = *connection_;
    if (c.memoryOnly) return;
    c.memoryOnly = true;
    // The table goes back to what is on the disk; the change lives on in `inFlight`.
    c.Exec("ROLLBACK");
}

// The clear goes first, because the rows hold what stands after it. An empty optional means a
// removed key. A failure can leave part of the writes in the table, so this needs an open
// transaction that can be rolled back.
bool KeyValueStore::Replay(const PendingWrites& writes) {
    Connection& c = *connection_;
    if (writes.cleared) {
        Use use(c.removeAll.get());
        if (use.Step() != SQLITE_DONE) return false;
    }
    for (const auto& [key, row] : writes.rows) {
        if (!(row ? PutRow(c.put.get(), key, *row) : RemoveRow(c.remove.get(), key))) return false;
    }
    return true;
}

// `apply` changes the table and `record` notes the same change in a PendingWrites; the two must
// match, as either can become the saved result. True can also mean that the change is kept in
// memory for later.
template <class Apply>
bool KeyValueStore::Write(std::string_view what, const Apply& apply, const std::function<void(PendingWrites&)>& record) {
    Connection& c = *connection_;
    if (c.depth == 0 && !c.pending.Empty()) {
        // Earlier writes wait for room: this one goes in the same commit, after them.
        const Transaction carry(*this, false);
        // If `carry` began, it has emptied `pending`; either way the depth is now 1, so this call
        // does not recurse again. `carry` commits as it leaves scope, after the write.
        return Write(what, apply, record);
    }
    if (!WriteAllowed(what)) return false;
    // The SQL transaction is already rolled back, so touching the table now would save this write
    // apart from the rest of its change.
    if (c.memoryOnly) {
        record(c.inFlight);
        c.wrote = true;
        return true;
    }
    if (apply()) {
        // Recorded although the table has it: if a later write or the commit must wait, the table
        // is rolled back and `inFlight` is the one full record of the change.
        if (c.depth > 0) record(c.inFlight);
        c.wrote = true;
        return true;
    }
    // Read at once, before another call on the connection replaces the code.
    const int code = sqlite3_extended_errcode(c.db.get());
    if (KeepsForLater(code)) {
        NoteFailure(fmt::format("cannot {} now ({}); it is kept and saved with the next change that can be", what, c.Error()));
        // Inside a transaction the whole change moves to memory, so that it is still saved as one.
        // Outside, this single write starts `pending`, which is empty at this point.
        if (c.depth > 0) {
            record(c.inFlight);
            c.wrote = true;
            ContinueInMemory();
        } else {
            record(c.pending);
        }
        return true;
    }
    // Marks the whole transaction: its outermost end undoes it even when later writes succeed.
    if (c.depth > 0) c.failed = true;
    NoteFailure(fmt::format("cannot {}: {}", what, c.Error()));
    return false;
}

bool KeyValueStore::SetRow(std::string_view key, StoredRow row) {
    const std::string what = fmt::format("write \"{}\"", key);
    return Write(
        what, [&] { return PutRow(connection_->put.get(), key, row); },
        [&](PendingWrites& writes) { writes.Set(key, row); });
}

bool KeyValueStore::SetInt(std::string_view key, int value) { return SetRow(key, IntRow(value)); }
bool KeyValueStore::SetFloat(std::string_view key, float value) { return SetRow(key, FloatRow(value)); }
bool KeyValueStore::SetString(std::string_view key, std::string_view value) { return SetRow(key, TextRow(value)); }

bool KeyValueStore::DeleteKey(std::string_view key) {
    const std::string what = fmt::format("delete \"{}\"", key);
    return Write(
        what, [&] { return RemoveRow(connection_->remove.get(), key); },
        [&](PendingWrites& writes) { writes.Set(key, std::nullopt); });
}

bool KeyValueStore::DeleteAll() {
    // In a transaction the copy is left to the outermost end, through the `progress` mark set
    // below. A plain delete makes the copy itself once nothing is unsaved.
    const bool ok = Write(
        "delete every key",
        [&] {
            Use use(connection_->removeAll.get());
            return use.Step() == SQLITE_DONE;
        },
        [](PendingWrites& writes) {
            writes.ClearAll();
            // An erased profile stays erased: the copy must follow it once it is saved.
            writes.progress = true;
        });
    // An erased profile stays erased: a later restore must not bring the old progress back.
    if (ok && connection_->depth == 0 && !HasUnsavedChanges()) KeepLastGoodCopy();
    return ok;
}

bool KeyValueStore::RenameKey(std::string_view from, std::string_view to) {
    const std::string what = fmt::format("move \"{}\" to \"{}\"", from, to);
    // `to` taken: refused on purpose, nothing failed.
    if (HasKey(to)) return false;
    // Read in full before anything changes, because the recorded form of the move has to set this
    // row under the new key. A missing `from` returns false without counting as a failed write.
    const std::optional<StoredRow> row = ReadRow(from, true);
    if (!row) return false;
    return Write(
        what,
        [&] {
            Use use(connection_->rename.get());
            if (!use.Valid()) return false;
            use.Text(1, from);
            use.Text(2, to);
            return use.Step() == SQLITE_DONE;
        },
        [&](PendingWrites& writes) {
            writes.Set(to, *row);
            writes.Set(from, std::nullopt);
        });
}

// --- Reads -----------------------------------------------------------------------------------------

std::optional<StoredRow> KeyValueStore::ReadRow(std::string_view key, bool wantBytes) const {
    if (const PendingWrites* overlay = Overlay()) {
        // `decided` tells whether the overlay settles the key; if it does, a null `row` means
        // removed. Otherwise the table is asked.
        const auto [decided, row] = overlay->Find(key);
        if (decided) return row ? std::optional<StoredRow>(*row) : std::nullopt;
    }
    Use use(connection_->get.get());
    if (!use.Valid()) return std::nullopt;
    use.Text(1, key);
    const int code = use.Step();
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) Log::Errorf("store: cannot read \"{}\": {}", key, connection_->Error());
        return std::nullopt;
    }
    StoredRow row;
    const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
    row.kind = kindText ? kindText : "";
    row.type = sqlite3_column_type(use.Get(), 1);
    if (row.type == SQLITE_INTEGER) row.integer = sqlite3_column_int64(use.Get(), 1);
    if (row.type == SQLITE_FLOAT) row.real = sqlite3_column_double(use.Get(), 1);
    if ((row.type == SQLITE_TEXT || row.type == SQLITE_BLOB) && wantBytes) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(use.Get(), 1));
        const int size = sqlite3_column_bytes(use.Get(), 1);
        if (bytes) row.bytes.assign(bytes, static_cast<size_t>(size));
    }
    return row;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const std::optional<StoredRow> row = ReadRow(key, false);
    if (!row || !Usable(*row, key, ValueKind::Int)) return fallback;
    // The stored integer has 64 bits: 3000000000 is above 2147483647, so it gives the fallback and
    // not a wrapped number.
    if (!FitsInt(row->integer)) {
        Log::Warningf("store: \"{}\" holds {}, outside the 32-bit range; using the default", key, row->integer);
        return fallback;
    }
    return static_cast<int>(row->integer);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const std::optional<StoredRow> row = ReadRow(key, false);
    if (!row || !Usable(*row, key, ValueKind::Float)) return fallback;
    return static_cast<float>(row->real);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    std::optional<StoredRow> row = ReadRow(key, true);
    if (!row || !Usable(*row, key, ValueKind::Text)) return std::string(fallback);
    return std::move(row->bytes);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    // A row counts as present whatever its kind or form, so this can be true where a getter still
    // returns its fallback.
    if (const PendingWrites* overlay = Overlay()) {
        const auto [decided, row] = overlay->Find(key);
        if (decided) return row != nullptr;
    }
    Use use(connection_->has.get());
    if (!use.Valid()) return false;
    use.Text(1, key);
    const int code = use.Step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) Log::Errorf("store: cannot read \"{}\": {}", key, connection_->Error());
    return code == SQLITE_ROW;
}

std::vector<std::string> KeyValueStore::Keys() const {
    // The set merges table and overlay and sorts the result. With "a" and "b" in the table and an
    // overlay that removes "a" and sets "c", the answer is "b", "c". After a clear the table is
    // left out.
    std::set<std::string> keys;
    const PendingWrites* overlay = Overlay();
    if (!overlay || !overlay->cleared) {
        Use use(connection_->keys.get());
        if (!use.Valid()) return {};
        while (use.Step() == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
            keys.emplace(key ? key : "");
        }
    }
    if (overlay) {
        for (const auto& [key, row] : overlay->rows) {
            if (row) {
                keys.insert(key);
            } else {
                keys.erase(key);
            }
        }
    }
    return {keys.begin(), keys.end()};
}

std::optional<ValueKind> KeyValueStore::KindOf(std::string_view key) const {
    const std::optional<StoredRow> row = ReadRow(key, false);
    return row ? KindFromName(row->kind) : std::nullopt;
}

ValueState KeyValueStore::StateOf(std::string_view key, ValueKind kind) const {
    const std::optional<StoredRow> row = ReadRow(key, false);
    if (!row) return ValueState::Missing;
    if (KindFromName(row->kind) != kind) return ValueState::OtherKind;
    switch (kind) {
        // The same tests as in GetInt, so an out-of-range integer is BadForm and Sound means that
        // the getter returns the stored value.
        case ValueKind::Int: return row->type == SQLITE_INTEGER && FitsInt(row->integer) ? ValueState::Sound : ValueState::BadForm;
        case ValueKind::Float: return row->type == SQLITE_FLOAT ? ValueState::Sound : ValueState::BadForm;
        case ValueKind::Text: return row->type == SQLITE_TEXT ? ValueState::Sound : ValueState::BadForm;
    }
    return ValueState::BadForm;
}

std::optional<std::string> KeyValueStore::RawBytes(std::string_view key) const {
    const std::optional<StoredRow> row = ReadRow(key, true);
    if (!row) return std::nullopt;
    switch (row->type) {
        case SQLITE_INTEGER: return std::to_string(row->integer);
        case SQLITE_FLOAT: return fmt::format("{}", row->real);
        default: return row->bytes;
    }
}

size_t KeyValueStore::RawSize(std::string_view key) const {
    // A key the overlay settles is measured from its row, or counts 0 when removed. For the rest
    // SQLite measures the value, which spares copying a long text. The cast to BLOB below makes
    // length() count bytes and not characters.
    if (const PendingWrites* overlay = Overlay(); overlay && overlay->Find(key).first) {
        return RawBytes(key).value_or(std::string()).size();
    }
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
    // SQLite cannot run VACUUM inside a transaction.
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
    // Goes on with at least 1 MiB free and at least half of the pages unused. With 4096-byte
    // pages, 300 free of 500 is 1228800 bytes and 600 >= 500, so it compacts; 300 of 700 stops, as
    // 600 < 700.
    if (bytes < (1 << 20) || freePages * 2 < pages) return;
    if (!connection_->Exec("VACUUM")) {
        Log::Warningf("store: cannot give back {} unused bytes: {}", bytes, connection_->Error());
        return;
    }
    Log::Infof("store: gave back {} unused bytes", bytes);
}


void KeyValueStore::SetCommitObserver(std::function<void()> observer) {
    connection_->commitObserver = std::move(observer);
    sqlite3_commit_hook(
        connection_->db.get(),
        [](void* context) {
            // Looked up at each commit, so a replaced or empty observer takes effect at once.
            // SQLite calls this before the commit is done, so the observer must not use this
            // connection. Returning 0 lets the commit go on; another value would turn it into a
            // rollback.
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
        c.memoryOnly = false;
        c.savepoints.clear();
        // IMMEDIATE takes the write lock now, so the commit cannot find the store taken by another writer.
        c.began = c.Exec("BEGIN IMMEDIATE");
        // `pending` stays untouched here. With `began` false the writes inside are refused, and
        // the end just restores the depth.
        if (!c.began) {
            store_.NoteFailure(fmt::format("cannot begin a change: {}", c.Error()));
        } else {
            // What waited for room goes first: this change carries it to the file, or keeps it waiting.
            c.carried = std::exchange(c.pending, PendingWrites{});
            // Starting from the carried changes, `inFlight` holds old and new together if this
            // change moves to memory. `carried` stays apart for `undo`, which must give back the
            // old without the new.
            c.inFlight = c.carried;
            if (!c.carried.Empty() && !store_.Replay(c.carried)) {
                // If they still have to wait, the new change goes on in memory on top of them.
                // Another error marks the transaction failed, and its end puts them back in
                // `pending`.
                if (KeepsForLater(sqlite3_extended_errcode(c.db.get()))) {
                    store_.ContinueInMemory();
                } else {
                    c.failed = true;
                    store_.NoteFailure(fmt::format("cannot save the changes that were waiting: {}", c.Error()));
                }
            }
        }
    } else if (c.began) {
        // This copy is the savepoint of the in-memory side. It is taken in both modes, because a
        // write inside can move the change to memory.
        c.savepoints.push_back(c.inFlight);
        if (!c.memoryOnly && !c.Exec(fmt::format("SAVEPOINT nested{}", depth_))) {
            c.failed = true;
            store_.NoteFailure(fmt::format("cannot begin a nested change: {}", c.Error()));
        }
    }
    // One nested level that asks for the copy is enough for the outermost end to keep it, if
    // something was written.
    c.copyWanted = c.copyWanted || keepCopy;
    c.depth = depth_ + 1;
}

KeyValueStore::Transaction::~Transaction() {
    Connection& c = *store_.connection_;
    c.depth = depth_;
    if (!c.began) return;
    if (depth_ > 0) {
        // A cancelled level goes back to its copy before that is popped. Otherwise the copy is
        // just dropped and the level's writes stay in `inFlight`.
        if (cancelled_ && !c.savepoints.empty()) c.inFlight = c.savepoints.back();
        if (!c.savepoints.empty()) c.savepoints.pop_back();
        // The SQL savepoints went with the ROLLBACK in ContinueInMemory, so there is none left to
        // release.
        if (c.memoryOnly) return;
        const std::string name = fmt::format("nested{}", depth_);
        // ROLLBACK TO undoes the work but leaves the savepoint open, so the RELEASE below is
        // needed in both cases.
        if (cancelled_) c.Exec(fmt::format("ROLLBACK TO {}", name));
        c.Exec(fmt::format("RELEASE {}", name));
        return;
    }
    c.began = false;
    // Worked out before `inFlight` is emptied. The second half covers a recorded delete of every
    // key, including one carried over from an earlier change.
    const bool progress = (c.wrote && c.copyWanted) || c.inFlight.progress;
    const auto undo = [&] {
        if (!c.memoryOnly) c.Exec("ROLLBACK");
        c.memoryOnly = false;
        // What waited before this change still waits.
        c.pending = std::exchange(c.carried, PendingWrites{});
        c.inFlight = {};
    };
    if (cancelled_ || c.failed) {
        undo();
        if (c.failed) Log::Warning("store: a change was undone whole because one of its writes failed");
        return;
    }
    if (!c.memoryOnly) {
        // The count rises in the same commit as the data, so neither is saved without the other:
        // the first time inserts 1, the next makes it 2. Without progress `ok` is true at once and
        // this statement is not run.
        bool ok = !progress || c.Exec("INSERT INTO progress (id, generation) VALUES (1, 1) "
                                      "ON CONFLICT (id) DO UPDATE SET generation = generation + 1");
        ok = ok && c.Exec("COMMIT");
        if (!ok) {
            const int code = sqlite3_extended_errcode(c.db.get());
            if (KeepsForLater(code)) {
                store_.NoteFailure(fmt::format("cannot commit a change now ({}); it is kept and saved with the next change that can be",
                                               c.Error()));
                // Sets `memoryOnly`, so the block below moves the change into `pending`.
                store_.ContinueInMemory();
            } else {
                store_.NoteFailure(fmt::format("cannot commit a change: {}", c.Error()));
                undo();
                return;
            }
        }
    }
    if (c.memoryOnly) {
        // Kept whole, read through by the store, and written with the next commit that works.
        c.memoryOnly = false;
        // `inFlight` already includes the carried changes, so it replaces `pending` whole and
        // `carried` can be dropped.
        c.pending = std::exchange(c.inFlight, PendingWrites{});
        // The mark travels along, so the later commit that saves these writes also raises the
        // count and keeps the copy.
        c.pending.progress = progress;
        c.carried = {};
        return;
    }
    const bool carriedSome = !c.carried.Empty();
    c.carried = {};
    c.inFlight = {};
    if (carriedSome) Log::Info("store: the changes that waited for room are saved now");
    // Reached only after a COMMIT that worked; cancelled, failed and waiting changes have returned
    // above.
    if (progress) store_.KeepLastGoodCopy();
}

}  // namespace engine
