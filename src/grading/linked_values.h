// The main window's recomputation of linked values after a change of StoneParams
// and the actual-values command. Entry points of the interactive grading.
#pragma once

#include "input/stone_params.h"

#include <string>

namespace facetrix {

struct Program;

// Returns at once while no stone is loaded; otherwise derives the values linked to
// ChangedParamIndex again and, with ful_l, regrades.
void UpdateData(Program& program, bool& ful_l);
// UpdateData as a step of the recut search or of an engine: the rules of the value named
// last run even where the stone stands as their last run left it.
void stepUpdateData(Program& program, bool full);
// The stone shown stands as a change of the value named last left it: a command pressed
// next with nothing changed takes the rules of that value and the recut links no more, as
// after their own run.
void changeTakenOnStoneShown(Program& program);
// The value of entry `index` counts as taken as it stands (its typed or stepped change
// was applied): UpdateData takes no rule of it until it changes.
void valueChangeTaken(Program& program, int index);
// What the grader's change to Update_Manual is: one value moved (a spinner step, a value
// "G +" applies), given (typed: it stands as given) or picked from a list (it stands as
// given and changes that value alone: the girdle means stay, where a typed extreme works its
// mean out again), after which every value under a lock keeps the value it showed; or a
// whole set (a preset, a measurement file), which sets the locked values itself.
enum class ManualChange { OneValue, GivenValue, PickedValue, WholeSet };
// The value given to entry `index` (a number's text) with the decimals every change after a
// manual one keeps it with: the mean diameter with three, the table, the angles, the bezel
// girdle and the narrow girdle's extremes, the total depth and the culet with two. A value
// with no more decimals, or of another entry, is given back as it is.
std::string inKeptDecimals(int index, const std::string& number);
// Takes StoneParams as entered by hand: linked values, ScanValuesMode false, regrade.
void Update_Manual(Program& program, ManualChange change);
// The values every change by hand starts from none ("0"): the culet as scanned, the crown
// height's deviation at the bones, the paintings and their sum. An edit holds each as
// loaded, or at 0.
constexpr int kValuesEveryEditZeroes[] = {stone::CuletCopy, stone::CrownHeightBoneDev, stone::CrownPainting,
                                          stone::PavilionPainting, stone::PaintingSum};
// What the value standing in parameter box `index` would make of the stone when taken,
// tried without effect: the commit's steps up to Update_Manual's closing ones (manual entry
// ticked, the rules and the derivation), a typed value past the total-depth lock, a picked
// one under it. Gives StoneParams as they would be and what a rule that refuses the value
// would say ("" when none refuses); the program, its windows and records stay as they
// were, nothing is shown or graded.
struct ManualEntryTrial {
    ParamArray values;
    std::string refusal;
};
ManualEntryTrial manualEntryOutcome(Program& program, int index, bool typed);
// What an arrow's step of parameter `index` to the text `stepped` would make of the stone,
// tried the same way (the box still showing the value before the step).
ManualEntryTrial stepOutcome(Program& program, int index, const std::string& stepped);
// The same for a whole set of values taken at once (a measurement file; a preset, named
// `changed`): what Update_Manual would make of the stone holding `values`, tried without effect.
ManualEntryTrial wholeSetOutcome(Program& program, const ParamArray& values, int changed = stone::WholeSetChanged);
// What the opening of a stone file makes of its edit `values`, tried the same way: the
// values linked to the others derived again without a rule of a value named before, the
// stone as loaded `asLoaded` the reference of its diameter and depth (UpdateData without
// grading). Nothing is derived while no stone is loaded, as the opening then derives none.
ManualEntryTrial openedStoneOutcome(Program& program, const ParamArray& values, const ParamArray& asLoaded);

}  // namespace facetrix
