// The end of an operator's edit of the stone.

#include "grading/stone_edit.h"

#include "common/grading_state.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

void stoneEdited(Program& program) {
    if (!program.input.StoneLoaded) return;
    program.input.StoneEdited = true;
    program.input.StoneSaved = false;
    if (program.grading.ShowEditedStone) vb::step([&] { program.grading.ShowEditedStone(program); });
}

void editedWhenChanged(Program& program, const std::function<void()>& command) {
    const ParamArray before = program.input.StoneParams;
    command();
    if (!sameStoneValues(program.input.StoneParams, before)) stoneEdited(program);
}

}  // namespace facetrix
