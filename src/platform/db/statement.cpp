// The SQLite handle that a connection shares with its recordsets, and one prepared
// statement with its parameters bound from general values.
#include "platform/db/statement.h"

#include "platform/db/connection.h"
#include "platform/db/damage_notes.h"
#include "platform/db/deferred_read.h"
#include "platform/db/write_batch.h"
#include "platform/file_stamp.h"
#include "vb/failure.h"
#include "vb/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <sqlite3.h>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace facetrix::db::detail {

void fail(const std::string& message) { throw vb::Failure(vb::ErrorNumber::DatabaseError, message); }

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Most names met are written alike to the letter: compared whole first, far cheaper
    // than letter by letter with the case folded.
    if (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
    return sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

std::size_t NameHash::operator()(std::string_view name) const {
    // Eight bytes at a time, each with its 0x20 bit set: an ASCII capital and its small letter
    // then hash alike, as sameName finds them equal (other bytes that differ in that bit only
    // share a hash, not a name).
    constexpr std::uint64_t kSmall = 0x2020202020202020ull, kMix = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = 14695981039346656037ull ^ name.size();
    const char* p = name.data();
    std::size_t left = name.size();
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, 8);
        hash = (hash ^ (word | kSmall)) * kMix;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < left; ++i) word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        hash = (hash ^ (word | kSmall)) * kMix;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string problemOf(sqlite3* handle) {
    const char* file = sqlite3_db_filename(handle, "main");
    return fileProblem(sqlite3_extended_errcode(handle), sqlite3_errmsg(handle), sqlite3_system_errno(handle),
                       file ? file : "");
}

void failFrom(sqlite3* handle) {
    if (!handle) fail("The database is not open.");
    noteFailure(handle);
    noteDamage(handle);
    const char* file = sqlite3_db_filename(handle, "main");
    if (isFileProblem(sqlite3_extended_errcode(handle)) && file && *file)
        fail("'" + std::string(file) + "': " + problemOf(handle));
    fail(sqlite3_errmsg(handle));
}

namespace {

// Prepared statements not in use, by handle and text, with the schema version they were
// prepared under: a statement SQLite would prepare again only at its first step still
// describes the old columns until then, so after a change of the schema (by any
// connection) a handle's kept statements are dropped. One thread uses the database
// layer at a time per handle; the lock keeps the table itself whole.
struct Free {
    sqlite3_stmt* stmt;
    std::shared_ptr<const ResultShape> shape;
};

struct Kept {
    std::unordered_multimap<std::string, Free> free;
    sqlite3_stmt* schemaVersion = nullptr;  // "PRAGMA schema_version", prepared once
    sqlite3_stmt* schemaRead = nullptr;     // a read of the schema table, prepared once
    int version = 0;                        // the schema version of the statements in free
    int synced = -1;                        // the version last read through the pragma, which loads a changed schema
    // Names read from the schema (see schemaFact), good while the main schema stands and,
    // for those that temporary tables can hide, the temporary schema too.
    sqlite3_stmt* tempVersion = nullptr;  // "PRAGMA temp.schema_version", prepared once
    int tempSeen = -1;                    // the version it last read,
    unsigned tempData = 0;                // the temporary database's data version then,
    bool tempDataKnown = false;           // read outside a transaction
    struct Fact {
        int temporary;  // the temporary schema's version it was read under; 0 where that does not matter
        std::vector<std::string> names;
    };
    int factsVersion = -1;  // the main schema's version of every fact kept
    std::unordered_map<std::string, Fact> facts;
    std::vector<std::string> functions;  // the SQL functions defined on the handle (name/arguments)
    // A handle of a file that the program only reads keeps the file's read lock through a
    // pass over the files (holdReadsThroughPasses): the pass it holds it for (0: none), on
    // which thread, and whether it may hold at all. While it holds, no other program
    // writes the file, so the schema version read when the hold began stays good.
    bool holdsThroughPasses = false;
    unsigned long long heldPass = 0;
    std::thread::id heldBy;
};

struct StatementCache {
    std::mutex mutex;
    std::unordered_map<sqlite3*, Kept> kept;
};

StatementCache& cache() {
    static StatementCache c;
    return c;
}

constexpr std::size_t kKeptPerHandle = 1000;

int versionOf(sqlite3* handle, sqlite3_stmt*& statement, const char* sql) {
    if (!statement && sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK) return -1;
    const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_reset(statement);
    return version;
}

// The schema version in the main file's header, read without taking a lock; -1 where
// that is not what the handle's next statement sees: inside a transaction (its changes
// are not in the file yet), in WAL mode (the header lags the log) or for an empty file.
int committedSchemaVersion(sqlite3* handle) {
    if (!sqlite3_get_autocommit(handle)) return -1;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return -1;
    unsigned char header[44];
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) return -1;
    if (header[18] != 1 || header[19] != 1) return -1;
    const auto version = (std::uint32_t{header[40]} << 24) | (std::uint32_t{header[41]} << 16) |
                         (std::uint32_t{header[42]} << 8) | std::uint32_t{header[43]};
    return version > 0x7fffffffu ? -1 : static_cast<int>(version);
}

