// A connection to one database file of the program: open by path, close, run
// statements with bound parameters, and check names against the database's lists.
#include "platform/db/connection.h"

#include "platform/db/damage_notes.h"
#include "platform/db/installed_tables.h"
#include "platform/db/query_shape.h"
#include "platform/db/sqlite_setup.h"
#include "platform/db/statement.h"
#include "platform/db/write_batch.h"
#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace facetrix::db {
namespace {

// A word of the header of the handle's file (the schema cookie at 40, the application id at
// 68), read without a statement; 0 where it cannot be read.
std::uint32_t headerWord(sqlite3* handle, int offset) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return 0;
    unsigned char header[72];
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) return 0;
    const unsigned char* at = header + offset;
    return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
           std::uint32_t{at[3]};
}

std::uint32_t applicationId(sqlite3* handle) { return headerWord(handle, 68); }

using detail::fail;

// What a file is to the database layer: a database file starts with these 16 bytes (an
// empty file is none) and is as long as its header says. A file that cannot be read as a
// plain file (a folder, a pipe, a device, one this process may not read) is refused, the
// refusal noted for the run: it is no damaged database.
enum class FileKind { Missing, Refused, Database, NoDatabase };

std::uint32_t bigEndian(const unsigned char* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | at[i];
    return value;
}

// Why the file's bytes are no whole database ("" when its header holds): damage says it.
std::string headerDamage(const platform::OpenedFile& opened) {
    static constexpr char magic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    if (opened.size() == 0) return "it is empty";
    unsigned char head[100] = {};
    const ssize_t got = ::pread(opened.fd(), head, sizeof head, 0);
    if (got < 16 || !std::equal(head, head + 16, reinterpret_cast<const unsigned char*>(magic)))
        return "it is no database (it does not begin as one)";
    if (got < static_cast<ssize_t>(sizeof head)) return "it is cut short (its header is not whole)";
    // The page count holds while the header's two change counters agree.
    const std::uint32_t pageSize = bigEndian(head + 16, 2) == 1 ? 65536 : bigEndian(head + 16, 2);
    const std::uint32_t pages = bigEndian(head + 28, 4);
    const long long expected = static_cast<long long>(pageSize) * pages;
    if (bigEndian(head + 24, 4) == bigEndian(head + 92, 4) && pages > 0 && opened.size() < expected)
        return "it is cut short (" + std::to_string(opened.size()) + " of its " + std::to_string(expected) + " bytes)";
    return {};
}

FileKind databaseFileKind(const std::filesystem::path& path, std::string* refusal = nullptr,
                          std::string* damage = nullptr) {
    const platform::OpenedFile opened(path);
    if (opened.missing()) return FileKind::Missing;
    if (const auto refused = opened.noteRefusal()) {
        if (refusal) *refusal = *refused;
        return FileKind::Refused;
    }
    std::string why = headerDamage(opened);
    if (why.empty()) return FileKind::Database;
    if (damage) *damage = std::move(why);
    return FileKind::NoDatabase;
}

sqlite3* openHandle(const std::filesystem::path& path, int flags) {
    std::string name = path.string();
    if (name.rfind("file:", 0) == 0) name = "./" + name;  // never read as a URI
    sqlite3* handle = nullptr;
    if (detail::openSqlite(name.c_str(), &handle, flags) != SQLITE_OK) {
        const std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close_v2(handle);
        fail("Cannot open '" + path.string() + "': " + message);
    }
    // Several connections may share a file; wait for each other's writes briefly.
    sqlite3_busy_timeout(handle, kBusyWaitMilliseconds);
    return handle;
}

using detail::closeHandle;

// The sessions of open connections by path, for readers that may share an idle handle and
// write batches that lend theirs. SQLite runs without locks of its own around a handle's
// calls, so a handle is shared only among the sessions of the thread that opened them.
struct OpenSession {
    std::string path;
    std::weak_ptr<detail::Session> session;
    std::thread::id thread;
};

