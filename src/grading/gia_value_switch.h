// The GIA value switch: the fourteen main proportions of StoneParams taken from the
// GIA-rounded set or from the measured set of the stone.
#pragma once

namespace facetrix {

struct Program;

// The "GIA Values" box changed (or a caller wants its choice applied): the rounded
// set when it is ticked, else the measured one; then the linked values are derived.
void Gia_valu_Click(Program& program);
// The same copy chosen by GiaRoundedMode (1: rounded); no derivation, the caller grades.
void Gia_valu1_Click(Program& program);
// The measured set, whatever the box shows, and the linked values derived from it: the
// stone as its export gave it (a grading leaves the lengths derived from the rounded set).
void showMeasuredValues(Program& program);

}  // namespace facetrix
