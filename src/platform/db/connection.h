// A connection to one database file of the program, in place of the original's
// database connections: open by path, close, run statements with bound parameters,
// and look table and column names up in the database's own lists.
#pragma once

#include "platform/db/handle_pool.h"
#include "vb/variant.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace facetrix::db {

namespace detail {
struct Session;
}
class Connection;
// Values to set into a row's fields, by field name, in the order they are set.
using FieldValues = std::vector<std::pair<std::string, vb::Variant>>;
bool firstRowHolds(const Connection& con, std::string_view query, const FieldValues& fields);

class Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file. Fails when the connection is already open,
    // when the file is missing (no file is created) or when it is not a database.
    // The connection text becomes the path even when the open fails.
    void open(const std::filesystem::path& path);
    // Opens an existing database file that the program only reads (its temporary objects
    // aside): the handle is opened for reading only, and within a pass of the program over
    // its files (platform::StampPass) it keeps the file's read lock from its first statement
    // to the pass's end. Fails as open does; a statement that would write the file fails.
    void openForReading(const std::filesystem::path& path);
    // Creates a new, empty database file (it must not exist yet) and opens it.
    void create(const std::filesystem::path& path);
    // Closes the connection and every recordset opened on it. Fails when it is closed.
    // The file is released for other programs at once only where the platform needs
    // it; elsewhere the handle is kept so that reopening the unchanged file is cheap.
    void close();
    bool isOpen() const;
    // Whether the file at the connection's path is still the one it opened: false once that
    // file was deleted, renamed away or replaced, when what the connection writes would go
    // where no one reads it again.
    bool holdsTheFileAtItsPath() const;
    // Whether a transaction is open on the connection's handle (its own, or the write
    // batch's it shares): then it reads changes that are not on the disk yet.
    bool inTransaction() const;
    // The path of the last open, "" for a connection never opened.
    const std::string& connectionText() const { return text_; }

    // Runs one statement with its ? parameters bound in order; returns the rows
    // that an INSERT, UPDATE or DELETE changed, else 0.
    std::int64_t execute(std::string_view sql, const std::vector<vb::Variant>& params = {});

    // Tables and views, as stored, in the order they were created.
    std::vector<std::string> tableNames() const;
    // The columns of a table or view in table order; fails for an unknown table.
    std::vector<std::string> columnNames(std::string_view table) const;
    // The key columns of each index of the file's table that covers all its rows (not a
    // partial one), in key order, the indexes in the order SQLite lists them.
    std::vector<std::vector<std::string>> indexKeys(std::string_view table) const;
    // Whether a table or view of that name exists, letter case aside.
    bool hasTable(std::string_view name) const;
    // The first table or view that the installation makes in a database file of the
    // connection's file name (db/installed_tables.h) and that this database lacks, letter
    // case aside; none when it holds every one, or for a file the installation does not ship.
    // Worked out once while the schema stands.
    std::optional<std::string> lackedTable() const;
    // For names that come from data: the stored name, quoted for SQL, or a failure
    // when the database has no such table (or no such column in it).
    std::string checkedTable(std::string_view name) const;
    std::string checkedColumn(std::string_view table, std::string_view column) const;

    // The whole of a table or view as the file holds it now, read by one statement (its
    // text prepared once per handle): the column names and the rows, in row-id order
    // where the table has row ids. Fails as a query would: on an unknown table.
    struct WholeTable {
        std::vector<std::string> names;
        std::vector<std::vector<vb::Variant>> rows;
    };
    WholeTable readWhole(std::string_view table) const;
    // The value of one column (named as the table stores it) in the table's first row, in
    // row-id order where it has row ids; Null when it has no row. Each pair of table and
    // column is prepared once per handle. Fails as a query would.
    vb::Variant firstValue(std::string_view table, std::string_view column) const;

private:
    friend class Recordset;
    friend bool firstRowHolds(const Connection& con, std::string_view query, const FieldValues& fields);

    std::shared_ptr<detail::Session> session_;
    std::string text_;
    // The handle of the last closing when it holds temporary objects of this connection,
    // kept for a reopening of the same, unchanged file (other handles go to the pool
    // that every connection takes from: platform/db/handle_pool.h).
    sqlite3* kept_ = nullptr;
    std::string keptPath_;
    FileStamp keptStamp_;
    // The stamp of the file last found to hold every table the installation makes in it,
    // at an opening for reading: the same file unchanged is not looked at again.
    std::optional<FileStamp> wholeStamp_;

    detail::Session& openSession() const;  // fails when closed
    void openFile(const std::filesystem::path& path, bool forReading);
    // Closes the connection and fails when the database lacks a table the installation
    // makes in it (lackedTable), noting the file as damaged with the table named.
    void refuseWithoutInstalledTables(const std::filesystem::path& path);
    // Adds to each table of a database the installation made every column the
    // installation's table of that name declares and the file's lacks (a file an earlier
    // version made), its data untouched; all of them or, failing, none: the connection then
    // closes and fails, saying which column and why (installed_columns.cpp). Looked at once
    // per file and schema (its cookie) in a run.
    void addInstalledColumns(std::uint32_t schemaCookie);
    // The stamp read at the opening while nothing changed the file through the handle
    // since; else null.
    const FileStamp* unchangedStamp(sqlite3* handle) const;
    void releaseKept();
};