struct OpenSessions {
    std::mutex mutex;
    std::vector<OpenSession> list;
};

OpenSessions& openSessions() {
    static OpenSessions* sessions = new OpenSessions;  // never destroyed, as the pool
    return *sessions;
}

void noteOpened(const std::string& path, const std::shared_ptr<detail::Session>& session) {
    auto& open = openSessions();
    std::lock_guard lock(open.mutex);
    std::erase_if(open.list, [](const auto& e) { return e.session.expired(); });
    open.list.push_back({path, session, std::this_thread::get_id()});
}

void noteClosed(const detail::Session* session) {
    auto& open = openSessions();
    std::lock_guard lock(open.mutex);
    std::erase_if(open.list, [&](const auto& e) {
        const auto s = e.session.lock();
        return !s || s.get() == session;
    });
}

// The handle of an open connection of the file that may serve a reading
// (`detail::idleOnItsFile`: a write batch's handle is inside a transaction while the batch
// lasts); else null.
sqlite3* idleOpenHandle(const std::string& path) {
    auto& open = openSessions();
    std::lock_guard lock(open.mutex);
    for (const auto& e : open.list) {
        if (e.path != path || e.thread != std::this_thread::get_id()) continue;
        const auto s = e.session.lock();
        if (s && s->handle && detail::idleOnItsFile(s->handle)) return s->handle;
    }
    return nullptr;
}

}  // namespace

namespace detail {

std::vector<std::weak_ptr<Session>> lendToOpenSessions(const std::function<bool(const std::string&)>& ofFile,
                                                       const std::shared_ptr<sqlite3>& handle) {
    std::vector<std::shared_ptr<Session>> found;
    {
        auto& open = openSessions();
        std::lock_guard lock(open.mutex);
        for (const auto& e : open.list) {
            if (e.thread != std::this_thread::get_id()) continue;
            if (auto s = e.session.lock(); s && s->handle && s->handle != handle.get() && ofFile(e.path))
                found.push_back(std::move(s));
        }
    }
    std::vector<std::weak_ptr<Session>> lent;
    for (const auto& s : found) {
        if (!sqlite3_get_autocommit(s->handle) || temporarySchemaVersion(s->handle) != 0) continue;
        s->own = std::exchange(s->handle, handle.get());
        s->ownLent = std::exchange(s->lent, handle);
        lent.push_back(s);
    }
    return lent;
}

void takeBackLent(const std::vector<std::weak_ptr<Session>>& sessions, const sqlite3* handle) {
    for (const auto& weak : sessions) {
        const auto s = weak.lock();
        if (!s || !s->own || s->handle != handle) continue;
        s->handle = std::exchange(s->own, nullptr);
        s->lent = std::move(s->ownLent);
        s->stamped = false;  // the file changed through another handle
    }
}

void replaceLent(const sqlite3* copy, const std::shared_ptr<sqlite3>& file) {
    auto& open = openSessions();
    std::lock_guard lock(open.mutex);
    for (const auto& e : open.list) {
        const auto s = e.session.lock();
        if (!s || s->handle != copy) continue;
        s->handle = file.get();
        s->lent = file;
        s->stamped = false;
    }
}

}  // namespace detail

Connection::Connection() : session_(std::make_shared<detail::Session>()) {}

Connection::~Connection() {
    if (isOpen()) {
        noteClosed(session_.get());
        if (session_->lent) {
            session_->lent.reset();
            if (sqlite3* own = std::exchange(session_->own, nullptr); own && !session_->ownLent)
                detail::poolOrClose(text_, own);
            session_->ownLent.reset();
        } else if (sqlite3_get_autocommit(session_->handle)) {
            detail::poolOrClose(text_, session_->handle, unchangedStamp(session_->handle));
        } else {
            closeHandle(session_->handle);  // that rolls the transaction back
        }
        session_->handle = nullptr;
        ++session_->generation;
    }
    releaseKept();
}

