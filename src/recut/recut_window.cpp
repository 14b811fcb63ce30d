// The main window's lock boxes, deduction label, semi-polish box, recut progress bar
// and tool bar as the recut parts see them.

#include "recut/recut_window.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix::recutwin {

// Hands the recut parts' window requests to the status views, while the deduction caption and
// semi-polish value are read from the grading state. GraderLocks joins both sides: it copies the
// locks when built and, when destroyed, sends back those that differ.
void setLockTag(Program& program, int index, const std::string& tag) {
    program.app.statusViews->setLockTag(index, tag);
}

void setLock(Program& program, int index, bool held) { program.app.statusViews->setLock(index, held); }

// The locks are copied by value, so this must be built before the search sets its own.
GraderLocks::GraderLocks(Program& program) : program_(program), locks_(program.grading.choices.locks) {}

GraderLocks::~GraderLocks() {
    auto& grading = program_.grading;
    grading.searchLocks = false;
    for (int i = 0; i < kLockBoxCount; ++i) {
        const double lock = locks_.at(static_cast<std::size_t>(i));
        if (grading.choices.locks.at(static_cast<std::size_t>(i)) == lock) continue;
        // One step per box: a failure neither stops the remaining boxes nor escapes the
        // destructor.
        vb::step([&] {
            // A lock of 1 goes back as held and 0 as free; another number, say 0.5, is written
            // only as tag text.
            if (lock == 0 || lock == 1)
                setLock(program_, i, lock == 1);
            else
                setLockTag(program_, i, vb::CStr(lock));
        });
    }
}

std::string deductionCaption(Program& program) { return program.grading.panel[panelRow::Deduction]; }

int semiPolishValue(Program& program) { return program.grading.choices.semiPolish ? 1 : 0; }

void setProgress(Program& program, int value) { program.app.statusViews->setRecutProgress(value); }

void setProgressRange(Program& program, int minimum, int maximum) {
    program.app.statusViews->setRecutProgressRange(minimum, maximum);
}

void showRecutView(Program& program) { program.app.statusViews->showRecutView(); }

}  // namespace facetrix::recutwin