// A name quoted for SQL: "Table", with inner quotes doubled.
std::string quoteName(std::string_view name);

// A query's column list ("[A], [B]"), each name in square brackets: a name that names no
// column fails the query (a double-quoted one would be read as a text). None when a name
// holds a closing bracket.
std::optional<std::string> bracketNames(const std::vector<std::string_view>& names);

// How long a statement waits for another program's lock on a database file before it
// fails as busy.
constexpr int kBusyWaitMilliseconds = 5000;
// Whether an SQLite result code (primary or extended) is a problem of the file rather
// than of a statement: locked by another program, read-only, full, damaged, unreadable.
bool isFileProblem(int code);
// Such a problem in the operator's words ("another program holds it locked ..."); other
// codes give SQLite's own message, with the system's reason (systemError, an errno, of a
// write of file) when SQLite had one.
std::string fileProblem(int code, const std::string& sqliteMessage, int systemError = 0,
                        const std::filesystem::path& file = {});
// Why the system would refuse a write of the file, or of the journal SQLite makes beside
// it in the file's folder (no permission, a file marked immutable, a read-only file
// system), in the operator's words; nothing when both can be written.
std::optional<std::string> whyNotWritable(const std::filesystem::path& file);
// The words for a file that another program kept locked past the wait.
std::string lockedByAnotherProgram();

// Compacts a database file in place, in one transaction under the file's own locks, so
// that other programs that have it open keep a valid file. vb::Failure when it cannot
// (another program holds the file for longer than the wait, it is read-only, ...).
void compactInPlace(const std::filesystem::path& path);
// Copies a database file byte for byte while holding its read lock, so that no other
// program's commit lands in the middle of the copy (platform::copyFileDurably).
// vb::Failure when the lock cannot be had within the wait or the copy fails.
void copyDatabaseFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A handle of a database file for reads made past the connections (the report engine's
// own queries, each checked to only read), which has read the file's schema already where
// one can serve: a kept handle of the file where it still serves (handle_pool.h), else
// the handle of an open connection of the file that holds no transaction and no
// temporary objects (a read through it sees what any new handle would), else a new
// read-only one. Its statements wait waitMilliseconds for another program's lock. Null
// when the file cannot be opened, with SQLite's reason in why.
std::shared_ptr<sqlite3> handleForReading(const std::filesystem::path& path, int waitMilliseconds, std::string& why);
// Whether the file is a database that passes SQLite's quick check (a transaction cut
// short by a crash is rolled back first). A file another program keeps locked is not.
bool databaseIsWhole(const std::filesystem::path& path);
// The share of the database's pages that are free (0 for a file that cannot be read).
double freeShare(const std::filesystem::path& path);

// The health of a database file and its free share, at one opening of the file, which
// reads its schema once. checkPages false leaves out SQLite's quick check of every page
// (the file is taken as whole when its schema reads): for a file known to be as a clean
// end of this program left it. A file another program keeps locked is busy either way.
struct DatabaseState {
    bool whole = false;
    // Another program kept the file locked for longer than the wait: it is in use, not
    // known to be damaged (whole is false).
    bool busy = false;
    // Why the file could not be opened or read for a reason that is no damage (a folder,
    // a pipe or a device in its place, no permission to read it, a read error); "" when it
    // was read. Such a file is neither whole nor known to be damaged.
    std::string cannotOpen;
    double freeShare = 0;
    // SQLite read the file and found it no database or damaged.
    bool damaged() const { return !whole && !busy && cannotOpen.empty(); }
};
DatabaseState databaseState(const std::filesystem::path& path, bool checkPages = true);

// Why a file named as a database is, as it lies, no whole one: "it is empty", "it is no
// database (...)", "it is cut short (...)"; "" when its header holds (or it is missing or
// cannot be read, which is no damage). Only the header is read.
std::string databaseDamage(const std::filesystem::path& path);

}  // namespace facetrix::db
