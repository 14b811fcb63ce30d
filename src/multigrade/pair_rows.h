// The small steps the laboratory-pair gradings share: the result rows of one RID, the
// working recordset on the result table, a row added for a pair, the pair recorded in
// "UserData" and the GIA symmetry step.
#pragma once

#include "platform/db/recordset.h"
#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;
class GradingWindow;

// Deletes the rows of the window's result table that carry this RID, so that the
// pair's row replaces them instead of standing beside them.
void deleteResultRows(GradingWindow& w, int16_t rid);
// The row a chosen pair takes in the window's result table: the first row of its cut
// laboratory (a display name of a fixed laboratory counts as its key), else 101 while no
// other laboratory's row has it (the import's empty row does not count), else the RID
// after the highest. So a choice replaces its own laboratory's
// row and leaves the rows of the others (the multi-grading's pairs) as they were.
int16_t chosenPairRid(GradingWindow& w, const std::string& cutLab);
// Closes the working recordset when open and opens it on "Select RID,CUT_LAB,SYM_LAB"
// of the window's result table.
void reopenPairRecordset(GradingWindow& w);
// Adds a row with the RID and the pair through rs. With stepwise, each statement runs
// with errors ignored; otherwise the first failure reaches the caller.
void addPairRow(db::Recordset& rs, int16_t rid, const vb::Variant& cutLab, const vb::Variant& symLab, bool stepwise);
// Sets CUT_LAB and SYM_LAB of every "UserData" row on the window's reports connection.
void recordPairInUserData(GradingWindow& w, const std::string& cutLab, const std::string& symLab);
// The GIA symmetry step of a pair of a round stone: the GIA symmetry table computed, the
// FacetWare record rewritten and the symmetry columns of row CurrentGradeRid of the
// window's result table written, each step with errors ignored; nothing for another shape.
void giaSymmetryStep(GradingWindow& w);
// The pair's symmetry key is the given key (a text equal to it).
bool symKeyIs(const vb::Variant& CurrentSymLab, const char* key);

}  // namespace facetrix
