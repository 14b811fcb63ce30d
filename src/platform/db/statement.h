// The SQLite handle that a connection shares with its recordsets, and one prepared
// statement with its parameters bound from general values. Every SQLite error
// becomes a vb::Failure(DatabaseError).
#pragma once

#include "platform/db/column_fit.h"
#include "platform/db/handle_pool.h"
#include "vb/variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace facetrix::db::detail {

// One opening of a database file. A connection closes it by clearing the handle
// and counting up the generation: recordsets opened in an earlier generation are
// closed with it, as they are when their connection closes.
struct Session {
    sqlite3* handle = nullptr;
    std::uint64_t generation = 0;
    // Set when the handle is a write batch's (platform/db/write_batch.h): it is shared,
    // and closing the session only lets go of it.
    std::shared_ptr<sqlite3> lent;
    // The connection's own handle, set aside while a batch that began after the opening
    // lends it its handle; it comes back when the batch ends.
    sqlite3* own = nullptr;
    // The handle of an earlier batch the session shared then, set aside the same way.
    std::shared_ptr<sqlite3> ownLent;
    // The file's stamp read at the opening, and the handle's data version then: while
    // that version stands, nothing changed the file through the handle since the stamp.
    FileStamp stamp;
    bool stamped = false;
    unsigned dataVersion = 0;
};

[[noreturn]] void fail(const std::string& message);
// Names of tables and columns compare without regard to (ASCII) letter case.
bool sameName(std::string_view a, std::string_view b);
// The name with ASCII capitals made small: equal for names that sameName finds equal.
std::string lowerAscii(std::string_view text);
// Hashing and equality of names letter case aside, for maps looked up by a view of a
// name without a copy of it.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};
// Fails with the last error SQLite reported on the handle (and tells an open write batch
// on the handle of it: platform/db/write_batch.h). A problem of the file itself names the
// file and says it in the operator's words (fileProblem).
[[noreturn]] void failFrom(sqlite3* handle);
// The last error on the handle as a problem of its file, in the operator's words.
std::string problemOf(sqlite3* handle);

// The handle's file is one the program only reads (the handle was opened for reading
// only): from its first statement in a pass over the files (platform::StampPass) to the
// pass's end, or until the pass waits for the user, it keeps the file's read lock, so that
// its statements neither take the lock nor look at the file again. Another program's
// write to the file waits for the pass, and is seen by the next one.
void holdReadsThroughPasses(sqlite3* handle);
// Whether the handle holds its file's read lock for this thread's open pass: no other
// program changes the file meanwhile, and the pass sees the file as it first saw it.
bool heldForOpenPass(sqlite3* handle);
// Whether the handle holds its file's read lock for a pass of another thread: only that
// thread may use it until the pass ends.
bool heldByAnotherThread(sqlite3* handle);
// Finalizes the statements kept for reuse on a handle; call before closing it.
void releaseStatements(sqlite3* handle);
// Defines a deterministic SQL function of UTF-8 texts on the handle, once: SQLite
// prepares every statement of a handle anew after a function is defined again.
using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
void defineFunctionOnce(sqlite3* handle, const char* name, int arguments, SqlFunction function);
// The version of the handle's temporary schema: 0 while it never held a temporary object;
// -1 when it cannot be read.
int temporarySchemaVersion(sqlite3* handle);

// Lends a write batch's handle to every open connection of the file (ofFile tells the
// paths of the file) that has an idle handle of its own: outside a transaction, without
// temporary objects. Returns the sessions it was lent to, for takeBackLent.
std::vector<std::weak_ptr<Session>> lendToOpenSessions(const std::function<bool(const std::string&)>& ofFile,
                                                       const std::shared_ptr<sqlite3>& handle);
// Gives those sessions that still hold the batch's handle their own handles back.
void takeBackLent(const std::vector<std::weak_ptr<Session>>& sessions, const sqlite3* handle);
// The sessions opened on a batch's handle that was a copy of its file (write_batch.h) take
// the file's handle in its place when the batch ends.
void replaceLent(const sqlite3* copy, const std::shared_ptr<sqlite3>& file);

// A list of names read from the schema (a table's columns, a table's stored name) under
// a key of the caller's: read once and kept for the handle while its main schema does not
// change, nor its temporary schema where that matters (temporary tables hide the file's
// tables of the same name from queries, not from the file's own list of tables).
std::vector<std::string> schemaFact(sqlite3* handle, const std::string& key, bool temporaryMatters,
                                    const std::function<std::vector<std::string>()>& read);
