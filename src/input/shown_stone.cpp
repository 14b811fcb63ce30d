// The main window's stone kept and given back around a command that changes it for a
// step of its own.

#include "input/shown_stone.h"

#include "input/input_state.h"
#include "input/main_window_link.h"
#include "program.h"

namespace facetrix {

ShownStone::ShownStone(Program& program)
    : program_(program), values_(program.input.StoneParams), boxes_(program.input.ShownParams) {}

void ShownStone::putBack() const {
    program_.input.StoneParams = values_;
    for (int i = 0; i <= kLastStoneParam; ++i) mainwin::setBoxText(program_, i, boxes_[static_cast<std::size_t>(i)]);
}

void ShownStone::putBackGraded(const std::function<void()>& grade) const {
    putBack();
    grade();
    if (program_.input.StoneParams != values_ && sameStoneValues(program_.input.StoneParams, values_)) putBack();
}

}  // namespace facetrix
