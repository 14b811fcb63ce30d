// The shipped databases' tables, as the build lists them from the built files.
#include "platform/db/installed_tables.h"

#include "vb/text.h"

#include <initializer_list>
#include <vector>

namespace facetrix::db {

namespace {

struct InstalledDatabase {
    std::string_view file;
    std::vector<std::string_view> tables;
};

const std::vector<InstalledDatabase>& installedDatabases() {
    static const std::vector<InstalledDatabase> all = {
#include "installed_tables.inc"
    };
    return all;
}

}  // namespace

bool installationDatabaseId(std::uint32_t applicationId) { return applicationId == FACETRIX_DATABASE_ID; }

std::span<const std::string_view> installedTables(std::string_view fileName) {
    for (const InstalledDatabase& database : installedDatabases())
        if (vb::equalsNoCase(database.file, fileName)) return database.tables;
    return {};
}

}  // namespace facetrix::db