Connection::Connection(Connection&& other) noexcept
    : session_(std::move(other.session_)),
      text_(std::move(other.text_)),
      kept_(std::exchange(other.kept_, nullptr)),
      keptPath_(std::move(other.keptPath_)),
      keptStamp_(other.keptStamp_),
      wholeStamp_(other.wholeStamp_) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        if (isOpen()) close();
        releaseKept();
        session_ = std::move(other.session_);
        text_ = std::move(other.text_);
        kept_ = std::exchange(other.kept_, nullptr);
        keptPath_ = std::move(other.keptPath_);
        keptStamp_ = other.keptStamp_;
        wholeStamp_ = other.wholeStamp_;
    }
    return *this;
}

void Connection::releaseKept() {
    closeHandle(kept_);
    kept_ = nullptr;
}

bool Connection::isOpen() const { return session_ && session_->handle; }

bool Connection::holdsTheFileAtItsPath() const { return isOpen() && !detail::fileHasMoved(session_->handle); }

bool Connection::inTransaction() const { return isOpen() && !sqlite3_get_autocommit(session_->handle); }

detail::Session& Connection::openSession() const {
    if (!isOpen()) fail("The connection is closed.");
    return *session_;
}

void Connection::open(const std::filesystem::path& path) { openFile(path, false); }

void Connection::openForReading(const std::filesystem::path& path) { openFile(path, true); }

void Connection::openFile(const std::filesystem::path& path, bool forReading) {
    if (isOpen()) fail("The connection is already open.");
    if (!session_) session_ = std::make_shared<detail::Session>();
    text_ = path.string();
    // One look at the file serves the write batch's, the kept and the pooled handles' checks.
    FileStamp now;
    const bool stamped = keptStampOf(path, now);
    if (auto lent = stamped ? WriteBatch::lentFor(now) : WriteBatch::lentFor(path)) {
        session_->handle = lent.get();
        session_->lent = std::move(lent);
        noteOpened(text_, session_);
        // The batch's writes take the columns too, kept or dropped with them.
        if (!forReading && installationDatabaseId(applicationId(session_->handle)))
            addInstalledColumns(headerWord(session_->handle, 40));
        return;
    }
    session_->stamped = stamped;
    session_->stamp = now;
    if (kept_) {
        // The same file, untouched since (a handle that only reads serves only a reader).
        if (keptPath_ == text_ && stamped && now == keptStamp_ &&
            (forReading || sqlite3_db_readonly(kept_, "main") != 1)) {
            session_->handle = std::exchange(kept_, nullptr);
        } else {
            releaseKept();
        }
    }
    if (!session_->handle && stamped)
        session_->handle =
            forReading ? detail::takePooledReadOnlyHandle(path, now) : detail::takePooledHandle(path, now);
    if (!session_->handle) {
        std::string refusal, damage;
        switch (databaseFileKind(path, &refusal, &damage)) {
            case FileKind::Missing:
                fail("Could not find file '" + text_ + "'.");
            case FileKind::Refused:
                throw vb::Failure(platform::kFileRefused, refusal);
            case FileKind::NoDatabase:
                detail::noteDamaged(path);
                fail("'" + text_ + "' is not a database: " + damage + ".");
            case FileKind::Database:
                break;
        }
        session_->handle = openHandle(path, forReading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    }
    if (forReading) detail::holdReadsThroughPasses(session_->handle);
    session_->dataVersion = detail::dataVersion(session_->handle);
    noteOpened(text_, session_);
    // A database the program only reads is one of the grading's: one the installation made
    // that lacks a table of it is damaged, whichever step would have read that table, and
    // none of it is read. One it writes takes the columns a later version added to its tables.
    if (forReading)
        refuseWithoutInstalledTables(path);
    else if (installationDatabaseId(applicationId(session_->handle)))
        addInstalledColumns(headerWord(session_->handle, 40));
}

void Connection::refuseWithoutInstalledTables(const std::filesystem::path& path) {
    // The file as it stood when it last held every table: it still does.
    const detail::Session& session = *session_;
    if (session.stamped && wholeStamp_ && session.stamp == *wholeStamp_) return;
    // A database the installation did not make is held to no list of its.
    if (!installationDatabaseId(applicationId(session.handle))) return;
    std::optional<std::string> lacked;
    // A schema that cannot be read fails the first read, which says why.
    try {
        lacked = lackedTable();
    } catch (const vb::Failure& failure) {
        vb::noteCaught(failure);
        return;
    }
    if (!lacked) {
        if (session.stamped) wholeStamp_ = session.stamp;
        return;
    }
    close();
    const std::string damage = "it lacks its table " + *lacked;
    detail::noteDamaged(path, damage);
    fail("The database " + text_ + " is damaged: " + damage + ".");
}

const FileStamp* Connection::unchangedStamp(sqlite3* handle) const {
    const detail::Session& session = *session_;
    return session.stamped && detail::dataVersion(handle) == session.dataVersion ? &session.stamp : nullptr;
}

void Connection::create(const std::filesystem::path& path) {
    if (isOpen()) fail("The connection is already open.");
    if (!session_) session_ = std::make_shared<detail::Session>();
    releaseKept();
    session_->stamped = false;
    text_ = path.string();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) fail("File already exists: '" + text_ + "'.");
    session_->handle = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Writes the file header at once, so that the new file opens as a database.
    execute("PRAGMA user_version = 0");
}

