// The entries of the border-line analysis as the start-up road, the main window and
// the viewers call them: the cut border check of the selected laboratory, the GIA
// symmetry border check and the border removal.
#pragma once

#include "input/borderline_state.h"

#include <cstdint>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

namespace LimitGridLayout {
// Returns at once while the check has run (BorderChecked 1) or the option "Borderline
// Checking" is not "1". Otherwise resets the main window's border buttons, lays out
// the viewer's rows of the selected laboratory with their allowances and runs its
// check (AGS and AGS Gold, GIA); show -1 then shows the viewer.
void CheckCutBorder(Program& program, int16_t show);
}  // namespace LimitGridLayout

// The cut border check of the stone shown, for the roads that store or show what it found
// ("Refresh Reports", the tool bar's "Check Borderline", the border buttons, the viewer's
// SAVE). The last GIA check's verdict stands for the stone it looked at alone: when the
// stone shown (the stone as loaded or an edit of it) is another, that verdict is forgotten
// and the stone checked again; a recut proposal it did not look at is shown "not checked"
// (src/grading/cut_verdict_shown.h). Returns whether the verdict shown may have changed (a
// check ran, one was forgotten, or none is shown).
bool checkCutBorderOfStoneShown(Program& program, int16_t show);
// The verdict of the stone before forgotten (its marks, the button at rest, BorderLine
// emptied) and the stone shown checked again, of the kind (extensive or not) of the GIA
// check that made that verdict; without checking on, the verdict stays forgotten.
void checkCutBorderAgain(Program& program, int16_t show);
// The cut border check, extensive (the shifted scenarios too) or not whatever the option
// says; the option stays as it was.
void checkCutBorderOfKind(Program& program, int16_t show, bool extensive);
// The records and the report shown take the border lines a check found.
void storeCheckedBorder(Program& program);

// The symmetry border check: the button back to "SAFE SYM Border"; under GIA the
// viewer's rows, the allowances, the marks of every symmetry row and the report
// table; show -1 then shows the symmetry viewer.
void CheckSymBorder(Program& program, int16_t show);
// "Remove BorderLine Case": the stone takes the border-safe values of its border-line
// entries, is regraded until the cut border button shows the safe state (two passes at
// most), and the reports are refreshed. Does nothing without a loaded stone or a safe set
// made for it. When the safe values grade worse under any laboratory, move a held value
// or give a value no polished diamond has, the stone is put back as it was and regraded;
// returns why then ("would lower the grade under AGS-GOLD").
std::optional<std::string> RemoveBorderLine(Program& program);
// The button: the removal, and a word to the operator when it left the stone as it was.
void Remove_border_Click(Program& program);

}  // namespace facetrix
