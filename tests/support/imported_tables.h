// The tables an import looks for first, added to a small test database that leaves them
// out, each with its row id alone, so that a test's import runs on the tables it names.
#pragma once

#include "platform/db/connection.h"
#include "reportdb/stone_table_sets.h"

namespace facetrix::testing {

inline void addImportedTables(db::Connection& reports) {
    for (const std::string& table : importedTables())
        if (!reports.hasTable(table)) reports.execute("CREATE TABLE " + table + " (RID INTEGER)");
}

}  // namespace facetrix::testing
