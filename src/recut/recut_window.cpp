// The main window's lock boxes, deduction label, semi-polish box, recut progress bar
// and tool bar as the recut parts see them.

#include "recut/recut_window.h"

#include "common/grading_state.h"
#include "common/result_panel.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "program.h"

namespace facetrix::recutwin {

namespace {
MainWindowControls& window(Program& program) { return program.forms.made<MainWindowControls>(); }
}  // namespace

void setLockTag(Program& program, int index, const std::string& tag) { window(program).CheBx[index].setTag(tag); }

void setLock(Program& program, int index, bool held) {
    auto& w = window(program);
    const int image = held ? 2 : 1;
    if (w.CheBxPics.Count() >= image) w.CheBx[index].setPicture(w.CheBxPics.Picture(image));
    w.CheBx[index].setTag(held ? "1" : "0");
}

std::string deductionCaption(Program& program) { return program.grading.panel[panelRow::Deduction]; }

int semiPolishValue(Program& program) { return program.grading.choices.semiPolish ? 1 : 0; }

void setProgress(Program& program, int value) { window(program).ProgressBar_sol.setValue(value); }

void setProgressRange(Program& program, int minimum, int maximum) {
    auto& bar = window(program).ProgressBar_sol;
    bar.setMin(minimum);
    bar.setMax(maximum);
}

void showRecutView(Program& program) {
    auto& bar = window(program).ToolBar;
    bar.Buttons(12).setEnabled(true);
    bar.Buttons(13).setEnabled(false);
}

}  // namespace facetrix::recutwin
