// In-place editing of the parameter boxes, their help line and the parameter presets.

#include "app/parameter_boxes.h"

#include "app/commands_on_stone_shown.h"
#include "app/frmgrading.h"
#include "app/lock_boxes.h"
#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/leading_number.h"
#include "common/round_off.h"
#include "forms/forms.h"
#include "forms/text_box.h"
#include "grading/gia_value_switch.h"
#include "grading/linked_values.h"
#include "input/box_ranges.h"
#include "input/input_state.h"
#include "input/scan_export_reader.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

namespace {

constexpr int kEnter = 13;
constexpr int kLeftButton = 1, kRightButton = 2;

// The StoneParams entries of a preset, in line order.
constexpr int kPresetEntries[] = {
    stone::PavilionAngle,    stone::CrownAngle,     stone::Table,           stone::GirdleBezel,
    stone::GirdleBezelMin,   stone::GirdleBezelMax, stone::GirdleBone,      stone::GirdleBoneMin,
    stone::GirdleBoneMax,    stone::GirdleNarrow,   stone::GirdleNarrowMin, stone::GirdleNarrowMax,
    stone::LowerGirdleDepth, stone::Star,           stone::LowerHalf};

frmgrading& window(Program& program) { return program.forms.made<frmgrading>(); }

// "Funcs 3.txt": the name, the number with a blank for its sign, ".txt".
std::filesystem::path presetFile(const Program& program, const std::string& xFil, int16_t keyyy) {
    return program.folder.find(xFil + vb::Str(static_cast<double>(keyyy)) + ".txt");
}

// The next value of a text as an input statement reads it: blanks around it dropped, up
// to the next comma or line end (a quoted value up to its closing quote); none at the end.
std::optional<std::string> nextValue(const std::string& text, std::size_t& at) {
    if (at >= text.size()) return std::nullopt;
    const auto blank = [&](std::size_t i) { return i < text.size() && (text[i] == ' ' || text[i] == '\t'); };
    while (blank(at)) ++at;
    std::string value;
    if (at < text.size() && text[at] == '"') {
        const std::size_t close = text.find('"', at + 1);
        value = text.substr(at + 1, close == std::string::npos ? std::string::npos : close - at - 1);
        at = close == std::string::npos ? text.size() : close + 1;
        while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') ++at;
    } else {
        const std::size_t end = text.find_first_of(",\r\n", at);
        value = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end;
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    }
    if (at < text.size() && text[at] == ',')
        ++at;
    else if (at < text.size() && text[at] == '\r')
        at += (at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
    else if (at < text.size() && text[at] == '\n')
        ++at;
    return value;
}

// The unit box Index shows after its value ("" for a box of a word or a bare number).
std::string unitOf(const Program& program, int16_t Index) {
    const auto at = static_cast<std::size_t>(Index);
    const auto& units = program.input.ParamUnits;
    return at < units.size() ? units[at] : std::string();
}

// A box's text without blanks around it and without its unit, when it still shows it.
std::string typedNumber(const std::string& text, const std::string& unit) {
    std::string number = text;
    if (!unit.empty() && number.ends_with(unit)) number.resize(number.size() - unit.size());
    return vb::Trim(number);
}

// Whether the text typed is the value the entry holds: the same word, or the same number
// in any spelling ("56.30" for 56.3).
bool unchanged(const std::string& held, const std::string& typed, bool word) {
    if (word) return vb::Trim(held) == typed;
    return isPlainNumber(held) && vb::Val(held) == vb::Val(typed);
}

// The name of box index's value in the grader's messages.
std::string valueName(int16_t index, const ParamArray& P) {
    const auto box = boxRange(index, P);
    return box ? box->key : "This value";
}

// Why a value given to box index (typed, picked or, by `step`, stepped) would not stand once
// its change is taken, in words for the grader; nothing when it stands. The closing steps of
// every change work the spread and the estimated weight out again, and the change puts back
// a value the others give (a millimetre value, a girdle mean, the pavilion depth, a
// painting). A step stands where it goes at least as far as the step (a rule may take it
// further).
std::optional<std::string> notStanding(int16_t index, const ParamArray& P, const std::string& given,
                                       const ManualEntryTrial& trial, double step = 0) {
    const std::string follows = valueName(index, P) + " follows from the other values: " +
                                (step == 0 ? "a value given to it would not stay" : "its arrow cannot move it") +
                                ". Nothing was changed.";
    if (index == stone::Spread || index == stone::EstimatedWeight) return follows;
    constexpr double kSlack = 1e-9;
    const double reached = vb::Val(trial.values.at(static_cast<std::size_t>(index))), target = vb::Val(given);
    const bool stands = step > 0   ? reached >= target - kSlack
                        : step < 0 ? reached <= target + kSlack
                                   : std::fabs(reached - target) <= kSlack;
    if (stands) return std::nullopt;
    return follows;
}

// Every refusal of a value given to a box, in the words of the scan export's refusal.
std::string refusal(ValueFrom from, const std::string& what) {
    const char* how = from == ValueFrom::Typed ? "typed" : from == ValueFrom::Picked ? "picked" : "stepped";
    return std::string("The value ") + how + " is impossible: " + what +
           ". It was not taken: nothing was graded or stored.";
}

// Why the text given to box index is no value of a polished diamond, as a refusal.
std::optional<std::string> impossibleValue(ValueFrom from, int16_t index, const std::string& number,
                                           const ParamArray& P) {
    const auto why = impossibleBoxValue(index, number, P);
    return why ? std::optional(refusal(from, *why)) : std::nullopt;
}

// Why the value given cannot be taken, as the trial of its change `trial` says: a rule that
// refuses it (a diameter above the stone's own) in the rule's words, else the first value it
// derives that leaves its range or the first measure whose extremes it puts out of order,
// named after the value given; nothing when they all hold.
std::optional<std::string> impossibleOutcome(ValueFrom from, int16_t index, const std::string& number,
                                             const ParamArray& before, const ManualEntryTrial& trial) {
    if (!trial.refusal.empty()) return trial.refusal;
    const auto leaving = impossibleEdit(before, trial.values);
    if (!leaving) return std::nullopt;
    const auto typedBox = boxRange(index, before);
    // A refusal that names the value given first needs no word of its own.
    if (typedBox && leaving->starts_with(typedBox->key + "=")) return refusal(from, *leaving);
    const std::string typed = (typedBox ? typedBox->key : "the box's value") + "=" + number;
    return refusal(from, typed + " gives " + *leaving);
}

// The box shows its value as before the focus, selected for the next try; the entry
// keeps it. A value taken since the focus came (a command chosen with the focus kept in the
// box) is shown as the focus shows it, bare.
void showValueAgain(Program& program, int16_t index) {
    auto& w = window(program);
    auto& box = w.TeBox[index];
    const std::string& held = program.input.StoneParams.at(static_cast<std::size_t>(index));
    const std::string withUnit = held + unitOf(program, index);
    vb::step([&] {
        box.setText(w.boxBeforeFocus.box == index && w.boxBeforeFocus.text == withUnit ? withUnit : held);
        box.setSelStart(0);
        box.setSelLength(forms::characterCount(box.Text()));
    });
}

// A step typed into the step box (its number): one of the spinner's steps moves the spinner
// there; any other is said and the step stays. Nothing of the stone changes either way.
void takeTypedStep(Program& program, const std::string& number) {
    auto& w = window(program);
    auto& spinner = w.UpDown[stone::SpinStep];
    if (number.empty()) return showValueAgain(program, stone::SpinStep);
    const auto size = std::find_if(w.StepSizes.begin(), w.StepSizes.end(), [&](const std::string& s) {
        return isPlainNumber(number) && vb::Val(s) == vb::Val(number);
    });
    if (size == w.StepSizes.end()) {
        showValueAgain(program, stone::SpinStep);
        std::string steps;
        for (const std::string& s : w.StepSizes) steps += (steps.empty() ? "" : ", ") + s;
        platform::MessageRequest message;
        message.prompt = "The step is one of " + steps + ". The step stays " +
                         program.input.StoneParams[stone::SpinStep] + ": nothing was changed.";
        message.icon = platform::MsgBoxIcon::Exclamation;
        program.dialogs().msgBox(message);
        return;
    }
    // The spinner's change shows the step in its own spelling and keeps it for the next start.
    const int chosen = static_cast<int>(size - w.StepSizes.begin());
    if (spinner.Value() != chosen) vb::step([&] { spinner.setValue(chosen); });
    showStepSize(program);
}

// The fifteen values of a preset, in line order.
using PresetValues = std::array<std::string, std::size(kPresetEntries)>;

// The stone with a preset in place: its fifteen values, the crown height its table and
// crown angle give and the total depth that crown height, the stone's pavilion depth and
// the preset's girdle add up to.
ParamArray withPreset(ParamArray stone, const PresetValues& values) {
    for (std::size_t line = 0; line < values.size(); ++line)
        stone[static_cast<std::size_t>(kPresetEntries[line])] = values[line];
    const double crownHeight = geometry::crownHeight(vb::Val(stone[stone::Table]), vb::Val(stone[stone::CrownAngle]));
    stone[stone::CrownHeight] = vb::CStr(xPublicVar::RoundOff(vb::Variant(crownHeight), 2));
    stone[stone::TotalDepth] = vb::CStr(vb::Val(stone[stone::CrownHeight]) + vb::Val(stone[stone::PavilionDepth]) +
                                        vb::Val(stone[stone::GirdleBezel]));
    return stone;
}

// The values of preset keyyy. A file that is missing or not a whole preset (fewer than
// fifteen values, one that is no number, a value or a depth no polished diamond has) is
// refused by name, and nothing is given; a file that cannot be read is named by the road.
std::optional<PresetValues> presetRead(Program& program, const std::string& xFil, int16_t keyyy) {
    const auto file = presetFile(program, xFil, keyyy);
    const auto refused = [&](const std::string& why) -> std::optional<PresetValues> {
        platform::MessageRequest message;
        message.prompt =
            "The preset of Ctrl+F" + std::to_string(keyyy) + " was not loaded: " + why + ". Nothing was changed.";
        message.icon = platform::MsgBoxIcon::Exclamation;
        program.dialogs().msgBox(message);
        return std::nullopt;
    };
    std::optional<std::string> text;
    try {
        text = platform::readPlainFileIfPresent(file, platform::kLargestTextFile);
    } catch (const vb::Failure&) {
        return std::nullopt;  // named as the road's file that could not be read
    }
    if (!text)
        return refused("there is no file " + file.string() + " (a right click on CTRL+F" + std::to_string(keyyy) +
                       " stores the stone's proportions there)");
    const ParamArray& P = program.input.StoneParams;
    PresetValues values;
    std::size_t at = 0;
    for (std::size_t line = 0; line < values.size(); ++line) {
        const int index = kPresetEntries[line];
        const auto box = boxRange(index, P);
        const std::string key = box ? box->key : "value " + std::to_string(line + 1);
        const std::optional<std::string> value = nextValue(*text, at);
        if (!value)
            return refused(file.string() + " holds " + std::to_string(line) + " of the 15 values of a preset (" + key +
                           " is missing)");
        if (!isPlainNumber(*value))
            return refused(file.string() + " holds \"" + *value + "\" as " + key + " (line " +
                           std::to_string(line + 1) + "), which is no number");
        values[line] = inKeptDecimals(index, vb::CStr(vb::CDbl(*value)));
    }
    const ParamArray withValues = withPreset(P, values);
    if (const auto leaving = impossibleValues(P, withValues)) return refused(file.string() + " gives " + *leaving);
    // The stone the preset makes once its change works out the values it gives.
    const ManualEntryTrial trial = wholeSetOutcome(program, withValues, stone::PresetRead);
    if (!trial.refusal.empty()) return refused(file.string() + " is refused: " + trial.refusal);
    if (const auto leaving = impossibleEdit(P, trial.values)) return refused(file.string() + " gives " + *leaving);
    return values;
}

// A whole preset becomes the stone: its values, then the manual derivation of a whole set.
void takePreset(Program& program, const PresetValues& values) {
    program.input.StoneParams = withPreset(program.input.StoneParams, values);
    program.grading.ChangedParamIndex = stone::PresetRead;
    Update_Manual(program, ManualChange::WholeSet);
}

// The text of box Index given as Enter gives it: the step box's to the step spinner, any
// other box's to takeBoxValue. True when a value of the stone was taken.
bool takeTypedText(Program& program, int16_t Index) {
    const std::string number = typedNumber(window(program).TeBox[Index].Text(), unitOf(program, Index));
    // The step box chooses how far the arrows go: no value of the stone.
    if (Index == stone::SpinStep) {
        takeTypedStep(program, number);
        return false;
    }
    return takeBoxValue(program, Index, number, ValueFrom::Typed);
}

}  // namespace

void TeBox_GotFocus(Program& program, int16_t Index) {
    program.grading.ChangedParamIndex = vb::Variant(static_cast<int>(Index));
    // The focus names the value, but nothing changed it: a command before a value is taken
    // runs none of its rules (a tile click after a click into a box moved a locked value).
    valueChangeTaken(program, Index);
    auto& w = window(program);
    auto& box = w.TeBox[Index];
    w.boxBeforeFocus = {Index, box.Text()};
    vb::step([&] {
        box.setText(program.input.StoneParams.at(static_cast<std::size_t>(Index)));
        box.setSelStart(0);
        box.setSelLength(forms::characterCount(box.Text()));
    });
}

bool takeTypedValue(Program& program, int16_t Index) {
    return window(program).TeBox[Index].Typed() && takeTypedText(program, Index);
}

bool TeBox_LostFocus(Program& program, int16_t Index) {
    auto& box = window(program).TeBox[Index];
    const bool taken = takeTypedValue(program, Index);
    const std::string& value = program.input.StoneParams.at(static_cast<std::size_t>(Index));
    const std::string unit = unitOf(program, Index);
    if (!unit.empty() && box.Text() == value) vb::step([&] { box.setText(value + unit); });
    return taken;
}

bool TeBox_KeyDown(Program& program, int16_t Index, int KeyCode, int /*Shift*/) {
    return KeyCode == kEnter && takeTypedText(program, Index);
}

bool takeBoxValue(Program& program, int16_t Index, const std::string& given, ValueFrom from) {
    // A value given while the boxes show the GIA-rounded set changes the stone shown: the
    // other boxes show it again first.
    leaveGiaValuesView(program, Index);
    // A value with more decimals than its entry keeps is taken with those: the next tile
    // click would round the value graded.
    const std::string number = inKeptDecimals(Index, given);
    auto& w = window(program);
    auto& input = program.input;
    const auto at = static_cast<std::size_t>(Index);
    auto& box = w.TeBox[Index];
    const std::string shownBefore = box.Text();
    // A value not taken leaves the box as it was: a typed one shows the value again, selected
    // for the next try; a picked one shows the box as before the pick.
    const auto notTaken = [&] {
        if (from == ValueFrom::Typed)
            showValueAgain(program, Index);
        else
            vb::step([&] { box.setText(shownBefore); });
        return false;
    };
    // An empty value, and the value the box already holds, change nothing: no value is
    // derived, graded or stored. A value no polished diamond has, given or derived, is
    // refused the same way, and the grader is told why.
    if (number.empty() || unchanged(input.StoneParams.at(at), number, stone::holdsWord(Index))) return notTaken();
    // A window without a stone has no value to change.
    if (mainWindowStoneMissing(program, from == ValueFrom::Picked ? "The value picked" : "The edit")) return notTaken();
    // A box of a number without a range (the step size, the painting sum) takes a number
    // other than 0, which it shows and no step reads.
    if (!stone::holdsWord(Index) && !boxRange(Index, input.StoneParams) &&
        (!isPlainNumber(number) || vb::Val(number) == 0))
        return notTaken();
    // The trial reads the value where a typed one stands: in its box.
    vb::step([&] { box.setText(number); });
    std::optional<std::string> impossible;
    if (!stone::holdsWord(Index)) impossible = impossibleValue(from, Index, number, input.StoneParams);
    if (!impossible && !stone::holdsWord(Index)) {
        const ManualEntryTrial trial = manualEntryOutcome(program, Index, from == ValueFrom::Typed);
        impossible = impossibleOutcome(from, Index, number, input.StoneParams, trial);
        // The step size is the arrows' own, no value of the stone.
        if (!impossible && Index != stone::SpinStep) impossible = notStanding(Index, input.StoneParams, number, trial);
    }
    if (impossible) {
        notTaken();
        platform::MessageRequest message;
        message.prompt = *impossible;
        message.icon = platform::MsgBoxIcon::Exclamation;
        program.dialogs().msgBox(message);
        return false;
    }
    // Ticking manual entry shows every entry again, the edited box included: the value is
    // put back, or the first commit after a load would lose it.
    vb::step([&] { w.Manual_entry.setValue(1); });
    vb::step([&] {
        if (box.Text() != number) box.setText(number);
    });
    input.PrevCrownHeight = input.StoneParams.at(stone::CrownHeight);
    // A typed box 12 commits with the entry its focus chose; a picked value names its own.
    if (Index != stone::GirdleBezel || from == ValueFrom::Picked)
        program.grading.ChangedParamIndex = vb::Variant(static_cast<int>(Index));
    // A typed value goes past the total-depth lock (its tag reads as neither locked nor
    // free meanwhile); after it the lock holds again as its box shows it. A picked value
    // keeps every held value, the total depth's too.
    auto& depthLock = w.CheBx[stone::TotalDepth];
    const std::string depthLockTag = depthLock.Tag();
    if (from == ValueFrom::Typed) vb::step([&] { depthLock.setTag("10"); });
    input.ScanValuesMode = false;
    Update_Manual(program, from == ValueFrom::Typed ? ManualChange::GivenValue : ManualChange::PickedValue);
    if (from == ValueFrom::Typed) {
        vb::step([&] { depthLock.setTag(depthLockTag); });
        // The stone stands as the typed value's change left it, under the lock it shows.
        changeTakenOnStoneShown(program);
    }
    return true;
}

std::optional<std::string> refusedStep(Program& program, int16_t Index, double step) {
    const ParamArray& P = program.input.StoneParams;
    const std::string& held = P.at(static_cast<std::size_t>(Index));
    const std::string name = valueName(Index, P);
    if (!isPlainNumber(held)) return name + " holds no number to step. Nothing was changed.";
    const std::string stepped = vb::CStr(vb::Val(held) + step);
    if (inKeptDecimals(Index, stepped) != stepped)
        return name + " is kept with fewer decimals than a step of " + vb::CStr(std::fabs(step)) +
               ": its arrow cannot move it. Nothing was changed.";
    if (auto why = impossibleValue(ValueFrom::Stepped, Index, stepped, P)) return why;
    const ManualEntryTrial trial = stepOutcome(program, Index, stepped);
    if (!trial.refusal.empty()) return trial.refusal;
    if (auto why = notStanding(Index, P, stepped, trial, step)) return why;
    return impossibleOutcome(ValueFrom::Stepped, Index, stepped, P, trial);
}

std::optional<std::string> refusedFiveStep(Program& program, std::span<const int> entries, double step) {
    const ParamArray& P = program.input.StoneParams;
    ParamArray stepped = P;
    for (const int entry : entries) {
        const std::string& held = P.at(static_cast<std::size_t>(entry));
        if (!isPlainNumber(held))
            return valueName(static_cast<int16_t>(entry), P) + " holds no number to step. Nothing was changed.";
        stepped.at(static_cast<std::size_t>(entry)) = vb::CStr(vb::Val(held) + step);
    }
    for (const int entry : entries)
        if (auto why = impossibleValue(ValueFrom::Stepped, static_cast<int16_t>(entry),
                                       stepped.at(static_cast<std::size_t>(entry)), P))
            return why;
    if (auto why = impossibleEdit(P, stepped)) return refusal(ValueFrom::Stepped, *why);
    return std::nullopt;
}

void TeBox_KeyPress(Program& /*program*/, int16_t Index, int& KeyAscii) {
    // The boxes of words take any character; the others a number's: digits, the point
    // and the sign. Enter, Backspace and the other control keys pass.
    if (stone::holdsWord(Index) || KeyAscii < 32) return;
    const bool numeric = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == '-';
    if (!numeric) KeyAscii = 0;
}

void TeBox_MouseMove(Program& program, int16_t Index) {
    auto& w = window(program);
    w.CapInfo.setCaption(helpLine(w.TeBox[Index].ToolTipText()));
}

bool cmdF_MouseDown(Program& program, int16_t Index, int16_t Button, int16_t /*Shift*/, float /*X*/, float /*Y*/) {
    // A preset is taken into the stone shown, or kept from it: a window without one has neither.
    if ((Button == kRightButton || Button == kLeftButton) &&
        mainWindowStoneMissing(program, "The preset CTRL+F" + std::to_string(Index)))
        return false;
    if (Button == kRightButton) {
        writefile(program, "Funcs", Index);
    } else if (Button == kLeftButton) {
        auto& w = window(program);
        const std::optional<PresetValues> preset = presetRead(program, "Funcs", Index);
        if (!preset) return false;
        vb::step([&] { w.Manual_entry.setValue(1); });
        takePreset(program, *preset);
        if (w.Ref_Rep.Value() == 1) w.refreshReports();
        return true;
    }
    return false;
}

void writefile(Program& program, const std::string& xFil, int16_t keyyy) {
    const auto file = presetFile(program, xFil, keyyy);
    bool written = false;
    vb::step([&] {
        std::vector<std::string> lines;
        for (int index : kPresetEntries) lines.push_back(program.input.StoneParams.at(static_cast<std::size_t>(index)));
        platform::writeLines(file, lines);
        written = true;
    });
    platform::MessageRequest message;
    // A file that could not be written is said so, rather than confirmed.
    message.prompt = written ? "Succesful Programming in Function Key no F" + std::to_string(keyyy)
                             : "Function Key no F" + std::to_string(keyyy) + " not programmed: " + file.string() +
                                   " cannot be written";
    if (!written) message.icon = platform::MsgBoxIcon::Exclamation;
    program.dialogs().msgBox(message);
}

bool Readfile(Program& program, const std::string& xFil, int16_t keyyy) {
    const std::optional<PresetValues> preset = presetRead(program, xFil, keyyy);
    if (preset) takePreset(program, *preset);
    return preset.has_value();
}

std::string helpLine(const std::string& toolTip) {
    std::string line(1, ' ');
    line += vb::UCase(toolTip);
    return line;
}

}  // namespace facetrix
