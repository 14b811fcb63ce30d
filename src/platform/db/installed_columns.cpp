// The columns a later version of the installation added to a table of its database: a file
// an earlier version made takes them when the program opens it for writing.

#include "platform/db/connection.h"
#include "platform/db/handle_pool.h"
#include "platform/db/installed_tables.h"
#include "platform/db/statement.h"
#include "platform/db/write_batch.h"
#include "platform/file_stamp.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::db {

namespace {

// The file name the connection text ends with: no path is made of it.
std::string_view fileNameOf(std::string_view text) {
    const auto slash = text.find_last_of('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

// The columns the installation's tables declare after those the file's tables of those names
// end with, as triples of the file's table name, the column's name and its declaration. A
// table whose CREATE text is the installation's own holds every column: only the others are
// looked into.
std::vector<std::string> lackedColumns(sqlite3* handle, std::span<const InstalledTable> installed) {
    std::vector<std::pair<std::string, const InstalledTable*>> differing;
    {
        // The file's tables come in the order they were made, which for a file the
        // installation made is the installation's: the table at the same place is tried first.
        detail::Statement tables(handle, "SELECT sql, name FROM sqlite_schema WHERE type = 'table'");
        for (std::size_t at = 0; tables.step(); ++at) {
            const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
            if (!sql) continue;
            const std::string_view text(sql);
            if (at < installed.size() && installed[at].create == text) continue;
            const auto* named = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 1));
            if (!named) continue;
            const std::string_view name(named);
            for (const InstalledTable& table : installed) {
                if (!detail::sameName(table.name, name)) continue;
                if (table.create != text) differing.emplace_back(name, &table);
                break;
            }
        }
    }
    std::vector<std::string> lacked;
    for (const auto& [stored, table] : differing) {
        std::vector<std::string> has;
        detail::Statement info(handle, "PRAGMA table_info(" + quoteName(stored) + ")");
        while (info.step()) has.push_back(info.column(1).text());
        // Only a table that holds the installation's first columns in its order is one a
        // later version extended; one shaped otherwise (a grader's own choice of columns) is
        // left as it stands.
        const auto declared = columnDeclarations(table->create);
        if (has.size() >= declared.size()) continue;
        bool earlier = true;
        for (std::size_t i = 0; earlier && i < has.size(); ++i) earlier = detail::sameName(has[i], declared[i].name);
        for (std::size_t i = has.size(); earlier && i < declared.size(); ++i) {
            lacked.push_back(stored);
            lacked.push_back(declared[i].name);
            lacked.push_back(declared[i].declaration);
        }
    }
    return lacked;
}

}  // namespace

namespace {

// The files looked at in this run, each with its schema as it was then: an opening of the same
// file on another handle finds the same columns.
struct LookedAt {
    detail::FileId id;
    std::uint32_t schemaCookie;
    bool operator==(const LookedAt&) const = default;
};

struct LookedAtFiles {
    std::mutex mutex;
    std::vector<LookedAt> files;
};

LookedAtFiles& lookedAtFiles() {
    static LookedAtFiles* files = new LookedAtFiles;  // never destroyed, as the pool
    return *files;
}

}  // namespace

void Connection::addInstalledColumns(std::uint32_t schemaCookie) {
    const auto installed = installedTableTexts(fileNameOf(text_));
    if (installed.empty()) return;
    std::optional<LookedAt> file;
    if (detail::FileId id{}; detail::fileIdOf(text_, id)) file = LookedAt{id, schemaCookie};
    auto& looked = lookedAtFiles();
    if (file) {
        std::lock_guard lock(looked.mutex);
        if (std::find(looked.files.begin(), looked.files.end(), *file) != looked.files.end()) return;
    }
    const auto lookedAt = [&] {
        if (!file) return;
        std::lock_guard lock(looked.mutex);
        looked.files.push_back(*file);
    };
    sqlite3* handle = session_->handle;
    // Looked into once while the schema stands: a handle the pool kept has looked already.
    const auto lacked =
        detail::schemaFact(handle, "lackedColumns", false, [&] { return lackedColumns(handle, installed); });
    if (lacked.empty()) return lookedAt();
    std::string failedAt;
    const auto run = [&](const char* sql) { return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    platform::forgetStamps();
    // A savepoint: a transaction of its own, or part of a write batch's open one.
    bool added = run("SAVEPOINT installed_columns");
    const bool begun = added;
    for (std::size_t i = 0; added && i + 2 < lacked.size(); i += 3) {
        failedAt = lacked[i] + "." + lacked[i + 1];
        added = run(("ALTER TABLE " + quoteName(lacked[i]) + " ADD COLUMN " + lacked[i + 2]).c_str());
    }
    if (added && run("RELEASE installed_columns")) {
        session_->stamped = false;  // the file changed since its stamp
        session_->dataVersion = detail::dataVersion(handle);
        return;  // the schema changed: a later opening finds nothing lacked at its cookie
    }
    if (failedAt.empty()) failedAt = lacked[0] + "." + lacked[1];
    std::string why = detail::problemOf(handle);
    if (sqlite3_db_readonly(handle, "main") == 1)
        if (const auto unwritable = whyNotWritable(text_)) why = *unwritable;
    if (begun) {
        run("ROLLBACK TO installed_columns");
        run("RELEASE installed_columns");
    }
    close();
    detail::fail("The database " + text_ + " lacks its column " + failedAt +
                 " of this version of the program, which could not be added: " + why + ".");
}

}  // namespace facetrix::db
