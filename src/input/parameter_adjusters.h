// Adjusters of the proportion set in StoneParams: a change of one value is absorbed
// by the others. A large culet is traded for a lower pavilion angle, a higher crown
// or a deeper total is taken from the girdle, and where the girdle cannot give more
// the diameter shrinks at the same total depth in mm. None of them grades.
#pragma once

#include "input/stone_params.h"

namespace facetrix {

struct Program;

namespace xPublicVar {

// Culet over 1.5 % traded for the pavilion angle: the angle is lowered by the
// arctangent (in radians, rounded to two decimals) of culet - 1.5 taken as degrees,
// and the culet becomes "1.5". The flag has no effect. Fails on a culet or pavilion
// angle that is no number, before anything is written.
void ApplyCuletCorrection(Program& program, int flag = 0);

// Lowers the nine girdle values in % by |a - b| (never raises them) and recomputes
// the total depth in % and mm.
void ShiftGirdleValues(Program& program, double a, double b);

// Moves the nine girdle values in % down by d (up for a negative d), each rounded to two
// decimals, so that a held total depth stays the sum of its parts; nothing else changes.
// Stops (vb::Failure) at a girdle value that is no number; the values before it moved.
void moveGirdleValues(Program& program, double d);

// a: the crown height before, b: the crown height wanted. Lowers the nine girdle
// values by |a - b| when each stays above its floor (2.51 wide, 1.01 narrow and
// narrow minimum, 0.8 narrow maximum) and sets the crown height to b; otherwise
// shrinks the diameter at the same total depth in mm. Fails (vb::Failure) on a
// girdle value that is no number.
void ReduceGirdleForHeight(Program& program, double a, double b);

// a: the total depth before, b: the sum of pavilion depth, crown height and girdle
// after the caller stored a new crown height. As ReduceGirdleForHeight, the crown
// height being raised by |a - b| on top of what the caller stored.
void ReduceGirdleForTotalDepth(Program& program, double a, double b);

// a: the narrow minimum or maximum, b: the narrow value wanted. Lowers the girdle by
// a - b while both narrow extremes stay above 0.8 (raising a crown below 15 % by as
// much); otherwise, and always when a is not above b, shrinks the diameter.
void LowerGirdleNarrow(Program& program, double a, double b);

// The girdle respread over the total depth in mm, which stays: the nine girdle values in
// mm change by what the total depth in mm (less the pavilion and crown heights in mm,
// to three decimals) leaves over the bezel girdle in mm, each value in % follows from
// its mm over the diameter, and the total depth in % from the total depth in mm. Fails
// (vb::Failure) on a value that is no number or a zero diameter.
void respreadGirdleOverDepthMm(ParamArray& P);

}  // namespace xPublicVar
}  // namespace facetrix
