#pragma once
// The persistent key-value store: 32-bit ints, 32-bit floats and texts under text keys, kept in one
// SQLite file. A write outside a transaction is its own commit; a `Transaction` groups writes so they
// land together or not at all. After a transaction that asked for it, a verified copy of the whole
// store is kept beside it ("<name>.last-good-1", the one before as "-2"), and a store found damaged
// at start is moved aside, never deleted, and replaced by that copy.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ValueKind { Int, Float, Text };

struct StoredRow;
struct PendingWrites;

// What a key holds, judged against the kind a reader expects.
enum class ValueState {
    Missing,
    Sound,      // the expected kind, and a value of its form
    OtherKind,  // marked as another kind
    BadForm,    // marked as the expected kind, but the value is not of its form (20.5 or "abc" as an int)
};

// How opening the store went. Everything but Healthy is something the player should be told about.
enum class StoreCondition {
    Healthy,       // opened as it was, or created on a first start
    Restored,      // the file was damaged: moved aside, the last good copy put in its place
    JournalSetAside,  // a journal of another store lay beside the file: moved aside, the file opened without it
    Reset,         // the file was damaged and no good copy existed: moved aside, a fresh store started
    ReadOnly,      // the file or its folder cannot be written: the saved values are read, changes stay in memory
    InUse,         // another process holds the store: changes stay in memory
    NewerVersion,  // written by a newer version of the game: left as it is, changes stay in memory
    Unavailable,   // no store can be opened or created there: changes stay in memory
};

struct StoreReport {
    StoreCondition condition = StoreCondition::Healthy;
    std::string problem;                 // why, in words for the log
    std::filesystem::path movedAside;    // where the damaged file (or the foreign journal) went, when one was moved
    std::filesystem::path restoredFrom;  // the copy that took its place
};

class KeyValueStore {
public:
    // Opens the store at `path`, creating it (and its folder) when missing; see StoreCondition for
    // everything that can happen instead. Never throws and never blocks for long.
    static KeyValueStore Open(const std::filesystem::path& path);
    // A store that lives and dies with this object: for tests, fuzzing and headless tools.
    static KeyValueStore InMemory();
    // The saved values of the store at `path` read into memory, the file left untouched: for a run
    // that must not write there (another copy of the game owns it), and for reading a last good copy.
    // The report says InUse with `why`; a file that cannot be read gives an empty store.
    static std::unique_ptr<KeyValueStore> ReadOnlySnapshot(const std::filesystem::path& path, std::string why);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    KeyValueStore(KeyValueStore&&) = delete;
    KeyValueStore& operator=(KeyValueStore&&) = delete;

    // The store the whole process uses; the app sets it once at start. Null until then.
    static KeyValueStore* Shared();
    static void SetShared(KeyValueStore* store);

    // Writes replace whatever the key held, of any kind. False (and an error line) if the write failed.
    // A write (or a change) that finds no room on the disk, or an I/O error, is kept in memory whole
    // and read back from there: it reaches the file with the next commit that works (true, with the
    // failure counted).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // A missing key gives `fallback`; so does a key of another kind or form, with a warning line.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool HasKey(std::string_view key) const;
    // Every key held, in byte order.
    std::vector<std::string> Keys() const;
    // The kind the key holds, or nothing when it is missing.
    std::optional<ValueKind> KindOf(std::string_view key) const;
    // Whether the key holds a readable value of `kind` (an int must fit 32 bits), without logging.
    ValueState StateOf(std::string_view key, ValueKind kind) const;
    // The bytes a key holds whatever its kind (an int or float as SQLite writes it as text), and how
    // many; for keeping a damaged value, never for reading one.
    std::optional<std::string> RawBytes(std::string_view key) const;
    size_t RawSize(std::string_view key) const;
    // Gives the file back the room of deleted values when that is more than half of it and over a
    // megabyte (a huge damaged value removed), so copies stop carrying it. Outside a change only.
    void CompactIfWasteful();
    // Moves a value to a new key in one commit; false, changing nothing, when `to` already exists.
    bool RenameKey(std::string_view from, std::string_view to);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // One logical change: every write made while it lives lands in one commit when it ends, or none
    // does (a write inside failed, or Cancel was called). Transactions nest; an inner one that is
    // cancelled undoes only its own writes, and only the outermost commits. With `keepCopy`, a
    // commit that wrote anything refreshes the last good copy.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store, bool keepCopy = true);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Cancel() { cancelled_ = true; }

    private:
        KeyValueStore& store_;
        int depth_;
        bool cancelled_ = false;
    };

    // Asks for a verified copy of the committed store beside it, the older one rotated; the copy is
    // written on a worker thread, so the caller does not wait. Transactions call it; it is public for
    // tools and measurements. False for a store that is not in a file.
    bool KeepLastGoodCopy();
    // Waits for the copies asked for so far; whether the last one was written.
    bool FlushLastGoodCopy();
    // The saved values of the newest last good copy of this store that can be read and holds any, read
    // into memory; null when there is none (or the store is not in a file).
    std::unique_ptr<KeyValueStore> ReadLastGoodCopy() const;
    // The random name the store was given when it was made; its copies carry it too.
    std::string Identity() const;
    // The copies, newest first: "<path>.last-good-1", "<path>.last-good-2".
    static std::filesystem::path LastGoodCopyPath(const std::filesystem::path& storePath, int generation);

    // Called just before each commit reaches the file (a write of its own or a transaction's end):
    // crash tests stop the process there to see what every prefix of the commits leaves behind.
    void SetCommitObserver(std::function<void()> observer);

    // Where the store lives; empty for an in-memory store (also after falling back to memory).
    const std::filesystem::path& Path() const { return path_; }
    const StoreReport& Report() const { return report_; }
    // Whether changes reach the file at all.
    bool Persistent() const { return !path_.empty(); }
    // Writes and commits that failed since the store was opened, and the last reason.
    int FailedWrites() const;
    const std::string& LastFailure() const;
    // Whether some writes are kept in memory, waiting for room on the disk.
    bool HasUnsavedChanges() const;

private:
    struct Connection;

    KeyValueStore(std::unique_ptr<Connection> connection, std::filesystem::path path, StoreReport report);
    void NoteFailure(std::string problem);
    // Whether a write may run now: not inside a transaction that could not begin.
    bool WriteAllowed(std::string_view what);
    // Runs one write: `apply` on the table, `record` on the writes kept in memory (those of the change
    // under way, or those waiting for room).
    template <class Apply>
    bool Write(std::string_view what, const Apply& apply, const std::function<void(PendingWrites&)>& record);
    bool SetRow(std::string_view key, StoredRow row);
    // A key's row as the store reads it: the writes waiting for room first, then the table.
    std::optional<StoredRow> ReadRow(std::string_view key, bool wantBytes) const;
    // The writes reads go through first, when there are any.
    const PendingWrites* Overlay() const;
    // The change under way found no room: it goes on in memory, the table rolled back.
    void ContinueInMemory();
    bool Replay(const PendingWrites& writes);

    std::unique_ptr<Connection> connection_;
    std::filesystem::path path_;
    StoreReport report_;
};

}  // namespace engine
