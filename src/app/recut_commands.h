// The recut commands of the main window that the start-up road, the keys and the tool
// bar run. Entry points of the recut search.
#pragma once

#include "recut/recut_search.h"

#include <cstdint>
#include <optional>

namespace facetrix {

struct Program;

// The recut towards the symmetry EX, VG, GD or FR (Index 0 to 3). False when it did not
// run: an index out of range, a working export refused, or a stone without a GIA grade
// to follow (the grader told of the last two).
bool recutToGradeSymmetry(Program& program, int16_t& Index);
// The recut search that keeps the stone's symmetry (key U). The proposal it shows is the
// one the recut record and the report shown then hold.
void recutToOriginalSymmetry(Program& program);
// Clicks of "Recut in [EX] Sym" to "Recut in [FR] Sym" (Index 0 to 3) and "Recut in [ORG] Sym".
void Command11_Click(Program& program, int16_t& Index);
void Command1_Click(Program& program);
// The automatic recut search (tool button "AutoGRD").
void AutoGrade(Program& program);
// The tool button "AutoGRD": one search from the stone shown towards RecutTarget; a
// search that ends on nothing better, on no stone or short of its target says so. The
// stone it shows is the one the recut record and the report shown then hold.
void searchRecutDirectly(Program& program);
// The label "G +" or the menu entry "&GPlus" (gPlus, the one or the other's handler) on the
// stone shown: one AGS suggestion applied and graded. A step after which the stone grades
// better under neither AGS nor GIA, or worse under either, or moved a held value, puts the
// stone back as it was and says what it found and why it was not kept; a failure puts it
// back and is shown. The better stone it shows is the one
// the recut record and the report shown then hold.
void gPlusOnStoneShown(Program& program, std::optional<GPlusFound> (*gPlus)(Program&));
// The "Recut" view (menu "Recut", key R, tool button "Recut Data"): the recut proposal
// shown, graded, and the one the recut record and the report shown then hold.
void showRecutValues(Program& program);

}  // namespace facetrix
