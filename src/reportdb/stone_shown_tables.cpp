// The tables a newly loaded stone empties.

#include "reportdb/stone_shown_tables.h"

#include "platform/db/connection.h"
#include "reportdb/stone_table_sets.h"
#include "vb/step.h"

#include <string>
#include <vector>

namespace facetrix {

namespace {

void addNumbered(std::vector<std::string>& tables, const std::string& name, int first, int last) {
    for (int n = first; n <= last; ++n) tables.push_back(name + std::to_string(n));
}

std::vector<std::string> stoneShownTables() {
    // The records and the laboratories' tables, the recut candidates, the GIA symmetry details,
    // the border marks, the fancy proportions, the recut and rough plans, the pictures.
    std::vector<std::string> tables = {"YK08_ACTUAL",  "YK08_RECUT", "YK08_FACETWARE", "YK08_ACTUAL_EDITS",
                                       "extra_Fields", "YK08_AGS",   "YK08_AGSGOLD",   "YK08_GIA",
                                       "YK08_IIDGR",   "YK08_HA",    "YK08_HRD09",     "YK08_IGI",
                                       "YK08_USERLAB"};
    addNumbered(tables, "YK08_AutoGrade_", 0, 3);
    for (const char* table :
         {"GIA_Facetware_SYM", "BorderLine", "BorderLine_Sym", "Fancy_QR", "RecutRound1", "RecutRoundCutSym", "Images"})
        tables.push_back(table);
    addNumbered(tables, "roughdata", 1, 5);
    // Each family's stone tables and result table, and the copies the multi-grading makes
    // of a round or fancy result table's first rows (its name, "_" and the row's number).
    for (const StoneTableSet* set : {&roundTables(), &fancyTables(), &stepCutTables()}) {
        tables.insert(tables.end(), set->dataTables.begin(), set->dataTables.end());
        tables.push_back(set->resultTable);
        if (set != &stepCutTables()) addNumbered(tables, set->resultTable + "_", 1, 6);
    }
    return tables;
}

}  // namespace

void emptyStoneShownTables(db::Connection& reports) {
    for (const std::string& table : stoneShownTables()) vb::step([&] { reports.execute("Delete from " + table); });
    vb::step([&] { reports.execute("Update UserData set SHAPE = NULL, CUT_LAB = NULL, SYM_LAB = NULL"); });
}

}  // namespace facetrix