void Connection::close() {
    detail::Session& session = openSession();
    noteClosed(&session);
    sqlite3* handle = std::exchange(session.handle, nullptr);
    ++session.generation;
    if (session.lent) {
        session.lent.reset();  // the batch's handle: it stays with the batch
        if (sqlite3* own = std::exchange(session.own, nullptr); own && !session.ownLent)
            detail::poolOrClose(text_, own);
        session.ownLent.reset();
        return;
    }
    releaseKept();
    const FileStamp* known = unchangedStamp(handle);
    // A handle in the middle of a transaction is closed for real: that rolls it back.
    // Temporary objects stay with this connection; any other handle goes to the pool.
    if (sqlite3_get_autocommit(handle) && detail::temporarySchemaVersion(handle) != 0 &&
        (known ? (keptStamp_ = *known, true) : keptStampOf(text_, keptStamp_))) {
        kept_ = handle;
        keptPath_ = text_;
    } else {
        detail::poolOrClose(text_, handle, known);
    }
}

std::int64_t Connection::execute(std::string_view sql, const std::vector<vb::Variant>& params) {
    sqlite3* handle = openSession().handle;
    detail::Statement statement(handle, sql);
    statement.bind(params);
    while (statement.step()) {}
    const std::string keyword = detail::firstKeyword(sql);
    if (keyword == "INSERT" || keyword == "UPDATE" || keyword == "DELETE" || keyword == "REPLACE") {
        return sqlite3_changes64(handle);
    }
    return 0;
}

namespace {

// Every table and view of the schema, SQLite's own ("sqlite_sequence") among them: those
// are passed over as the rows are read (internalName), which costs less than a LIKE that
// the statement would run on every row.
constexpr const char* kTablesAndViews = "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')";

// Whether a name is one of SQLite's own, which it keeps for itself ("sqlite_" in any case).
bool internalName(std::string_view name) { return name.size() >= 7 && detail::sameName(name.substr(0, 7), "sqlite_"); }

// The stored name of every table and view, under the key "table:" and its name in small
// letters.
std::vector<std::pair<std::string, std::vector<std::string>>> allTables(sqlite3* handle) {
    detail::Statement statement(handle, kTablesAndViews);
    std::vector<std::pair<std::string, std::vector<std::string>>> all;
    while (statement.step()) {
        std::string stored = statement.column(0).text();
        if (internalName(stored)) continue;
        std::string key = "table:" + detail::lowerAscii(stored);
        all.emplace_back(std::move(key), std::vector<std::string>{std::move(stored)});
    }
    return all;
}

// The stored names of all tables and views are read at the first name asked, once while
// the schema stands, rather than the schema searched for each name.
std::optional<std::string> storedTableName(sqlite3* handle, std::string_view name) {
    const auto found = detail::schemaFactOfFamily(handle, "table:", "table:" + detail::lowerAscii(name),
                                                  [&] { return allTables(handle); });
    if (found.empty()) return std::nullopt;
    return found.front();
}

}  // namespace

