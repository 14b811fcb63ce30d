// Editing the parameter boxes of the main window in place, the help line under the
// mouse, and the ten parameter presets ("Funcs 1.txt" ... "Funcs 10.txt" beside the
// program: fifteen lines of shape proportions).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace facetrix {

struct Program;

// Box Index got the focus: it becomes the entry changed and shows its bare value, selected.
void TeBox_GotFocus(Program& program, int16_t Index);
// The focus left box Index (Tab, Shift+Tab, a click elsewhere): what the grader typed into
// it is taken as Enter takes it (checked, taken and stored, or refused and said, the box
// showing the stone's value again), so the box never shows a value the stone does not have.
// A box left with nothing typed changes nothing, and shows its value with its unit again, as
// every other box does. True when a value was committed.
bool TeBox_LostFocus(Program& program, int16_t Index);
// What the grader typed into box Index and has not given yet, taken as Enter takes it; a box
// with nothing typed changes nothing. True when a value was committed.
bool takeTypedValue(Program& program, int16_t Index);
// A key in box Index: Enter gives the box's number to takeBoxValue (the step box's to the
// step spinner); other keys are the box's. True when a value was committed.
bool TeBox_KeyDown(Program& program, int16_t Index, int KeyCode, int Shift);
// Where a value given to a parameter box comes from: typed into it, picked from a list of
// values (a suggestion, a grade range, a girdle description), or stepped by its arrows.
enum class ValueFrom { Typed, Picked, Stepped };
// The one road of a value given to box Index (its number, without its unit): an empty
// value and the value the entry holds change nothing; a value outside the box's range, a
// zero where a zero stands for no value (all boxes but the culet, painting and crown-height
// spread boxes), what is no number, and a value whose derived values leave their ranges
// change nothing either, and are said, in the export check's words, naming the value.
// Otherwise the value is taken as the grader's own: manual entry ticked, the manual change
// run (its rules, the derivation, the grading). A typed value goes past the total-depth
// lock for its own change; a picked one keeps every held value. A value with more decimals
// than its entry keeps is taken with those (inKeptDecimals). True when it was taken.
bool takeBoxValue(Program& program, int16_t Index, const std::string& given, ValueFrom from);
// Why an arrow's step of parameter Index by `step` cannot be taken, in words for the grader:
// the entry holds no number, the step is finer than the decimals the value is kept with,
// the value stepped or a value its change derives would leave its
// range (as for a typed value), or the change would not keep the value moved at least by the
// step (a value the others give, such as a millimetre value or a girdle mean). Nothing when
// it can be taken. Tried without effect.
std::optional<std::string> refusedStep(Program& program, int16_t Index, double step);
// Why an arrow of five cannot move `entries` by `step`, in the same words: an entry holds no
// number, or a value moved would leave its range or put its measure's extremes out of order.
// Nothing when the press can be taken.
std::optional<std::string> refusedFiveStep(Program& program, std::span<const int> entries, double step);
// A character typed into box Index: a box of a number refuses (KeyAscii 0) what no
// number holds; the boxes of texts take any.
void TeBox_KeyPress(Program& program, int16_t Index, int& KeyAscii);
// The help line shows the box's tool tip in capitals.
void TeBox_MouseMove(Program& program, int16_t Index);
// A preset button pressed: the left button loads preset Index, the right one saves it.
// True when a preset became the stone.
bool cmdF_MouseDown(Program& program, int16_t Index, int16_t Button, int16_t Shift, float X, float Y);
// Saves the current proportions as preset keyyy (xFil is "Funcs").
void writefile(Program& program, const std::string& xFil, int16_t keyyy);
// Loads preset keyyy into StoneParams, recomputes crown height and total depth and runs
// the manual derivation. A file that is missing or not a whole preset of numbers a
// polished diamond has is refused by name and changes nothing (false).
bool Readfile(Program& program, const std::string& xFil, int16_t keyyy);

// A tool tip as the help line CapInfo shows it: in capitals after one blank.
std::string helpLine(const std::string& toolTip);

}  // namespace facetrix
