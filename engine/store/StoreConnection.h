#pragma once
// Inside the store: the SQLite connection with its prepared statements, and the checks a file must
// pass before it serves as a store. Only engine/store includes this.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/store/KeyValueStore.h"
#include "engine/store/LastGoodCopier.h"
#include "engine/store/PendingWrites.h"

namespace engine {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Short: a second copy is turned away by the data-folder lock before it gets here, so only an outside
// tool can hold the store, and a frame must never wait seconds for it.
constexpr int StoreBusyTimeoutMs = 100;

// Why a file could not serve as a store. Only Damaged moves a file aside: a store we may not read or
// write, or one a newer game wrote, is left exactly as it is. Refused: SQLite will not write a file
// for a reason of its own (a header that marks it read-only or of an unknown format); whether that is
// damage or access depends on whether the operating system lets us write there.
enum class OpenFailure { None, InUse, Access, Refused, NewerVersion, Damaged };

struct OpenResult {
    Database db;
    OpenFailure failure = OpenFailure::None;
    std::string problem;
};

// Opens `name` and checks it is a healthy database holding our table (or nothing yet), then sets
// it up for use. `inMemory` skips the journal settings a file needs.
OpenResult OpenConnection(const std::string& name, bool inMemory);

// How many progress commits the store has seen; 0 for none (or no progress table, as in a copy
// from before it existed).
long long ProgressGeneration(sqlite3* db);

// The random name a store is given when it is created, which its last good copies carry too; empty
// for a store from before stores had one.
std::string StoreIdentity(sqlite3* db);
// Gives a store that has no name yet `identity`, or a random one when that is empty; false if the
// name could not be written.
bool NameStore(sqlite3* db, const std::string& identity);

// Runs `sql` and collects the first column of every row as text; the SQLite result code.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows);

struct KeyValueStore::Connection {
    Database db;
    Statement put;
    Statement get;
    Statement has;
    Statement rename;
    Statement remove;
    Statement removeAll;
    Statement keys;

    // Transactions: how deep, whether the outermost one began, and what happened inside.
    int depth = 0;
    bool began = false;
    bool failed = false;
    bool wrote = false;
    bool copyWanted = false;
    // The change under way found no room: it goes on in `inFlight` only, the table rolled back.
    bool memoryOnly = false;

    // Writes of earlier changes that did not reach the file; read through while no change is under way.
    PendingWrites pending;
    // The change under way, the pending writes it carries included; one snapshot per savepoint.
    PendingWrites inFlight;
    PendingWrites carried;
    std::vector<PendingWrites> savepoints;

    std::function<void()> commitObserver;
    // Declared after the database, so it is gone (its last copy written) before the database closes.
    std::unique_ptr<LastGoodCopier> copier;

    int failedWrites = 0;
    std::string lastFailure;

    explicit Connection(Database database);
    Statement Prepare(const char* sql);
    bool Exec(const std::string& sql);
    const char* Error() const { return sqlite3_errmsg(db.get()); }
};

}  // namespace engine
