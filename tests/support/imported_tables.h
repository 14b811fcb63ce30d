// The tables an import fills, added to a small test database that leaves them out, each
// with its row id alone, so that a test's import runs on the tables it names.
#pragma once

#include "platform/db/connection.h"
#include "reportdb/stone_table_sets.h"

#include <string>

namespace facetrix::testing {

// The tables an import fills: the three families' stone and result tables, UserData,
// Fancy_QR, RecutRound1 and roughdata1 to roughdata5.
inline void addImportedTables(db::Connection& reports) {
    const auto add = [&reports](const std::string& table) {
        if (!reports.hasTable(table)) reports.execute("CREATE TABLE " + table + " (RID INTEGER)");
    };
    for (const char* table :
         {"UserData", "Fancy_QR", "RecutRound1", "roughdata1", "roughdata2", "roughdata3", "roughdata4", "roughdata5"})
        add(table);
    for (const StoneTableSet* set : {&roundTables(), &fancyTables(), &stepCutTables()}) {
        for (const std::string& table : set->dataTables) add(table);
        add(set->resultTable);
    }
}

}  // namespace facetrix::testing