std::vector<std::string> Connection::tableNames() const {
    detail::Statement statement(openSession().handle, std::string(kTablesAndViews) + " ORDER BY rowid");
    std::vector<std::string> names;
    while (statement.step())
        if (std::string name = statement.column(0).text(); !internalName(name)) names.push_back(std::move(name));
    return names;
}

std::optional<std::string> Connection::lackedTable() const {
    // The file's name as the connection text ends: no path is made of it.
    const std::string_view text = text_;
    const auto slash = text.find_last_of('/');
    const auto installed = installedTables(slash == std::string_view::npos ? text : text.substr(slash + 1));
    if (installed.empty()) return std::nullopt;
    sqlite3* handle = openSession().handle;
    // Worked out once while the schema stands (a schema another program changed is read
    // again first), from the stored names of every table and view, read once for the handle.
    const auto lacked = detail::schemaFact(handle, "lacked", false, [&] {
        const auto first = detail::firstNotInFamily(handle, "table:", installed, [&] { return allTables(handle); });
        return first ? std::vector<std::string>{*first} : std::vector<std::string>{};
    });
    if (lacked.empty()) return std::nullopt;
    return lacked.front();
}

std::vector<std::vector<std::string>> Connection::indexKeys(std::string_view table) const {
    sqlite3* handle = openSession().handle;
    // The pragmas themselves: their table-valued forms prepare them again at each reading.
    std::vector<std::string> names;
    {
        detail::Statement list(handle, "PRAGMA main.index_list(" + quoteName(table) + ")");
        // seq, name, unique, origin, partial
        while (list.step())
            if (list.column(4).toNumber() == 0) names.push_back(list.column(1).text());
    }
    std::vector<std::vector<std::string>> keys;
    for (const std::string& index : names) {
        detail::Statement info(handle, "PRAGMA main.index_info(" + quoteName(index) + ")");
        std::vector<std::string>& columns = keys.emplace_back();
        // seqno, cid, name (Null for an expression)
        while (info.step()) columns.push_back(info.column(2).toText());
    }
    return keys;
}

bool Connection::hasTable(std::string_view name) const {
    return storedTableName(openSession().handle, name).has_value();
}

std::vector<std::string> Connection::columnNames(std::string_view table) const {
    sqlite3* handle = openSession().handle;
    const auto stored = storedTableName(handle, table);
    if (!stored) fail("Cannot find the table or query '" + std::string(table) + "'.");
    return detail::schemaFact(handle, "columns:" + *stored, true, [&] {
        // The pragma itself, in cid order: its table-valued form prepares it again at each
        // reading and hands each row through a virtual table.
        detail::Statement statement(handle, "PRAGMA table_info(" + quoteName(*stored) + ")");
        std::vector<std::string> names;
        while (statement.step()) names.push_back(statement.column(1).text());
        return names;
    });
}

std::string Connection::checkedTable(std::string_view name) const {
    const auto stored = storedTableName(openSession().handle, name);
    if (!stored) fail("Cannot find the table or query '" + std::string(name) + "'.");
    return quoteName(*stored);
}