// The schema version as the handle sees it now, its schema loaded again when another
// connection changed it; -1 when it cannot be read. A statement prepared under a schema
// changed since is prepared again at its first step, but until then it still describes
// the old columns: reading the schema table first loads the changed schema, so what is
// prepared next is prepared on it. Both start a read of the file (a lock, the journal
// looked for, the header read); while the file's header still holds the version last
// read, the handle's schema is current and one read of the header tells as much.
int schemaVersion(sqlite3* handle, Kept& kept) {
    if (kept.heldPass != 0 && kept.heldPass == platform::openPass() && kept.synced >= 0) return kept.synced;
    const int committed = committedSchemaVersion(handle);
    if (committed >= 0 && committed == kept.synced) return committed;
    const int version = versionOf(handle, kept.schemaVersion, "PRAGMA schema_version");
    if (version != kept.synced) versionOf(handle, kept.schemaRead, "SELECT 1 FROM sqlite_schema LIMIT 1");
    kept.synced = version;
    return version;
}

// The handles that hold their file's read lock for this thread's open pass, and their files.
thread_local std::vector<std::pair<sqlite3*, std::string>> heldHere;
thread_local std::unordered_set<std::string> heldFiles;

void letGoOfHeldReadsHere();

// A handle that may hold its file's read lock takes it at its first statement of a pass,
// for the rest of the pass: SQLite's exclusive locking mode keeps the read lock of a
// handle that reads only, so no statement takes and drops it, looks for a journal or reads
// the change counter again. The schema version is read under the lock.
void holdForOpenPass(sqlite3* handle, Kept& kept) {
    if (!kept.holdsThroughPasses) return;
    const unsigned long long pass = platform::openPass();
    if (pass == 0 || kept.heldPass == pass) return;
    if (sqlite3_exec(handle, "PRAGMA main.locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    kept.heldPass = pass;
    kept.heldBy = std::this_thread::get_id();
    const char* file = sqlite3_db_filename(handle, "main");
    heldHere.emplace_back(handle, file ? file : "");
    heldFiles.insert(heldHere.back().second);
    const int version = versionOf(handle, kept.schemaVersion, "PRAGMA schema_version");
    if (version != kept.synced) versionOf(handle, kept.schemaRead, "SELECT 1 FROM sqlite_schema LIMIT 1");
    kept.synced = version;
}

// Back to SQLite's normal locking; the next read ends the hold (a read still running lets
// go when it is done).
void letGo(sqlite3* handle, Kept& kept) {
    kept.heldPass = 0;
    sqlite3_exec(handle, "PRAGMA main.locking_mode=NORMAL", nullptr, nullptr, nullptr);
    versionOf(handle, kept.schemaVersion, "PRAGMA schema_version");
}

void dropFree(Kept& kept) {
    for (auto& entry : kept.free) sqlite3_finalize(entry.second.stmt);
    kept.free.clear();
}

// The version of the temporary schema; -1 when it cannot be read. Only this handle changes
// its temporary schema, and every change it commits moves the temporary database's data
// version: outside a transaction, while that stands, the version last read still holds.
int temporaryVersion(sqlite3* handle, Kept& kept) {
    const auto dataVersion = [&](unsigned& version) {
        return sqlite3_get_autocommit(handle) &&
               sqlite3_file_control(handle, "temp", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK;
    };
    unsigned now = 0;
    if (kept.tempDataKnown && dataVersion(now) && now == kept.tempData) return kept.tempSeen;
    kept.tempSeen = versionOf(handle, kept.tempVersion, "PRAGMA temp.schema_version");
    kept.tempDataKnown = kept.tempSeen >= 0 && dataVersion(kept.tempData);
    return kept.tempSeen;
}

// A kept statement for the text, or none; version is the schema version it is good for
// (the one now), -1 when it cannot be read.
Free takeCached(sqlite3* handle, const std::string& sql, int& version) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    Kept& kept = c.kept[handle];
    holdForOpenPass(handle, kept);
    version = schemaVersion(handle, kept);
    if (version < 0 || version != kept.version) {
        dropFree(kept);
        kept.version = version;
        return {};
    }
    auto it = kept.free.find(sql);
    if (it == kept.free.end()) return {};
    Free taken = std::move(it->second);
    kept.free.erase(it);
    return taken;
}

// Keeps the statement for another use while its schema version is the one kept.
void giveBack(sqlite3* handle, std::string sql, sqlite3_stmt* stmt, int version,
              std::shared_ptr<const ResultShape> shape) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    Kept& kept = c.kept[handle];
    // A statement of the version now kept joins the others; should the schema have
    // changed meanwhile, the next take finds that and drops them all.
    if (version < 0 || version != kept.version || kept.free.size() >= kKeptPerHandle) {
        sqlite3_finalize(stmt);
        return;
    }
    kept.free.emplace(std::move(sql), Free{stmt, std::move(shape)});
}

// A statement that ends a transaction (or goes back to a savepoint): what a handle sees
// of its file may change, though SQLite counts it as one that does not write.
bool endsTransaction(std::string_view sql) {
    const auto start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return false;
    const auto end = sql.find_first_of(" \t\r\n;", start);
    const std::string word = lowerAscii(sql.substr(start, end == std::string_view::npos ? end : end - start));
    return word == "commit" || word == "end" || word == "rollback" || word == "release";
}

// A statement of a savepoint (SAVEPOINT, RELEASE, ROLLBACK TO): SQLite counts it as one
// that reads, yet what it keeps or undoes of the writes before it belongs to them.
bool savepointStatement(std::string_view sql) {
    const auto word = [&](std::size_t& at) {
        const auto start = sql.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) return std::string_view();
        const auto end = sql.find_first_of(" \t\r\n;", start);
        at = end == std::string_view::npos ? sql.size() : end;
        return sql.substr(start, at - start);
    };
    std::size_t at = 0;
    const std::string_view first = word(at);
    if (sameName(first, "savepoint") || sameName(first, "release")) return true;
    if (!sameName(first, "rollback")) return false;
    std::string_view next = word(at);
    if (sameName(next, "transaction")) next = word(at);
    return sameName(next, "to");
}

