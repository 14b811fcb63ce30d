// The tables a newly loaded stone empties.

#include "reportdb/stone_shown_tables.h"

#include "platform/db/connection.h"
#include "reportdb/stone_table_sets.h"
#include "vb/step.h"

#include <string>
#include <vector>

namespace facetrix {

namespace {

std::vector<std::string> stoneShownTables() {
    std::vector<std::string> tables = {"YK08_ACTUAL",
                                       "YK08_RECUT",
                                       "YK08_FACETWARE",
                                       "YK08_ACTUAL_EDITS",
                                       "extra_Fields",
                                       "YK08_AGS",
                                       "YK08_AGSGOLD",
                                       "YK08_GIA",
                                       "YK08_IIDGR",
                                       "YK08_HA",
                                       "YK08_HRD09",
                                       "YK08_IGI",
                                       "YK08_USERLAB",
                                       "YK08_AutoGrade_0",
                                       "YK08_AutoGrade_1",
                                       "YK08_AutoGrade_2",
                                       "YK08_AutoGrade_3",
                                       "GIA_Facetware_SYM",
                                       "BorderLine",
                                       "BorderLine_Sym",
                                       "Fancy_QR",
                                       "RecutRound1",
                                       "RecutRoundCutSym",
                                       "roughdata1",
                                       "roughdata2",
                                       "roughdata3",
                                       "roughdata4",
                                       "roughdata5",
                                       "Images"};
    // Each family's stone tables and result table, and the copies the multi-grading makes
    // of a result table's first rows (its name, "_" and the row's number, 1 to 6).
    for (const StoneTableSet* set : {&roundTables(), &fancyTables(), &stepCutTables()}) {
        tables.insert(tables.end(), set->dataTables.begin(), set->dataTables.end());
        tables.push_back(set->resultTable);
        for (int copy = 1; copy <= 6; ++copy) tables.push_back(set->resultTable + "_" + std::to_string(copy));
    }
    return tables;
}

}  // namespace

void emptyStoneShownTables(db::Connection& reports) {
    for (const std::string& table : stoneShownTables())
        vb::step([&] {
            if (reports.hasTable(table)) reports.execute("Delete from " + reports.checkedTable(table));
        });
    vb::step([&] { reports.execute("Update UserData set SHAPE = NULL, CUT_LAB = NULL, SYM_LAB = NULL"); });
}

}  // namespace facetrix
