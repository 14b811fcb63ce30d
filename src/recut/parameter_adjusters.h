// Adjusters of the proportion set in StoneParams that absorb a higher crown in the
// girdle, or, where the girdle cannot give more, in a smaller diameter.
// Entry point of the recut search's parameter adjusters.
#pragma once

namespace facetrix {

struct Program;

namespace xPublicVar {

// a: the crown height before, b: the crown height wanted. Lowers the nine girdle
// values by |a - b| when each stays above its floor (2.51 wide, 1.01 narrow and
// narrow minimum, 0.8 narrow maximum); otherwise shrinks the diameter at the same
// total depth in mm. Fails (vb::Failure) on a girdle value that is no number.
void ReduceGirdleForHeight(Program& program, double a, double b);

}  // namespace xPublicVar
}  // namespace facetrix
