#pragma once
// Writes the store has taken but the file has not: a change whose commit found no room on the disk
// (or an I/O error) is kept here whole. The store reads through it, so what the game shows and what
// the store says stay the same, and the next commit that works writes it first. Only engine/store
// includes this.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sqlite3.h>

namespace engine {

// One value as the table holds it: its kind name and SQLite's own type and value.
struct StoredRow {
    std::string kind;
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0.0;
    std::string bytes;  // a text's or a blob's
};

struct PendingWrites {
    bool cleared = false;  // every key was deleted before the rows below
    std::map<std::string, std::optional<StoredRow>, std::less<>> rows;  // nothing: the key was deleted
    bool progress = false;  // a change of progress is among them: its commit refreshes the last good copy

    bool Empty() const { return !cleared && rows.empty(); }
    void Set(std::string_view key, std::optional<StoredRow> row) { rows.insert_or_assign(std::string(key), std::move(row)); }
    void ClearAll() {
        cleared = true;
        rows.clear();
    }
    // Whether these writes decide `key` (true), and if so its row (null: missing).
    std::pair<bool, const StoredRow*> Find(std::string_view key) const {
        const auto it = rows.find(key);
        if (it != rows.end()) return {true, it->second ? &*it->second : nullptr};
        return {cleared, nullptr};
    }
};

// The failures that say nothing against the change itself: it is kept and written later.
inline bool KeepsForLater(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

}  // namespace engine
