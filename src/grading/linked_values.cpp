// The least of the interactive grading that loading and saving a stone rely on:
// the guards and the flags. The derivation of linked values is filled in with the
// change rules; the regrade that ends a change is here.

#include "grading/linked_values.h"

#include "classifier/matrix_classifier.h"
#include "grading/grading_dispatch.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

namespace {

// The regrade that closes a change: the graded copy, every laboratory graded, the
// IGI class once more when asked, and the tab captions.
void regrade(Program& program, int16_t fu_ll, bool igiAgain) {
    vb::step([&] { program.input.GradedParams = program.input.StoneParams; });
    vb::step([&] { FindClass(program, fu_ll); });
    if (igiAgain && program.app.OptFast == "0") vb::step([&] { GetCnvClass1(program); });
    ShowLabCaptions(program);
}

}  // namespace

void UpdateData(Program& program, bool& ful_l) {
    if (!program.input.StoneLoaded) return;
    if (ful_l) regrade(program, -1, true);
}

void Update_Manual(Program& program) {
    program.input.ScanValuesMode = false;
    regrade(program, 0, false);
}

void MnuActual_Click(Program& program) { program.input.StoneParams = program.input.ActualParams; }

void Manual_entry_Click(Program& program) {
    bool full = false;
    UpdateData(program, full);
}

}  // namespace facetrix