namespace {

// "SELECT <what> FROM <table><tail>" on a table's stored name, its rows in row-id order
// where the table has row ids, as a recordset on it reads them.
std::unique_ptr<detail::Statement> inRowidOrder(sqlite3* handle, const std::string& stored, const std::string& what,
                                                const char* tail) {
    const std::string from = "SELECT " + what + " FROM " + quoteName(stored);
    if (detail::hasRowid(handle, stored)) {
        try {
            return std::make_unique<detail::Statement>(handle,
                                                       from + " ORDER BY " + quoteName(stored) + "._rowid_" + tail);
        } catch (const vb::Failure& failure) {
            // Read as it stands.
            vb::noteCaught(failure);
        }
    }
    return std::make_unique<detail::Statement>(handle, from + tail);
}

}  // namespace

Connection::WholeTable Connection::readWhole(std::string_view table) const {
    sqlite3* handle = openSession().handle;
    const auto stored = storedTableName(handle, table);
    if (!stored) fail("Cannot find the table or query '" + std::string(table) + "'.");
    const auto ordered = inRowidOrder(handle, *stored, "*", "");
    detail::Statement& statement = *ordered;
    WholeTable whole;
    const int columns = statement.columnCount();
    whole.names.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) whole.names.emplace_back(sqlite3_column_name(statement.get(), i));
    while (statement.step()) {
        std::vector<vb::Variant>& row = whole.rows.emplace_back();
        row.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i) row.push_back(statement.column(i));
    }
    return whole;
}

vb::Variant Connection::firstValue(std::string_view table, std::string_view column) const {
    sqlite3* handle = openSession().handle;
    const auto stored = storedTableName(handle, table);
    if (!stored) fail("Cannot find the table or query '" + std::string(table) + "'.");
    // In brackets a name that names no column fails (a double-quoted one would be a text).
    const auto bracketed = bracketNames({column});
    const auto first = inRowidOrder(handle, *stored, bracketed ? *bracketed : quoteName(column), " LIMIT 1");
    return first->step() ? first->column(0) : vb::Variant(vb::NullValue{});
}

std::string Connection::checkedColumn(std::string_view table, std::string_view column) const {
    for (const std::string& name : columnNames(table)) {
        if (detail::sameName(name, column)) return quoteName(name);
    }
    fail("Cannot find the field '" + std::string(column) + "' in '" + std::string(table) + "'.");
}

std::optional<std::string> bracketNames(const std::vector<std::string_view>& names) {
    std::string out;
    for (const std::string_view name : names) {
        if (name.find(']') != std::string_view::npos) return std::nullopt;
        if (!out.empty()) out += ", ";
        out += '[';
        out += name;
        out += ']';
    }
    return out;
}

std::string quoteName(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (std::size_t from = 0;;) {  // each quote inside doubled
        const std::size_t quote = name.find('"', from);
        out.append(name.substr(from, quote == std::string_view::npos ? quote : quote + 1 - from));
        if (quote == std::string_view::npos) break;
        out += '"';
        from = quote + 1;
    }
    out += '"';
    return out;
}