// Lets go of the holds of this thread on the file named (every file: null).
void letGoOfHeldReads(const char* file) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    std::erase_if(heldHere, [&](const auto& held) {
        if (file && held.second != file) return false;
        const auto h = c.kept.find(held.first);  // a handle closed since let go when it closed
        if (h != c.kept.end() && h->second.heldPass != 0) letGo(held.first, h->second);
        return true;
    });
    if (file)
        heldFiles.erase(file);
    else
        heldFiles.clear();
}

void letGoOfHeldReadsHere() { letGoOfHeldReads(nullptr); }

}  // namespace

void holdReadsThroughPasses(sqlite3* handle) {
    if (!handle || sqlite3_db_readonly(handle, "main") != 1) return;
    static const bool hooked = (platform::whenPassLetsGo(letGoOfHeldReadsHere), true);
    static_cast<void>(hooked);
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    c.kept[handle].holdsThroughPasses = true;
}

bool heldForOpenPass(sqlite3* handle) {
    const unsigned long long pass = platform::openPass();
    if (pass == 0) return false;
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    const auto h = c.kept.find(handle);
    return h != c.kept.end() && h->second.heldPass == pass;
}

bool heldByAnotherThread(sqlite3* handle) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    const auto h = c.kept.find(handle);
    return h != c.kept.end() && h->second.heldPass != 0 && h->second.heldBy != std::this_thread::get_id();
}

