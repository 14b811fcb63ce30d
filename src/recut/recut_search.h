// The automatic recut search: round by round it repairs what no recut keeps, forces
// the proportions into the limits of the target grade column, asks the selected
// laboratory's engine for a better angle and lowers the height, regrading after every
// change, until the GIA class reaches RecutTarget or 19 rounds have run. Also the
// "G +" step: one AGS suggestion applied to the stone shown.
#pragma once

#include "recut/recut_limits.h"
#include "vb/variant.h"

#include <optional>
#include <string>

namespace facetrix {

struct Program;

// One search from the stone in StoneParams towards program.recut.RecutTarget. The
// state of the rounds is public so that the stages can be run one by one.
class RecutSearch {
public:
    explicit RecutSearch(Program& program);

    // The whole search (frmgrading.AutoGrade). Fails (vb::Failure) where it converts
    // a text that is no number strictly; the values written before stay. False when it
    // refused the stone's shape (and said so).
    bool run();
    // The rounds of the search, from its first round to the one that ends it.
    void rounds();

    // The stages of a round, in their order.
    void repairStage();       // crown bone deviation, painting and girdle step, star and lower half, culet
    bool classReachedBest();  // the class check after the repairs; true ends the search
    void limitStage();        // the limit row of the target and its clamps
    bool regradeAndTest();    // the class test after the clamps; true ends the search
    bool suggestionStage();   // the laboratory's suggestion applied; true ends the search
    void heightStage();       // rounds 10 and 11, the total-depth cap, the size cap
    void roundEnd();          // RecutParams and the columns of an improvement

    int RecutRound = 0;
    int16_t RoundClass = 0;
    vb::Variant LastClass = 5;
    double GirdleStep = 0;
    double SuggestedValue = 0;
    ProportionLimits Limits;

private:
    // The repairs: painting reset with the girdle brought down by GirdleStep, star and
    // lower half reset into their middle ranges, the culet corrected.
    void resetPainting();
    void resetStarAndLowerHalf();
    void correctCulet();
    // The selected laboratory's suggestion (-99999 when it has none), and a positive
    // suggestion applied by fBox.
    double askSuggestion();
    void applySuggestion(double s);
    // A suggested crown angle tried with the table free, then with it held.
    void applyCrownAngle(double s);
    // Records column t when its weight cell still shows "-", and writes it.
    void recordIfEmpty(int t);
    Program& program_;
};

// frmgrading.AutoGrade.
void AutoGrade(Program& program);
// What a "G +" step found and applied to the stone: the pavilion or the crown angle
// (the StoneParams index) and its value.
struct GPlusFound {
    int index;
    double value;
};
// The "G +" step (frmgrading.AutoGrade1) and its two starters: the label "G +",
// which ticks "MANUAL ENTRY" first, and the menu entry "&GPlus". The AGS suggestion is
// applied as the grader's change of its one value (held values keep theirs); the value
// applied, none when the suggestion found none.
std::optional<GPlusFound> AutoGrade1(Program& program);
std::optional<GPlusFound> Gplus_Click(Program& program);
std::optional<GPlusFound> Gpl1_Click(Program& program);
// The menu entries "&Auto  Recut with same Symmetry" (recutToOriginalSymmetry) and "Auto
// Recut with Excellent &Symmetry" (recutToGradeSymmetry with 0, the recut towards EX symmetry).
void AutoG1_Click(Program& program);
void Autog2_Click(Program& program);

}  // namespace facetrix
