/*
 * Keeps the caption and colour of the cut and symmetry buttons and the state of the removal button
 * in the program's grading state. Captions go into rows of the result panel, colours and the
 * removal button's visibility into the border marks. Each function that changes them ends by
 * handing both to the result views, so the window follows at once. A caller can take a copy of the
 * cut button's state and put it back later.
 */
#include "common/border_buttons.h"

#include "common/grading_state.h"
#include "common/result_panel.h"
#include "common/result_views.h"
#include "program.h"

#include <string>

namespace facetrix {

namespace {

constexpr forms::Color kSafe = forms::rgb(220, 220, 220);
constexpr forms::Color kBlinkRed = forms::rgb(255, 0, 0);
constexpr forms::Color kBlinkYellow = forms::rgb(255, 255, 0);

std::string shiftCaption(const char* button, BorderShift shift) {
    return std::string(button) + (shift == BorderShift::Degrades ? "-Degrades Border-Line" : "-Upgrades Border-Line");
}

void show(Program& program) {
    const GradingState& grading = program.grading;
    grading.resultViews->bordersShown(grading.panel, grading.borderMarks);
}

}  // namespace

// An upgrade leaves the removal button as it was: shown by an earlier degrade, it stays until a
// reset or a restored state hides it.
void markCutBorder(Program& program, BorderShift shift, forms::Color colour) {
    GradingState& grading = program.grading;
    grading.panel.set(panelRow::CutBorder, shiftCaption("CUT", shift));
    if (shift == BorderShift::Degrades) grading.borderMarks.removalShown = true;
    grading.borderMarks.cutColour = colour;
    show(program);
}

CutBorderShown cutBorderShown(const Program& program) {
    const GradingState& grading = program.grading;
    return {grading.panel[panelRow::CutBorder], grading.borderMarks.cutColour, grading.borderMarks.removalShown};
}

// Expects a copy taken by cutBorderShown; the symmetry button keeps its present state.
void showCutBorder(Program& program, const CutBorderShown& shown) {
    GradingState& grading = program.grading;
    grading.panel.set(panelRow::CutBorder, shown.caption);
    grading.borderMarks.cutColour = shown.colour;
    grading.borderMarks.removalShown = shown.removalShown;
    show(program);
}

void showCutBorderNotChecked(Program& program) {
    GradingState& grading = program.grading;
    grading.panel.set(panelRow::CutBorder, "CUT Border not checked");
    grading.borderMarks.cutColour = forms::SystemColors::ButtonFace;
    grading.borderMarks.removalShown = false;
    show(program);
}

void markSymmetryBorder(Program& program, BorderShift shift, forms::Color colour) {
    GradingState& grading = program.grading;
    grading.panel.set(panelRow::SymmetryBorder, shiftCaption("SYM", shift));
    grading.borderMarks.symmetryColour = colour;
    show(program);
}

void resetCutBorder(Program& program, bool symmetryToo) {
    GradingState& grading = program.grading;
    grading.panel.set(panelRow::CutBorder, "SAFE CUT Border");
    grading.borderMarks.cutColour = kSafe;
    if (symmetryToo) grading.borderMarks.symmetryColour = kSafe;
    grading.borderMarks.removalShown = false;
    show(program);
}

void resetSymmetryBorder(Program& program) {
    GradingState& grading = program.grading;
    grading.panel.set(panelRow::SymmetryBorder, "SAFE SYM Border");
    grading.borderMarks.symmetryColour = kSafe;
    show(program);
}

forms::Color blinkBorderRemoval(Program& program) {
    forms::Color& colour = program.grading.borderMarks.removalColour;
    // Any colour but red turns red, so the plain face of a new window goes red, yellow, red.
    colour = colour == kBlinkRed ? kBlinkYellow : kBlinkRed;
    show(program);
    return colour;
}

}  // namespace facetrix