void releaseStatements(sqlite3* handle) {
    if (!handle) return;
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    auto h = c.kept.find(handle);
    if (h == c.kept.end()) return;
    dropFree(h->second);
    sqlite3_finalize(h->second.schemaVersion);
    sqlite3_finalize(h->second.schemaRead);
    sqlite3_finalize(h->second.tempVersion);
    c.kept.erase(h);
}

void defineFunctionOnce(sqlite3* handle, const char* name, int arguments, SqlFunction function) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    auto& defined = c.kept[handle].functions;
    const std::string key = std::string(name) + "/" + std::to_string(arguments);
    if (std::find(defined.begin(), defined.end(), key) != defined.end()) return;
    if (sqlite3_create_function(handle, name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function, nullptr,
                                nullptr) == SQLITE_OK)
        defined.push_back(key);
}

int temporarySchemaVersion(sqlite3* handle) {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    return temporaryVersion(handle, c.kept[handle]);
}

std::vector<std::string> schemaFact(sqlite3* handle, const std::string& key, bool temporaryMatters,
                                    const std::function<std::vector<std::string>()>& read) {
    auto& c = cache();
    int version = -1, temporary = 0;
    {
        std::lock_guard lock(c.mutex);
        Kept& kept = c.kept[handle];
        version = schemaVersion(handle, kept);
        if (temporaryMatters) temporary = temporaryVersion(handle, kept);
        if (version != kept.factsVersion) {
            kept.facts.clear();
            kept.factsVersion = version;
        } else if (auto it = kept.facts.find(key); it != kept.facts.end() && it->second.temporary == temporary) {
            return it->second.names;
        }
    }
    std::vector<std::string> fact = read();
    if (version < 0 || temporary < 0) return fact;
    std::lock_guard lock(c.mutex);
    Kept& kept = c.kept[handle];
    if (kept.factsVersion == version) kept.facts[key] = {temporary, fact};
    return fact;
}

std::vector<std::string> schemaFactOfFamily(
    sqlite3* handle, const std::string& family, const std::string& key,
    const std::function<std::vector<std::pair<std::string, std::vector<std::string>>>()>& readAll) {
    auto& c = cache();
    const std::string marker = family + '\0';  // kept once the family was read
    int version = -1;
    {
        std::lock_guard lock(c.mutex);
        Kept& kept = c.kept[handle];
        version = schemaVersion(handle, kept);
        if (version != kept.factsVersion) {
            kept.facts.clear();
            kept.factsVersion = version;
        } else if (auto it = kept.facts.find(key); it != kept.facts.end()) {
            return it->second.names;
        } else if (kept.facts.count(marker)) {
            return {};
        }
    }
    auto all = readAll();
    std::vector<std::string> asked;
    for (const auto& [k, names] : all)
        if (k == key) asked = names;
    if (version < 0) return asked;
    std::lock_guard lock(c.mutex);
    Kept& kept = c.kept[handle];
    if (kept.factsVersion != version) return asked;
    for (auto& [k, names] : all) kept.facts[k] = {0, std::move(names)};
    kept.facts[marker] = {0, {}};
    return asked;
}

