// The rule blocks of the change procedures, each run for one trigger of
// ChangedParamIndex, and the derivation and closing steps that end every run.
// Each statement inside runs with errors ignored unless said otherwise.
#pragma once

#include "grading/change_terms.h"
#include "grading/linked_values.h"

namespace facetrix::change {

// Pavilion angle (UpdateData, triggers 4 and 47).
void RecalcPavilionChange(Stone& st, double shownAngle, double newAngle);
void pavilionAngleChanged(Stone& st);
void crownPaintingChanged(Stone& st);

// Table (trigger 2).
void tableChanged(Stone& st);
void tableTyped(Stone& st);

// Crown angle (trigger 7); `manual` selects Update_Manual's rules for the case
// without locks; `given` says the angle was given as a value (typed or picked), not
// moved by a step: it stands, the held values keeping theirs.
void crownAngleChanged(Stone& st, bool manual, bool given = false);

// Crown height, diameters and the bezel girdle.
inline constexpr const char* kDiameterIncrease = " You cannot Increase the original diameter";
void crownHeightChanged(Stone& st);
void crownHeightTyped(Stone& st);
void diameterChanged(Stone& st);
void diameterTyped(Stone& st);
void largestDiameterChanged(Stone& st);
void bezelGirdleTyped(Stone& st);

// The four sections that keep a recut proposal consistent (FacetWareValuesSet).
void recutValuesChanged(Stone& st, int index);

// The derivation step; both versions set WorkTotalDepth.
void deriveAfterData(Stone& st);
void deriveAfterManual(Stone& st);

// Under the total-depth lock, after the derivation of a one-value change: the total depth
// keeps `held`, the value it showed before the change. The girdle takes up the difference,
// or, when the girdle was the value changed, the crown height (the table or the crown
// angle following it), and when the crown height is held too, the pavilion depth (its
// angle following it). When the total depth itself was changed (`changed` 31), `held` is
// its new value, reached by the girdle whatever the lock.
void keepTotalDepthHeld(Stone& st, std::optional<double> held, int changed);
// What a girdle change adds to the total depth (`d`, in %) taken out again beside the girdle:
// by the crown height (the table or, when the table is held, the crown angle following it),
// or, when the crown height is held, by the pavilion depth (its angle following it).
void takeUpBesideTheGirdle(Stone& st, double d);

// Update_Manual up to its closing steps: the start, the rules of the changed entry and
// the derivation; returns the weight the box showed at the start.
double manualDerivation(Stone& st, ManualChange change);

// The closing steps: display, weight and spread, and the regrade.
void closeUpdateData(Stone& st, bool regrade, double weightShownAtEntry);
void closeUpdateManual(Stone& st, double weightShownAtEntry);

}  // namespace facetrix::change
