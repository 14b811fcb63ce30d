// In-place editing of the parameter boxes, their help line and the parameter presets.

#include "app/parameter_boxes.h"

#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/leading_number.h"
#include "common/round_off.h"
#include "forms/forms.h"
#include "forms/text_box.h"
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

// Every refusal of a typed value, in the words of the scan export's refusal.
std::string refusal(const std::string& what) {
    return "The value typed is impossible: " + what + ". It was not taken: nothing was graded or stored.";
}

// Why the text typed into box index is no value of a polished diamond, as a refusal.
std::optional<std::string> impossibleValue(int16_t index, const std::string& number, const ParamArray& P) {
    const auto why = impossibleBoxValue(index, number, P);
    return why ? std::optional(refusal(*why)) : std::nullopt;
}

// Why the values the edit derives are none of a polished diamond's: the first that leaves
// its range, named after the value typed; nothing when they all hold.
std::optional<std::string> impossibleOutcome(Program& program, int16_t index, const std::string& number) {
    const ParamArray& before = program.input.StoneParams;
    const ManualEntryTrial trial = manualEntryOutcome(program, index);
    // A value its rule refuses (a diameter above the stone's own) is refused in the rule's
    // words before anything changes.
    if (!trial.refusal.empty()) return trial.refusal;
    const auto leaving = firstValueLeavingRange(before, trial.values);
    if (!leaving) return std::nullopt;
    const auto typedBox = boxRange(index, before);
    const std::string typed = (typedBox ? typedBox->key : "the box's value") + "=" + number;
    return refusal(typed + " gives " + *leaving);
}

// The box shows its value as before the focus, selected for the next try; the entry
// keeps it.
void showValueAgain(Program& program, int16_t index) {
    auto& w = window(program);
    auto& box = w.TeBox[index];
    const std::string& held = program.input.StoneParams.at(static_cast<std::size_t>(index));
    vb::step([&] {
        box.setText(w.boxBeforeFocus.box == index ? w.boxBeforeFocus.text : held);
        box.setSelStart(0);
        box.setSelLength(forms::characterCount(box.Text()));
    });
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
        values[line] = vb::CStr(vb::CDbl(*value));
    }
    const ParamArray stone = withPreset(P, values);
    if (const auto leaving = firstLeavingRange(P, stone)) {
        const auto box = boxRange(*leaving, stone);
        const std::string& value = stone.at(static_cast<std::size_t>(*leaving));
        return refused(file.string() + " gives " + outsideRange(box->key, value, box->range, box->on));
    }
    return values;
}

// A whole preset becomes the stone: its values, then the manual derivation of a whole set.
void takePreset(Program& program, const PresetValues& values) {
    program.input.StoneParams = withPreset(program.input.StoneParams, values);
    program.grading.ChangedParamIndex = stone::PresetRead;
    Update_Manual(program, ManualChange::WholeSet);
}

}  // namespace

void TeBox_GotFocus(Program& program, int16_t Index) {
    program.grading.ChangedParamIndex = vb::Variant(static_cast<int>(Index));
    auto& w = window(program);
    auto& box = w.TeBox[Index];
    w.boxBeforeFocus = {Index, box.Text()};
    vb::step([&] {
        box.setText(program.input.StoneParams.at(static_cast<std::size_t>(Index)));
        box.setSelStart(0);
        box.setSelLength(forms::characterCount(box.Text()));
    });
}

void TeBox_LostFocus(Program& program, int16_t Index) {
    auto& box = window(program).TeBox[Index];
    const auto at = static_cast<std::size_t>(Index);
    const auto& input = program.input;
    const std::string& value = input.StoneParams.at(at);
    const std::string unit = at < input.ParamUnits.size() ? input.ParamUnits[at] : std::string();
    if (!unit.empty() && box.Text() == value) vb::step([&] { box.setText(value + unit); });
}

bool TeBox_KeyDown(Program& program, int16_t Index, int KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) return false;
    auto& w = window(program);
    auto& input = program.input;
    const auto at = static_cast<std::size_t>(Index);
    const std::string typed = w.TeBox[Index].Text();
    const std::string unit = at < input.ParamUnits.size() ? input.ParamUnits[at] : std::string();
    const std::string number = typedNumber(typed, unit);
    // An empty box, and the value the box already holds, change nothing: the box shows its
    // value again, and no value is derived, graded or stored. A value no polished diamond
    // has, typed or derived, is refused the same way, and the grader is told why.
    if (number.empty() || unchanged(input.StoneParams.at(at), number, stone::holdsWord(Index))) {
        showValueAgain(program, Index);
        return false;
    }
    // A box of a number without a range (the step size, the painting sum) takes a number
    // other than 0, which it shows and no step reads.
    if (!stone::holdsWord(Index) && !boxRange(Index, input.StoneParams) &&
        (!isPlainNumber(number) || vb::Val(number) == 0)) {
        showValueAgain(program, Index);
        return false;
    }
    std::optional<std::string> impossible;
    if (!stone::holdsWord(Index)) impossible = impossibleValue(Index, number, input.StoneParams);
    if (!impossible && !stone::holdsWord(Index)) impossible = impossibleOutcome(program, Index, number);
    if (impossible) {
        showValueAgain(program, Index);
        platform::MessageRequest message;
        message.prompt = *impossible;
        message.icon = platform::MsgBoxIcon::Exclamation;
        program.dialogs().msgBox(message);
        return false;
    }
    // Ticking manual entry shows every entry again, the edited box included: the typed
    // text is put back, or the first commit after a load would lose it.
    vb::step([&] { w.Manual_entry.setValue(1); });
    vb::step([&] {
        if (w.TeBox[Index].Text() != typed) w.TeBox[Index].setText(typed);
    });
    input.PrevCrownHeight = input.StoneParams.at(stone::CrownHeight);
    // Box 12 commits with the entry its focus chose.
    if (Index != stone::GirdleBezel) program.grading.ChangedParamIndex = vb::Variant(static_cast<int>(Index));
    // The typed value goes past the total-depth lock (its tag reads as neither locked nor
    // free meanwhile); after it the lock holds again as its box shows it.
    auto& depthLock = w.CheBx[stone::TotalDepth];
    const std::string depthLockTag = depthLock.Tag();
    vb::step([&] { depthLock.setTag("10"); });
    input.ScanValuesMode = false;
    Update_Manual(program, ManualChange::OneValue);
    vb::step([&] { depthLock.setTag(depthLockTag); });
    return true;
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
