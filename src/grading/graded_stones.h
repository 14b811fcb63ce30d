// The stones of the window that its gradings hand to a laboratory's reading: the stone shown,
// and the stone the actual record holds, which the laboratory pairs, the stone tables and the
// grade export describe. While a recut proposal is shown beside it (the automatic recut, a recut
// command, a picked column, the border removal) that stone is the one last recorded, graded as
// the stone as loaded is (the FacetWare entry's GIA-rounded set where it holds the stone as
// loaded's proportions, its own symmetry counting); the proposal keeps the window. An edit not
// yet recorded is the stone the record is about to take: the stone shown.
#pragma once

#include "input/graded_stone.h"
#include "input/stone_params.h"

namespace facetrix {

struct Program;

// A stone other than the one shown is the one the actual record holds.
bool stoneAsRecordedAside(const Program& program);
// The values of the stone the actual record holds: the stone as recorded beside a proposal,
// else the stone shown's.
const ParamArray& recordedStoneValues(const Program& program);
// The stone shown as laboratory lab's grading reads it: GIA its GIA-rounded set where it grades
// that set.
GradedStone stoneShownGraded(const Program& program, int lab);
// The stone the actual record holds as laboratory lab's grading reads it.
GradedStone recordedStoneGraded(const Program& program, int lab);

}  // namespace facetrix
