// Whether an edit of a table's first row would change anything, told by reading only
// the columns it sets: a wide one-row record written again with the same values need
// not be read whole into a recordset.
#pragma once

#include "platform/db/connection.h"
#include "vb/variant.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace facetrix::db {

// True when the first row of the query (of one table, as a recordset opens it: its
// rows in row-id order) already holds what a recordset editing that row would store for
// these fields: each field the query has (letter case aside) holds its value as the
// column stores it, or refuses that value and keeps its own; a field set twice counts
// with its later value. A recordset setting them would then write nothing. False when
// there is no row, when the query does not read a table of the file itself (a view, a
// temporary table) and when it cannot be read.
bool firstRowHolds(const Connection& con, std::string_view query, const FieldValues& fields);

}  // namespace facetrix::db
