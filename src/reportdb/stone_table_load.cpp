// The stone tables' line import shared by both windows.

#include "reportdb/stone_table_load.h"

#include "input/input_state.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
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

// The first line less its first comma item; empty when the line holds no comma after
// its first item (a quoted first item keeps its commas).
std::string restAfterFirstItem(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at != std::string::npos && line[at] == '"') {
        const std::size_t close = line.find('"', at + 1);
        at = close == std::string::npos ? line.size() : close;
    } else {
        at = 0;
    }
    const std::size_t comma = line.find(',', at);
    return comma == std::string::npos ? std::string() : line.substr(comma + 1);
}

void reopen(db::Recordset& recordset, const db::Connection& connection, const std::string& sql) {
    closeWhenOpen(recordset);
    vb::step([&] { recordset.open(connection, sql); });
}

}  // namespace

void loadStoneTables(Program& program, db::Connection& connection, db::Recordset& userData, db::Recordset& resultSet,
                     const std::string& shape, const StoneTableLoad& load, const std::function<void()>& afterRows) {
    const StoneTableSet& set = tablesOf(load.family);
    auto lines = importLines(program.folder.find("TEST.txt"));
    if (load.dropsFirstItem && !lines.empty()) {
        const std::string rest = restAfterFirstItem(lines.front());
        if (!rest.empty()) lines.insert(lines.begin() + 1, rest);
    }

    ImportTransaction transaction(connection);
    for (const auto& table : set.dataTables) vb::step([&] { connection.execute("Delete from " + table); });
    vb::step([&] { connection.execute("Delete from " + set.resultTable); });
    StoneTableRows rows;
    rows.open(connection, set.dataTables);
    reopen(userData, connection, "Select * from UserData");
    reopen(resultSet, connection, "Select * from " + set.resultTable);
    rows.begin(101);
    if (load.addsResultRow)
        vb::step([&] {
            resultSet.addNew();
            resultSet.setField("RID", 101);
        });
    markUserDataShape(userData, load.userDataRid, shape);

    // Every line after the first, by its key.
    KeyValueSplit split;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool keyed = split.split(lines[i]);
        if (load.continuationLines ? !keyed : !split.hadEquals()) continue;
        if (load.readsSemiPolished && split.key() == "MODEL_IS_SEMI_POLISHED")
            vb::step([&] { program.input.SemiPolishedFlag = vb::CInt(split.value()); });
        rows.writeOrNA(split.key(), split.value());
    }
    if (load.storesWithoutKeyLines || lines.size() > 1) rows.save();
    rows.close();

    if (afterRows) afterRows();
    vb::step([&] { userData.update(); });
    vb::step([&] { resultSet.update(); });
}

}  // namespace facetrix