std::optional<std::string> firstNotInFamily(
    sqlite3* handle, const std::string& family, std::span<const std::string_view> names,
    const std::function<std::vector<std::pair<std::string, std::vector<std::string>>>()>& readAll) {
    if (names.empty()) return std::nullopt;
    // The first name read as any other: the family is then kept, under the schema now.
    if (schemaFactOfFamily(handle, family, family + lowerAscii(names.front()), readAll).empty())
        return std::string(names.front());
    auto& c = cache();
    {
        std::lock_guard lock(c.mutex);
        const Kept& kept = c.kept[handle];
        if (kept.facts.count(family + '\0')) {
            std::string key = family;
            for (const std::string_view name : names.subspan(1)) {
                key.resize(family.size() + name.size());
                char* at = key.data() + family.size();
                for (const char ch : name) *at++ = static_cast<char>(vb::lowerAsciiByte(ch));
                if (!kept.facts.count(key)) return std::string(name);
            }
            return std::nullopt;
        }
    }
    // A schema whose version could not be read keeps nothing: each name is read on its own.
    for (const std::string_view name : names.subspan(1))
        if (schemaFactOfFamily(handle, family, family + lowerAscii(name), readAll).empty()) return std::string(name);
    return std::nullopt;
}

std::vector<std::string> columnFills(sqlite3* handle, const std::string& table) {
    return schemaFact(handle, "fills:" + table, false, [&] {
        std::vector<std::string> fills;
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = "PRAGMA main.table_xinfo(" + quoteName(table) + ")";
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return fills;
        }
        int rc = SQLITE_ROW;
        bool positional = true;
        while (positional && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            // cid, name, type, notnull, dflt_value, pk, hidden
            const auto* fallback = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
            const bool key = sqlite3_column_int(stmt, 5) != 0;
            positional = sqlite3_column_int(stmt, 6) == 0;
            if (fallback)
                fills.push_back(std::string("R(") + fallback + ")");
            else
                fills.push_back(key ? "RNULL" : "KNULL");
        }
        sqlite3_finalize(stmt);
        if (!positional || rc != SQLITE_DONE) fills.clear();
        return fills;
    });
}

bool hasRowid(sqlite3* handle, const std::string& table) {
    return !schemaFact(handle, "rowid:" + table, false, [&] {
                return sqlite3_table_column_metadata(handle, "main", table.c_str(), "_rowid_", nullptr, nullptr,
                                                     nullptr, nullptr, nullptr) == SQLITE_OK
                           ? std::vector<std::string>{"1"}
                           : std::vector<std::string>{};
            }).empty();
}

namespace {

void keepBound(std::vector<BoundValue>& bound, int position, BoundValue value) {
    if (position < 1) return;
    if (bound.size() < static_cast<std::size_t>(position)) bound.resize(static_cast<std::size_t>(position));
    bound[static_cast<std::size_t>(position) - 1] = std::move(value);
}

}  // namespace

Statement::Statement(sqlite3* handle, std::string_view sql) : handle_(handle), sql_(sql) {
    Free taken = takeCached(handle, sql_, version_);
    if ((stmt_ = taken.stmt)) {
        shape_ = std::move(taken.shape);
        keeping_ = keepsWrites(handle_) && (!sqlite3_stmt_readonly(stmt_) || savepointStatement(sql_));
        return;
    }
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail) != SQLITE_OK) {
        failFrom(handle);
    }
    if (!stmt_) fail("The statement is empty.");
    for (const char* end = sql.data() + sql.size(); tail && tail < end; ++tail) {
        if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            fail("Characters found after the end of the statement.");
        }
    }
    keeping_ = keepsWrites(handle_) && (!sqlite3_stmt_readonly(stmt_) || savepointStatement(sql_));
}

