// The shape context of the main window's rule-table grading (the shape, its result
// table and its data tables) and the values of the rule parameters by name.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/table_columns.h"

#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

// Sets the shape context from the loaded stone's cutting type: GradeShape, and
// ResultTable from "Shapes.txt" ("" when no item names the shape or the map cannot
// be read). A new result table rebuilds ShapeTables; without one they stay.
void cmbLabs1_Click(Program& program);
// Tells, once a run, that the map's fault (shapeMapFaultText) leaves the stone's laboratory
// pairs ungraded.
void tellShapeMapFault(Program& program, const std::string& faultText);

// The value of a rule parameter of the measured stone as text: one of the computed
// names, else the column of that name in the first of the shape's data tables that
// has it; "" when none has it. With columns, the tables' columns are those it holds.
std::string GetForCutSymDef(Program& program, const std::string& CutSymFieldName, db::TableColumns* columns = nullptr);
// The value of a rule parameter of the recut model: the column of that name of
// RecutRound1; "" when it has none.
inline constexpr const char* kRecutValueTable = "RecutRound1";
std::string RecutGetForCutSymDef(Program& program, const std::string& CutSymFieldName,
                                 db::TableColumns* columns = nullptr);

// The computed parameter names, compared exactly: "LGM" (crown plus pavilion angle),
// "LGM_DEV" (from the symmetry details), and with withCalc also "Calc_Crn",
// "Calc_Pav", "Calc_Tbl" and "Calc_Grd" of the report import. None for other names.
std::optional<std::string> computedParameter(const Program& program, const std::string& name, bool withCalc);
// Whether the name is one of the computed parameter names (with withCalc's): no key of
// the scan export.
bool isComputedParameter(const std::string& name);

// The first row's value, as text, of the column name in the first of the tables that
// has it ("" for no row or Null); "" when none has it. A query that cannot be opened
// counts as a table without the column. Without columns, each table's columns are
// read at the call.
std::string valueFromTables(const db::Connection& reportConnection, const std::vector<std::string>& tables,
                            const std::string& name, db::TableColumns* columns = nullptr);

}  // namespace facetrix
