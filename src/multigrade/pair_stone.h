// The stone a fixed laboratory's pair row grades, handed to the laboratory's reading as its
// tile reads a stone (src/engines/lab_readings.h, src/engines/gia/gia_family_reading.h), so
// that one stone gets one grade from a laboratory on every road and no row grades a stone
// nobody loaded:
// - in recut mode the recut plan beside the stone, read as a stone of its own (recutPlanStone);
//   without a plan, on the main window, the stone shown (its GIA and IIDGR rows grade the values
//   on its screen);
// - while the main window holds no stone, the grade data ("GradeData") read as a stone;
// - else, on either window, the main window's stone the actual record holds
//   (recordedStoneGraded: beside a recut proposal, the stone as recorded).
#pragma once

#include "input/graded_stone.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <optional>

namespace facetrix {

struct CutRowTarget;
struct Program;

// As laboratory lab reads it.
GradedStone pairRowStone(const CutRowTarget& target, const db::Recordset& gradeData, int lab);
// Whether the target grades the grade data as they stand: the report window's own import of a
// stone the main window never loaded.
bool gradesImportedColumns(const CutRowTarget& target);
// The recut plan as a stone of its own: its values from the recut grade data (its main
// proportions rounded as a load rounds them), and from the lines its import put in
// "RecutRound1" GIA's reading of them (its GIA-rounded set), its scan's extremes and symmetry,
// the kind and finish of its export; none while the recut grade data hold no row.
std::optional<GradedStone> recutPlanStone(Program& program, const db::Connection& reports,
                                          const db::Recordset& recutGradeData);

}  // namespace facetrix
