// The main window's controls that the recut search and its commands read and write
// besides the parameter boxes and the recut panel: the lock boxes, the AGS deduction
// label, the semi-polish box, the recut progress bar and the tool bar's view buttons.
#pragma once

#include "common/window_choices.h"

#include <array>
#include <string>

namespace facetrix {

struct Program;

namespace recutwin {

// The grader's lock boxes over a recut command: the search sets locks of its own for its
// trials (GradingState::searchLocks); when the command ends, every box it changed takes
// the grader's lock back, its tag and its padlock.
class GraderLocks {
public:
    explicit GraderLocks(Program& program);
    ~GraderLocks();
    GraderLocks(const GraderLocks&) = delete;
    GraderLocks& operator=(const GraderLocks&) = delete;

private:
    Program& program_;
    const std::array<double, kLockBoxCount> locks_;
};

// Lock box CheBx(index): its tag ("1" held, "0" free) as UpdateData obeys it.
void setLockTag(Program& program, int index, const std::string& tag);
// The tag and the picture together: image 2 of CheBxPics held, image 1 free.
void setLock(Program& program, int index, bool held);

// The caption of the label Deduction (the AGS deduction of the last grading).
std::string deductionCaption(Program& program);
// The check box Semi_Polish as the program keeps it: 1 ticked, 0 not (never greyed).
int semiPolishValue(Program& program);

// The progress bar ProgressBar_sol of the frame "AutoRecut".
void setProgress(Program& program, int value);
void setProgressRange(Program& program, int minimum, int maximum);

// The tool bar shows the recut view: "Actual Data" enabled, "Recut Data" disabled.
void showRecutView(Program& program);

}  // namespace recutwin
}  // namespace facetrix
