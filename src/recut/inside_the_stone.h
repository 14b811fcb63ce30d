// A recut only takes material away: no proposal is wider or taller than the stone it is
// cut from (its diameter and total depth in mm as loaded, or as the grader last took them
// as the stone's). The estimated weight of a proposal is held below the stone's weight
// where it is derived (xWGT::HeldBelowWeight).
#pragma once

namespace facetrix {

struct Program;

// While StoneParams is wider or taller than the stone, its three diameters shrink by the
// same whole thousandths of a millimetre (by the ratio that fits it, rounded; at least one
// thousandth), its proportions kept, and the linked values are derived again
// (UpdateData(full) after ChangedParamIndex 899); at most three times. Nothing changes for
// a proposal inside the stone. Fails (vb::Failure) on a diameter that is no number.
void keepInsideTheStone(Program& program, bool full = false);

}  // namespace facetrix