bool isFileProblem(int code) {
    if (code == SQLITE_CONSTRAINT_COMMITHOOK) return true;
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

namespace {

// A system error of a write in the operator's words.
std::string writeRefusal(int systemError, const std::filesystem::path& path) {
    switch (systemError) {
        case EACCES:
            return "permission denied: the system does not let this user write it";
        case EPERM: {
            // Operations the owner's permissions do not decide: the file's own marks.
            const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            int flags = 0;
            const bool read = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
            if (fd >= 0) ::close(fd);
            if (read && (flags & FS_IMMUTABLE_FL)) return "it is marked immutable: the system lets no one write it";
            if (read && (flags & FS_APPEND_FL)) return "it is marked append-only: the system lets no one rewrite it";
            return "operation not permitted: the system does not let it be written";
        }
        case EROFS:
            return "it lies on a read-only file system";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        default:
            return std::strerror(systemError);
    }
}

}  // namespace

std::optional<std::string> whyNotWritable(const std::filesystem::path& file) {
    if (::access(file.c_str(), W_OK) != 0 && errno != ENOENT) return writeRefusal(errno, file);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "its folder " + folder.string() + " cannot be written, where SQLite keeps the journal of each change (" +
               writeRefusal(errno, folder) + ")";
    return std::nullopt;
}

std::string fileProblem(int code, const std::string& sqliteMessage, int systemError,
                        const std::filesystem::path& file) {
    if (code == SQLITE_CONSTRAINT_COMMITHOOK) return "its transaction was lost on the way";
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return lockedByAnotherProgram();
        case SQLITE_READONLY:
            if (code == SQLITE_READONLY_DBMOVED) return "it was moved, renamed or deleted since the program opened it";
            return "it is read-only";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "it is damaged";
        default:
            return systemError == 0 ? sqliteMessage : sqliteMessage + " (" + writeRefusal(systemError, file) + ")";
    }
}

std::string databaseDamage(const std::filesystem::path& path) {
    std::string damage;
    databaseFileKind(path, nullptr, &damage);
    return damage;
}

std::string lockedByAnotherProgram() {
    return "another program holds it locked (waited " + std::to_string(kBusyWaitMilliseconds / 1000) + " seconds)";
}

namespace {

using Handle = std::unique_ptr<sqlite3, void (*)(sqlite3*)>;

// A handle for the checks below; null for a file that is no database, or that cannot be
// opened for another reason (cannotOpen then says why). It may write: a transaction that
// a crash cut short is rolled back at the first read.
Handle checkHandle(const std::filesystem::path& path, std::string* cannotOpen = nullptr) {
    Handle none(nullptr, closeHandle);
    if (databaseFileKind(path, cannotOpen) != FileKind::Database) return none;
    sqlite3* handle = nullptr;
    if (detail::openSqlite(path.c_str(), &handle, SQLITE_OPEN_READWRITE) != SQLITE_OK) {
        if (cannotOpen) *cannotOpen = "'" + path.string() + "' cannot be opened: " + sqlite3_errmsg(handle);
        sqlite3_close_v2(handle);
        return none;
    }
    sqlite3_busy_timeout(handle, kBusyWaitMilliseconds);
    return {handle, closeHandle};
}

// Runs one statement on the handle; a failure says why, in the operator's words.
void runOrFail(sqlite3* handle, const char* sql, const std::filesystem::path& path) {
    platform::forgetStamps();
    if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return;
    fail("'" + path.string() + "': " + fileProblem(sqlite3_extended_errcode(handle), sqlite3_errmsg(handle)));
}

std::optional<std::int64_t> pragmaNumber(sqlite3* handle, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::int64_t> value;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// Fails: the file is damaged. Unread: it could not be read for another reason (a read
// error, no permission to roll back a cut transaction), which says nothing of its health.
enum class QuickCheck { Passes, Fails, Busy, Unread };

QuickCheck resultOf(int rc, bool whole) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QuickCheck::Busy;
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return whole ? QuickCheck::Passes : QuickCheck::Fails;
        default:
            return QuickCheck::Unread;
    }
}

// SQLite's quick check; a file that another program keeps locked past the wait is busy,
// which says nothing of its health.
QuickCheck quickCheck(sqlite3* handle) {
    sqlite3_stmt* stmt = nullptr;
    bool whole = false;
    int rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        whole = text && std::string_view(text) == "ok" && sqlite3_step(stmt) == SQLITE_DONE;
    }
    sqlite3_finalize(stmt);
    return resultOf(rc, whole);
}

// The schema read under a read lock, as the first statement of any reader does: a
// transaction a crash cut short is rolled back, another program's lock is waited for.
QuickCheck schemaCheck(sqlite3* handle) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_schema", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return resultOf(rc, rc == SQLITE_ROW);
}

