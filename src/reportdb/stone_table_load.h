// The import of the working export "TEST.txt" (its key lines as every reader takes them,
// common/scan_export_entries.h) into the stone tables of a
// shape family, which the main window and the report window both run; where their
// imports differ is said by the load's settings.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "reportdb/stone_table_sets.h"

#include <functional>
#include <string>

namespace facetrix {

struct Program;

struct StoneTableLoad {
    ShapeFamily family;
    // The RID of the UserData row added when the table is empty.
    int userDataRid;
    // The family's result table gets one new empty row RID 101 (else it is only emptied).
    bool addsResultRow;
    // A MODEL_IS_SEMI_POLISHED line sets SemiPolishedFlag.
    bool readsSemiPolished;
    // The new rows are stored even when the export holds no key line.
    bool storesWithoutKeyLines;
};

// The family's stone tables and result table emptied, one new row RID 101 in each stone
// table holding the export's keys ("N/A" for an empty value), the shape written into
// UserData; userData and resultSet are left open on UserData and the result table.
// afterRows runs once the stone rows are stored, before userData and resultSet are.
// Every step runs with errors ignored, as one database transaction.
void loadStoneTables(Program& program, db::Connection& connection, db::Recordset& userData, db::Recordset& resultSet,
                     const std::string& shape, const StoneTableLoad& load, const std::function<void()>& afterRows);

}  // namespace facetrix
