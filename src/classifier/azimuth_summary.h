// The optical-symmetry values the scan export does not carry: the largest azimuth
// deviation of each facet family and the difference of the two girdle widths,
// stored in "Round5" for the rule tables; and the main window's small statistics
// over a list of numbers.
#pragma once

#include <vector>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace facetrix {

struct Program;

// Reads "Round3" and "Round2" and writes the six deviation columns of "Round5";
// every failing statement is skipped. Leaves the working recordset on "Round2".
void OpticalSym(Program& program);
void OpticalSym(db::Connection& ReportConnection, db::Recordset& Rec);

// Zero entries are passed over by all three. MAX looks at arr(0) to arr(idx - 1)
// and starts from arr(0); MIN at arr(start) to arr(idx - 1), starting from
// arr(start); AVG is the mean of the non-zero entries of arr(start) to arr(idx - 1),
// 0 when there is none. An index outside the list fails (subscript out of range).
double MAX(const std::vector<double>& arr, int idx);
double MIN(const std::vector<double>& arr, int idx, int start);
double AVG(const std::vector<double>& arr, int idx, int start);

}  // namespace facetrix
