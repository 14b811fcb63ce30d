// The main window's border-line buttons as the border checks leave them: the cut and the
// symmetry button's colours (their captions are the result panel's rows CutBorder and
// SymmetryBorder), and the "Remove BorderLine Case" button, shown or hidden, that blinks
// with the clock. The checks write them here; the program's result views show them.
#pragma once

#include "forms/color.h"

#include <string>

namespace facetrix {

struct Program;

struct BorderMarks {
    // As a new main window shows them: plain button faces, the removal button hidden.
    forms::Color cutColour = forms::SystemColors::ButtonFace;
    forms::Color symmetryColour = forms::SystemColors::ButtonFace;
    bool removalShown = false;
    forms::Color removalColour = forms::SystemColors::ButtonFace;
    bool operator==(const BorderMarks&) const = default;
};

// Which way a row within its allowance would move the grade.
enum class BorderShift { Degrades, Upgrades };

// The cut button: "CUT-Degrades Border-Line" (which also shows the removal button) or
// "CUT-Upgrades Border-Line", in the colour given.
void markCutBorder(Program& program, BorderShift shift, forms::Color colour);
// The cut button as a check left it: its caption and colour, and the removal button.
struct CutBorderShown {
    std::string caption;
    forms::Color colour;
    bool removalShown;
};
CutBorderShown cutBorderShown(const Program& program);
// The cut button and the removal button shown again as a check left them.
void showCutBorder(Program& program, const CutBorderShown& shown);
// The cut button "CUT Border not checked" on a plain face and the removal button hidden:
// the stone shown is one no check looked at, so no verdict is shown for it.
void showCutBorderNotChecked(Program& program);
// The symmetry button: "SYM-Degrades Border-Line" or "SYM-Upgrades Border-Line".
void markSymmetryBorder(Program& program, BorderShift shift, forms::Color colour);
// The cut button "SAFE CUT Border" in grey and the removal button hidden; with
// symmetryToo the symmetry button turns grey as well, its caption left as it is.
void resetCutBorder(Program& program, bool symmetryToo = false);
// The symmetry button "SAFE SYM Border" in grey.
void resetSymmetryBorder(Program& program);
// The clock's blink: the removal button turns bright red, then yellow, in turn, whether
// shown or not. Returns the colour it took, which the dust indicator takes too.
forms::Color blinkBorderRemoval(Program& program);

}  // namespace facetrix
