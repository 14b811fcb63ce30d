// The main window's stone kept and given back around a command that changes it for a
// step of its own.

#include "app/shown_stone.h"

#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "input/input_state.h"
#include "program.h"

namespace facetrix {

ShownStone::ShownStone(Program& program)
    : program_(program), values_(program.input.StoneParams), boxes_(program.input.ShownParams) {}

void ShownStone::putBack() const {
    program_.input.StoneParams = values_;
    auto& w = program_.forms.made<MainWindowControls>();
    for (int i = 0; i <= kLastStoneParam; ++i) w.TeBox[i].setText(boxes_[static_cast<std::size_t>(i)]);
}

}  // namespace facetrix
