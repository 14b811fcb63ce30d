// The grade data of the cut-row writers: the first row of the reports database's query
// "GradeData" (the stone as imported) or "RecutGradeData" (the recut model), and the
// ways a writer turns its values into the texts an engine reads.
#pragma once

#include "input/stone_params.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ini.h"
#include "vb/variant.h"

#include <string>
#include <vector>

namespace facetrix::gradedata {

// Opens the grade-data query on rs: the recut one while recutMode is set.
void open(db::Recordset& rs, const db::Connection& reports, bool recutMode);

// The value's text; a Null value fails (invalid use of Null).
std::string plain(const vb::Variant& value);
// "0" for Null, else the value's text.
std::string guarded(const vb::Variant& value);
// "" for Null, else the value's text.
std::string joined(const vb::Variant& value);
// The first row of the grade data as a stone: each column of a scan-export key in its entry
// of the parameter array (the culet in millimetres and the spread too), every other entry
// and a Null value "-", a value the stone lacks. A source without a row that has such a column
// fails.
ParamArray stone(const db::Recordset& gd);
// The values of the current row by column name (a Null value left out), in column order; a
// source without a row fails as its first column is read.
std::vector<platform::ProfileEntry> rowEntries(const db::Recordset& rs);
// A stone of the lines given, read as the grade data's row is: each line of a scan-export key
// in its entry (the name without regard to case, the last of equal names), every other "-".
ParamArray stoneOf(const std::vector<platform::ProfileEntry>& lines);
// The number the value's text begins with (0 for Null, empty or non-numeric), as the
// shortest number text.
std::string leadingNumber(const vb::Variant& value);

}  // namespace facetrix::gradedata