Statement::~Statement() {
    if (stmt_) giveBack(handle_, std::move(sql_), stmt_, version_, std::move(shape_));
}

void Statement::bind(const std::vector<vb::Variant>& params) {
    if (sqlite3_bind_parameter_count(stmt_) != static_cast<int>(params.size())) {
        fail("The statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt_)) + " parameters; " +
             std::to_string(params.size()) + " were given.");
    }
    for (std::size_t i = 0; i < params.size(); ++i) bindAt(static_cast<int>(i) + 1, params[i]);
}

void Statement::bindAt(int position, const vb::Variant& value) {
    if (keeping_) keepBound(bound_, position, {value, false});
    int rc = SQLITE_OK;
    if (value.isNumber()) {
        // Whole numbers go in as integers, so that a text column stores "2", not "2.0".
        const double d = value.number();
        if (std::trunc(d) == d && std::fabs(d) < 9.0e15) {
            rc = sqlite3_bind_int64(stmt_, position, static_cast<sqlite3_int64>(d));
        } else {
            rc = sqlite3_bind_double(stmt_, position, d);
        }
    } else if (value.isText()) {
        const std::string& s = value.text();
        rc = sqlite3_bind_text(stmt_, position, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(stmt_, position);
    }
    if (rc != SQLITE_OK) failFrom(handle_);
}

void Statement::bindBytesAt(int position, const std::string& bytes) {
    if (keeping_) keepBound(bound_, position, {bytes, true});
    if (sqlite3_bind_blob(stmt_, position, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        failFrom(handle_);
    }
}

bool Statement::step() {
    // This program's own write to a file it holds for reading: its read locks give way.
    if (!heldFiles.empty() && !sqlite3_stmt_readonly(stmt_) && sqlite3_db_readonly(handle_, "main") != 1)
        if (const char* file = sqlite3_db_filename(handle_, "main"); file && heldFiles.count(file))
            letGoOfHeldReads(file);
    // A read put off that waits on this file keeps its copy before the file changes.
    if (readsWaiting() && !sqlite3_stmt_busy(stmt_) && (!sqlite3_stmt_readonly(stmt_) || endsTransaction(sql_)))
        beforeChange(handle_);
    const int rc = sqlite3_step(stmt_);
    // A write of this program: the pass looks at the file anew (a commit writes it). A
    // handle that reads only writes its temporary objects alone.
    if (!sqlite3_stmt_readonly(stmt_) && sqlite3_db_readonly(handle_, "main") != 1)
        if (const char* file = sqlite3_db_filename(handle_, "main"); file && *file) platform::forgetStamp(file);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failFrom(handle_);
    // The change is made at the first step: the batch keeps the statement as it ran.
    if (keeping_ && !kept_) {
        kept_ = true;
        keepWrite(handle_, KeptWrite{sql_, bound_});
    }
    return rc == SQLITE_ROW;
}

std::string runKeptWrites(sqlite3* handle, const std::vector<KeptWrite>& writes) {
    for (const KeptWrite& write : writes) {
        try {
            Statement statement(handle, write.sql);
            for (std::size_t i = 0; i < write.bound.size(); ++i) {
                const BoundValue& v = write.bound[i];
                if (v.bytes)
                    statement.bindBytesAt(static_cast<int>(i) + 1, v.value.text());
                else
                    statement.bindAt(static_cast<int>(i) + 1, v.value);
            }
            while (statement.step()) {}
        } catch (const vb::Failure&) {
            if (isFileProblem(sqlite3_extended_errcode(handle))) return problemOf(handle);
        }
    }
    return "";
}

vb::Variant Statement::column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_NULL:
            return vb::NullValue{};
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(stmt_, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, index);
        default: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
            return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
        }
    }
}

std::int64_t Statement::columnInteger(int index) const { return sqlite3_column_int64(stmt_, index); }

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

}  // namespace facetrix::db::detail
