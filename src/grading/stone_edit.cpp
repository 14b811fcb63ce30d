// The end of an operator's edit of the stone.

#include "grading/stone_edit.h"

#include "common/grading_state.h"
#include "grading/linked_values.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

void stoneEdited(Program& program) {
    auto& input = program.input;
    if (!input.StoneLoaded) return;
    input.StoneSaved = false;
    // An edit of a recut proposal changes the proposal: the recut record and the reports
    // take it, the stone as loaded and its record stay as they are.
    if (input.ProposalShown) {
        input.RecutParams = input.StoneParams;
        input.ProposalEdited = true;
    } else {
        input.StoneEdited = true;
    }
    if (program.grading.ShowEditedStone) vb::step([&] { program.grading.ShowEditedStone(program); });
}

void editedWhenChanged(Program& program, const std::function<void()>& command) {
    const ParamArray before = program.input.StoneParams;
    command();
    if (sameStoneValues(program.input.StoneParams, before)) return;
    // The values are no longer those loaded: the record keeps the loaded ones as the
    // stone's before the edit. The command's change is taken: the next command with
    // nothing changed runs no rule of the value it named on the stone it left.
    program.input.ScanValuesMode = false;
    stoneEdited(program);
    changeTakenOnStoneShown(program);
}

}  // namespace facetrix