double freePagesShare(sqlite3* handle) {
    const auto pages = pragmaNumber(handle, "PRAGMA page_count");
    const auto free = pragmaNumber(handle, "PRAGMA freelist_count");
    if (!pages || !free || *pages <= 0) return 0;
    return static_cast<double>(*free) / static_cast<double>(*pages);
}

}  // namespace

void compactInPlace(const std::filesystem::path& path) {
    const auto handle = checkHandle(path);
    if (!handle) fail("'" + path.string() + "' is not a database.");
    runOrFail(handle.get(), "VACUUM", path);
}

std::shared_ptr<sqlite3> handleForReading(const std::filesystem::path& path, int waitMilliseconds, std::string& why) {
    // The wait is the reader's while it reads; the handle goes back with the layer's.
    const auto lend = [waitMilliseconds](sqlite3* handle, auto giveBack) {
        sqlite3_busy_timeout(handle, waitMilliseconds);
        return std::shared_ptr<sqlite3>(handle, [giveBack](sqlite3* h) {
            sqlite3_busy_timeout(h, kBusyWaitMilliseconds);
            giveBack(h);
        });
    };
    const auto pooled = [path](sqlite3* h) { detail::poolOrClose(path, h); };
    if (sqlite3* handle = detail::takePooledHandleForReading(path)) return lend(handle, pooled);
    // Lent for the reading only: it stays with its connection.
    if (sqlite3* handle = idleOpenHandle(path.string())) return lend(handle, [](sqlite3*) {});
    sqlite3* handle = nullptr;
    if (detail::openSqlite(path.c_str(), &handle, SQLITE_OPEN_READONLY) != SQLITE_OK) {
        why = handle ? sqlite3_errmsg(handle) : "no database";
        sqlite3_close_v2(handle);
        return nullptr;
    }
    return lend(handle, pooled);
}

void copyDatabaseFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // A kept handle of the unchanged file (the start check leaves one) has read the
    // schema already; a new one reads it at its first statement.
    Handle handle(detail::takePooledHandle(from), closeHandle);
    if (!handle) handle = checkHandle(from);
    if (!handle) fail("'" + from.string() + "' is not a database.");
    // A read of the schema takes the read lock, kept until the transaction ends (or until
    // the copy closes its own descriptor of the file, which lets it go once it has read).
    runOrFail(handle.get(), "BEGIN", from);
    runOrFail(handle.get(), "SELECT count(*) FROM sqlite_schema", from);
    platform::copyFileDurably(from, to);
    // The read ends; the handle serves the next opening of the file, which it did not change.
    if (sqlite3_exec(handle.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        detail::poolOrClose(from, handle.release());
}

bool databaseIsWhole(const std::filesystem::path& path) {
    const auto handle = checkHandle(path);
    return handle && quickCheck(handle.get()) == QuickCheck::Passes;
}

double freeShare(const std::filesystem::path& path) {
    const auto handle = checkHandle(path);
    return handle ? freePagesShare(handle.get()) : 0;
}

DatabaseState databaseState(const std::filesystem::path& path, bool checkPages) {
    DatabaseState state;
    auto handle = checkHandle(path, &state.cannotOpen);
    if (!handle) return state;
    const QuickCheck check = checkPages ? quickCheck(handle.get()) : schemaCheck(handle.get());
    if (check == QuickCheck::Busy) {
        state.busy = true;
        return state;
    }
    if (check == QuickCheck::Unread) {
        state.cannotOpen = "'" + path.string() + "' cannot be read: " +
                           fileProblem(sqlite3_extended_errcode(handle.get()), sqlite3_errmsg(handle.get()));
        return state;
    }
    state.whole = check == QuickCheck::Passes;
    state.freeShare = freePagesShare(handle.get());
    // The schema it read serves the next opening of the unchanged file.
    if (state.whole) detail::poolOrClose(path, handle.release());
    return state;
}

}  // namespace facetrix::db