// The same for a family of keys that one read of the schema answers together (the stored
// name of every table): at the first key asked, readAll gives the lists of all the keys it
// knows (family + name), kept as one; a key it did not give has an empty list.
std::vector<std::string> schemaFactOfFamily(
    sqlite3* handle, const std::string& family, const std::string& key,
    const std::function<std::vector<std::pair<std::string, std::vector<std::string>>>()>& readAll);

// The first of names whose key (family + the name in small letters) the family's read does
// not give under the schema as it stands; none when it gives every one. One look at the
// schema's version answers them all.
std::optional<std::string> firstNotInFamily(
    sqlite3* handle, const std::string& family, std::span<const std::string_view> names,
    const std::function<std::vector<std::pair<std::string, std::vector<std::string>>>()>& readAll);

// How an insert that names no columns fills each column of the file's table that it is
// not given, as the table would when the column is left out: "K" + "NULL" (the column
// takes Null, which the insert need not read back) or "R" + an expression (its default, or
// Null for a key column, which the insert reads back). Empty when a column cannot be given
// by position (a generated or hidden one) or the columns cannot be read. Read once while
// the schema stands.
std::vector<std::string> columnFills(sqlite3* handle, const std::string& table);

// Whether the file's table has row ids (a table, not a view, and not WITHOUT ROWID); read
// once while the schema stands.
bool hasRowid(sqlite3* handle, const std::string& table);

// The columns of a prepared query as a recordset describes them. They follow from the
// prepared statement alone, so they are read from it once and kept with it for every
// later use of the same text on the handle (a change of the schema drops both).
struct ResultColumn {
    std::string name;    // as the query names it
    std::string origin;  // the table's column
    ColumnType type;
};
struct ResultShape {
    std::vector<ResultColumn> columns;
    std::vector<std::string> names;  // the columns' names, in query order
    // For each column, the position of the first column that shows the same table column
    // (letter case aside): the columns of one table column share it.
    std::vector<std::size_t> firstOfOrigin;
    bool originShared = false;  // whether two columns show one table column
    std::string table;          // the one table every column comes straight from; else empty
    // Whether the columns are that table's every column in its order (the query reads
    // "*"), under the schema version the statement was prepared or taken under.
    bool wholeTable = false;
    int schemaVersion = -1;
    // The position of each name (the first of names alike), for the fields of a wide
    // query; a narrow one is looked through in order.
    std::unordered_map<std::string, int, NameHash, NameEqual> positions;
};

// A value bound to a statement's parameter: a general value, or bytes (a blob).
struct BoundValue {
    vb::Variant value;
    bool bytes = false;
};
// A statement that changed a write batch's database, with its parameters, as it ran: run
// again in the same order on the file as it stood then, the statements make the same
// changes (platform/db/write_batch.h keeps them for a file that did not take them).
struct KeptWrite {
    std::string sql;
    std::vector<BoundValue> bound;
};
// Runs the writes on the handle in their order, each to its end. A statement that fails
// for a reason of its own changed nothing and the next runs; a problem of the file itself
// (locked, read-only, full, damaged) stops them: its words are returned, "" when all ran.
std::string runKeptWrites(sqlite3* handle, const std::vector<KeptWrite>& writes);

class Statement {
public:
    // Prepares one statement; a text holding a second statement is refused. A text
    // prepared before on the same handle and no longer in use is taken again, reset,
    // instead of being prepared anew.
    Statement(sqlite3* handle, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the ? parameters in order; their count must match.
    void bind(const std::vector<vb::Variant>& params);
    void bindAt(int position, const vb::Variant& value);  // from 1
    void bindBytesAt(int position, const std::string& bytes);
    // Steps once: true while a row is there, false when done.
    bool step();
    vb::Variant column(int index) const;
    std::int64_t columnInteger(int index) const;
    int columnCount() const;
    sqlite3_stmt* get() const { return stmt_; }
    // The schema version the statement was prepared or taken under; -1 when unknown.
    int schemaVersion() const { return version_; }
    // The columns' description kept with the statement: null until a reader keeps one.
    const std::shared_ptr<const ResultShape>& shape() const { return shape_; }
    void keepShape(std::shared_ptr<const ResultShape> shape) { shape_ = std::move(shape); }

private:
    sqlite3* handle_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    int version_ = -1;  // the schema version the statement was prepared or taken under
    std::shared_ptr<const ResultShape> shape_;
    // Whether the statement changes the database of a batch that keeps its writes; its
    // parameters then, and whether it is kept already (at its first step, once it ran).
    bool keeping_ = false;
    std::vector<BoundValue> bound_;
    bool kept_ = false;
};

}  // namespace facetrix::db::detail
