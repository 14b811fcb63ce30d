// The main window's lock boxes, deduction label, semi-polish box, recut progress bar
// and tool bar as the recut parts see them.

#include "recut/recut_window.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "program.h"

namespace facetrix::recutwin {

void setLockTag(Program& program, int index, const std::string& tag) {
    program.app.statusViews->setLockTag(index, tag);
}

void setLock(Program& program, int index, bool held) { program.app.statusViews->setLock(index, held); }

std::string deductionCaption(Program& program) { return program.grading.panel[panelRow::Deduction]; }

int semiPolishValue(Program& program) { return program.grading.choices.semiPolish ? 1 : 0; }

void setProgress(Program& program, int value) { program.app.statusViews->setRecutProgress(value); }

void setProgressRange(Program& program, int minimum, int maximum) {
    program.app.statusViews->setRecutProgressRange(minimum, maximum);
}

void showRecutView(Program& program) { program.app.statusViews->showRecutView(); }

}  // namespace facetrix::recutwin
