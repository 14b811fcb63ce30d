// The stone shown and the stone as recorded, handed to the gradings.

#include "grading/graded_stones.h"

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/gia/gia_state.h"
#include "grading/gia_value_switch.h"
#include "input/input_state.h"
#include "program.h"

namespace facetrix {

bool stoneAsRecordedAside(const Program& program) {
    const InputState& in = program.input;
    return !in.StoneEdited && !in.ActualRecordParams.empty() && in.ActualRecordParams != in.StoneParams;
}

const ParamArray& recordedStoneValues(const Program& program) {
    return stoneAsRecordedAside(program) ? program.input.ActualRecordParams : program.input.StoneParams;
}

GradedStone stoneShownGraded(const Program& program, int lab) {
    GradedStone stone = programStone(program, program.input.StoneParams);
    stone.manualGirdleThickness = program.gia.result.manualGirdleThickness;
    if (lab == lab::GIA && giaGradesRoundedSet(program)) stone.giaGrades(giaGradedValues(program));
    return stone;
}

GradedStone recordedStoneGraded(const Program& program, int lab) {
    if (!stoneAsRecordedAside(program)) return stoneShownGraded(program, lab);
    const ParamArray& recorded = program.input.ActualRecordParams;
    GradedStone stone = programStone(program, recorded);
    stone.manualGirdleThickness = program.gia.result.manualGirdleThickness;
    // The stone as recorded is no recut proposal: its own symmetry counts, and GIA grades its
    // GIA-rounded set where it holds the proportions of the stone as loaded, as on the road
    // that recorded it (other values were entered by hand).
    stone.recutValues = false;
    if (lab == lab::GIA && giaGradesRoundedSet(program, !mainProportionsAsLoaded(program, recorded)))
        stone.giaGrades(giaRoundedSetIn(program, recorded));
    return stone;
}

}  // namespace facetrix
