// The tables of the reports database that hold the stone shown, which its reports read.
#pragma once

namespace facetrix {

namespace db {
class Connection;
}

// A newly loaded stone empties them all: its records and grade tables, the recut
// candidates, the border marks, the GIA symmetry details, every shape family's stone
// tables (the optical symmetry with them) and result table with its copies, the recut and
// rough plans imported and the report pictures; and of "UserData" the stone's shape and
// laboratory pair, while what the grader typed in User Information stays. The new stone's
// roads write each again or leave it empty: none keeps the previous stone. Errors ignored
// per statement.
void emptyStoneShownTables(db::Connection& reports);

}  // namespace facetrix
