// The stone tables' import shared by both windows.

#include "reportdb/stone_table_load.h"

#include "input/input_state.h"
#include "input/stone_entries.h"
#include "platform/fs.h"
#include "platform/text_case.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/reports_connection.h"
#include "vb/number.h"
#include "vb/step.h"

#include <vector>

namespace facetrix {
namespace {

const StoneTableSet& tablesOf(ShapeFamily family) {
    switch (family) {
        case ShapeFamily::Round:
            return roundTables();
        case ShapeFamily::Fancy:
            return fancyTables();
        case ShapeFamily::StepCut:
            break;
    }
    return stepCutTables();
}

void reopen(db::Recordset& recordset, const db::Connection& connection, const std::string& sql) {
    closeWhenOpen(recordset);
    vb::step([&] { recordset.open(connection, sql); });
}

}  // namespace

void loadStoneTables(Program& program, db::Connection& connection, db::Recordset& userData, db::Recordset& resultSet,
                     const std::string& shape, const StoneTableLoad& load, const std::function<void()>& afterRows) {
    const StoneTableSet& set = tablesOf(load.family);
    // The export's key lines as every other reader takes them; a stone opened from a stone
    // file gives its own values, and no other stone's export stands for it.
    const auto entries = stoneEntries(program);

    ImportTransaction transaction(connection);
    for (const auto& table : set.dataTables) vb::step([&] { connection.execute("Delete from " + table); });
    vb::step([&] { connection.execute("Delete from " + set.resultTable); });
    StoneTableRows rows;
    rows.open(connection, set.dataTables);
    reopen(userData, connection, "Select * from UserData");
    // In the spelling the result table's other readers use, so one prepared statement serves.
    closeWhenOpen(resultSet);
    vb::step([&] { resultSet.open(connection, wholeTableQuery(connection, set.resultTable)); });
    rows.begin(101);
    if (load.addsResultRow)
        vb::step([&] {
            resultSet.addNew();
            resultSet.setField("RID", 101);
        });
    markUserDataShape(userData, load.userDataRid, shape);

    for (const auto& entry : entries) {
        if (load.readsSemiPolished && platform::equalsIgnoreCase(entry.key, "MODEL_IS_SEMI_POLISHED"))
            vb::step([&] { program.input.SemiPolishedFlag = vb::CInt(entry.value); });
        rows.writeOrNA(entry.key, entry.value);
    }
    if (load.storesWithoutKeyLines || !entries.empty()) rows.save();
    rows.close();

    if (afterRows) afterRows();
    vb::step([&] { userData.update(); });
    vb::step([&] { resultSet.update(); });
}

}  // namespace facetrix
