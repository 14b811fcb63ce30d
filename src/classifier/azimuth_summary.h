// The optical-symmetry values the scan export does not carry: the largest azimuth
// deviation of each facet family and the difference of the two girdle widths,
// stored in "Round5" for the rule tables; and the small statistics over a list of
// numbers that the main window and the report window share.
#pragma once

#include "classifier/rule_table_grading.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace facetrix {

struct Program;

// One facet family: the beginning of its per-facet keys (the "Round3" columns and the
// scan export's keys, which add "_" and the facet number), its "Round5" column, the
// slots its list holds and how many of them the maximum compares.
struct AzimuthFamily {
    const char* prefix;
    const char* column;
    std::size_t slots;
    int16_t compared;
};

// Crown, pavilion, lower halves, upper halves and star, in the order their names are
// tested and their updates run.
extern const std::array<AzimuthFamily, 5> kAzimuthFamilies;

// How one window's summary reads and fails. The main window skips each failing
// statement and reads the girdle widths by the leading-number rule ("N/A" reads 0);
// the report window ends at its first failure (a value that is no number, a family
// with more columns than slots, an empty bezel width) and reads the widths as numbers.
struct AzimuthSummaryRules {
    RunFailures failures;
    bool girdleByLeadingNumber;
};

// Reads "Round3" and "Round2" through rec and writes the six deviation columns of
// "Round5" on the connection. A Null value counts as 0 and keeps its slot; a Null bone
// width counts as 0. Leaves rec open on "Round2".
void writeAzimuthSummary(db::Connection& connection, db::Recordset& rec, const AzimuthSummaryRules& rules);

// The main window's summary, on ReportConnection with its working recordset Rec.
void OpticalSym(Program& program);

// Zero entries are passed over by all three. MAX looks at arr(0) to arr(idx - 1)
// and starts from arr(0); MIN at arr(start) to arr(idx - 1), starting from
// arr(start); AVG is the mean of the non-zero entries of arr(start) to arr(idx - 1),
// 0 when there is none. An index outside the list fails (subscript out of range).
double MAX(const std::vector<double>& arr, int idx);
double MIN(const std::vector<double>& arr, int idx, int start);
double AVG(const std::vector<double>& arr, int idx, int start);

}  // namespace facetrix
