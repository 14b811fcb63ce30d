// Opening a saved stone file, and the side measurement "out.txt".

#include "app/stone_file_open.h"

#include "app/commands_on_stone_shown.h"
#include "app/loaded_stone_grading.h"
#include "app/new_stone.h"
#include "app/report_commands.h"
#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/leading_number.h"
#include "common/recut_state.h"
#include "common/round_off.h"
#include "common/shape_names.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/stone_edit.h"
#include "input/borderline_state.h"
#include "input/box_ranges.h"
#include "input/gia_rounded_sets.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/scan_export_reader.h"
#include "input/shown_stone_identity.h"
#include "input/stone_files.h"
#include "input/stone_size.h"
#include "input/weight_estimate.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/text_input.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace facetrix {

namespace {

// A number value where a text that does not read as a number counts as 0.
double numberOr0(const std::string& text) { return vb::IsNumeric(text) ? vb::CDbl(text) : 0; }

// The opening's defaults of the values a stone file leaves out ("-"); the entries filled.
std::vector<int> completeStoneValues(ParamArray& P);

// The key that names entry i's value for the grader.
std::string keyOf(int i, const ParamArray& P) {
    const auto box = boxRange(i, P);
    return box ? box->key : "value " + std::to_string(i + 1);
}

// Whether the number a file gives for an entry stands once the opening derived the stone:
// the same number, to the digits the derivation writes it with.
bool stands(const std::string& given, const std::string& derived) {
    if (!isPlainNumber(given) || !isPlainNumber(derived)) return sameStoneValue(given, derived);
    const auto point = derived.find('.');
    const int digits = point == std::string::npos ? 0 : static_cast<int>(derived.size() - point - 1);
    return std::fabs(vb::Val(given) - vb::Val(derived)) <= 0.5 * std::pow(10.0, -digits) + 1e-9;
}

// The stone as loaded of a stone file is a scan's as its load kept it: a round brilliant,
// a number in every value a scan gives, each in its range and the extremes in order. Why
// not, or nothing.
std::optional<std::string> impossibleAsLoaded(const ParamArray& loaded) {
    const std::string& type = loaded.at(stone::CuttingType);
    if (!isBrilliant(type))
        return "its stone as loaded is of cutting type " + type +
               ": the main window grades polished round brilliants only";
    for (const StoneParamKey& key : stoneParamKeys())
        if (!stone::holdsWord(key.index) && loaded.at(static_cast<std::size_t>(key.index)) == "-")
            return "its stone as loaded leaves " + keyOf(key.index, loaded) +
                   " out (\"-\"), which the scan of every stone gives";
    if (auto why = impossibleEdit(noValues(), loaded)) return "its stone as loaded holds " + *why;
    return std::nullopt;
}

}  // namespace

// The stone a stone file read whole gives, or why it holds none the main window takes. The
// edit is taken as the same edit typed on the stone as loaded: each value it changes is
// one its box takes typed (the range of a typed value, a 0 where a 0 is a value); a value
// it leaves out ("-") is filled by the opening's defaults, or follows from the others
// (a millimetre value, say), and is named; a value that follows from the others is the
// one they give; the extremes stay in order and the stone no wider than its stone as
// loaded. Nothing is replaced without a word: a table above 90 stays, a 0 is no value
// left out, and a value nothing fills is refused.
std::variant<StoneOfFile, std::string> stoneOfFile(Program& program, const StoneFileBlocks& blocks) {
    const ParamArray& loaded = blocks.actual;
    if (auto why = impossibleAsLoaded(loaded)) return *why;
    StoneOfFile opened{blocks.stone, {}};
    ParamArray& P = opened.edit;
    const std::string its = "its stone as edited";
    const std::string& type = P.at(stone::CuttingType);
    if (!isBrilliant(type))
        return its + " is of cutting type " + type + ": the main window grades polished round brilliants only";
    // The opening's own figures: the recut weight it estimates, the spread it sets with it,
    // and the culet as scanned, which its derivation keeps.
    const auto ownFigure = [](int i) {
        return i == stone::EstimatedWeight || i == stone::Spread || i == stone::CuletCopy || i == stone::CuletMmCopy;
    };
    for (int i = stone::SpinStep + 1; i <= kLastStoneParam; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (stone::holdsWord(i) || ownFigure(i) || P.at(at) == "-" || sameStoneValue(P.at(at), loaded.at(at))) continue;
        if (auto why = impossibleBoxValue(i, P.at(at), P)) return its + " holds " + *why;
        // A value every edit starts from none stays as loaded, or is 0: its box takes no
        // other typed.
        const bool zeroed = std::find(std::begin(kValuesEveryEditZeroes), std::end(kValuesEveryEditZeroes), i) !=
                            std::end(kValuesEveryEditZeroes);
        if (zeroed && vb::Val(P.at(at)) != 0)
            return its + " holds " + keyOf(i, P) + "=" + P.at(at) + " where its stone as loaded holds " +
                   loaded.at(at) + ": an edit keeps that value or starts it from 0, and its box takes no value typed";
    }
    const ParamArray given = P;
    const std::vector<int> defaulted = completeStoneValues(P);
    if (auto why = widerThan(P, loaded.at(stone::Diameter), loaded.at(stone::DiameterMax)))
        return its + " is wider than its stone as loaded: " + *why;
    const ManualEntryTrial derived = openedStoneOutcome(program, P, loaded);
    if (!derived.refusal.empty()) return its + " is refused: " + derived.refusal;
    const ParamArray& D = derived.values;
    const auto checked = [&](int i) { return !ownFigure(i) && boxRange(i, D); };
    const auto filled = [&](int i) {
        return given.at(static_cast<std::size_t>(i)) == "-" ||
               std::find(defaulted.begin(), defaulted.end(), i) != defaulted.end();
    };
    // A value left out, or the pavilion depth of the default angle: a number in its box's
    // range, as a value a typed one works out is, and named.
    for (int i = stone::SpinStep + 1; i <= kLastStoneParam; ++i) {
        if (!checked(i) || !filled(i)) continue;
        const std::string& value = D.at(static_cast<std::size_t>(i));
        const auto box = boxRange(i, D);
        const bool inRange = isPlainNumber(value) && box->holds(vb::Val(value));
        if (!inRange)
            return its + " leaves " + box->key + " out (\"-\"), and nothing fills it with a value" +
                   (isPlainNumber(value) ? ": " + outsideRange(box->key, value, box->range, box->on) : std::string());
        opened.filled.push_back(box->key + "=" + value);
    }
    // The values as given, before the ones that follow from them are worked out again: their
    // ranges and extremes; their agreement is the stone's worked out.
    if (auto why = impossibleValues(loaded, P)) return its + " holds " + *why;
    // A value that follows from others the file left out is worked out again with them; one
    // that disagrees with the values the file gives is no stone's.
    for (int i = stone::SpinStep + 1; i <= kLastStoneParam; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!checked(i) || filled(i) || stands(P.at(at), D.at(at))) continue;
        if (defaulted.empty())
            return its + " holds " + keyOf(i, D) + "=" + P.at(at) +
                   ", which follows from its other values: they give " + D.at(at);
        opened.filled.push_back(keyOf(i, D) + "=" + D.at(at));
    }
    if (auto why = impossibleEdit(loaded, D)) return its + " holds " + *why;
    return opened;
}

namespace {

// Why the file read is no stone saved whole: a scan export, or a file that does not hold
// both blocks whole; nothing for a stone file.
std::optional<std::string> notAStoneFile(const std::string& path, const StoneFileBlocks& blocks) {
    if (isScanExport(path)) return "it is a scan export: open it with \"Open Vuvide Polish Data\"";
    return notWholeStone(blocks);
}

// The LGM (crown and pavilion angle together) of the stone shown, its own.
void takeOwnLgm(Program& program) {
    auto& input = program.input;
    vb::step([&] {
        input.LgmValue =
            vb::CStr(vb::Val(input.StoneParams[stone::CrownAngle]) + vb::Val(input.StoneParams[stone::PavilionAngle]));
    });
}

// A stone opened from a stone file has no symmetry measurements: no grading takes the
// symmetry grade or the pavilion-depth spread of the stone before.
void forgetScanSymmetry(Program& program) {
    program.symmetry.SymGrade = vb::Variant();
    program.symmetry.SymmetryDetails[symmetryDetailIndex(kLgmDevRow, 1)].clear();
}

// Its GIA symmetry tables and grade show "-" (the window's rule sets the symmetry recut's
// buttons from the stone's own first GIA grade), the database symmetry laboratory's class too.
void showNoScanSymmetry(Program& program) {
    vb::step([&] { refreshGiaSymmetry(program); });
    vb::step([&] {
        const std::string lab = mainwin::symmetryLabText(program);
        if (lab != "GIA") mainwin::setSymmetryClassText(program, GetSymClass(program, lab));
    });
    takeOwnLgm(program);
}

// The file's stone as loaded graded as the load of its scan grades it, before its edit is
// shown: the grade shown as loaded and the first GIA grade, which the symmetry recut's
// buttons follow, are its own (the stone before's, or the edit's, were taken); the stone
// shown is the edit again.
void gradeStoneAsLoaded(Program& program) {
    auto& input = program.input;
    const ParamArray edit = input.StoneParams;
    input.StoneParams = input.ActualParams;
    input.StoneParams[stone::SpinStep] = edit[stone::SpinStep];
    takeOwnLgm(program);
    bool full = false;
    vb::step([&] { UpdateData(program, full); });
    vb::step([&] { TbPic_Click(program, program.grading.CutLabIndex); });
    vb::step([&] { rememberStartGiaGrade(program); });
    vb::step([&] { mainwin::keepGradesAsLoaded(program); });
    input.StoneParams = edit;
}

// Whether the stone shown is an edit of its stone as loaded: a value of the stone differs
// (the step size is the spinner's, and each set estimates its own recut weight).
bool editOfStoneAsLoaded(const InputState& input) {
    for (int i = stone::SpinStep + 1; i <= kLastStoneParam; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i != stone::EstimatedWeight && !sameStoneValue(input.StoneParams.at(at), input.ActualParams.at(at)))
            return true;
    }
    return false;
}

}  // namespace

// The GIA engine's class serial as its last grading left it ("" before any).
std::string lastGiaClass(Program& program) { return program.gia.GIAEngine(program).result.serial; }

namespace {

std::vector<int> completeStoneValues(ParamArray& P) {
    using vb::step;
    std::vector<int> filled;
    const auto missing = [&](int k) { return P[k] == "-"; };
    const auto fill = [&](int k, std::string value) {
        P[k] = std::move(value);
        filled.push_back(k);
    };
    if (missing(stone::Star)) fill(stone::Star, "50");
    if (missing(stone::LowerGirdleDepth)) fill(stone::LowerGirdleDepth, "80");
    if (missing(stone::LowerHalf)) fill(stone::LowerHalf, "80");
    if (missing(stone::Culet)) fill(stone::Culet, "1.4");
    if (missing(stone::Table)) fill(stone::Table, "60");
    if (missing(stone::PavilionAngle)) {
        fill(stone::PavilionAngle, "41.29");
        step([&] {
            fill(stone::PavilionDepth, vb::Format(geometry::pavilionDepth(vb::CDbl(P[stone::PavilionAngle])), "0.00"));
        });
    }
    if (missing(stone::CrownAngle)) fill(stone::CrownAngle, "32.5");
    if (missing(stone::CrownHeight))
        step([&] {
            const double table = vb::CDbl(P[stone::Table]);
            fill(stone::CrownHeight,
                 vb::CStr(xPublicVar::RoundOff(
                     vb::Variant(geometry::crownHeight(table, vb::CDbl(P[stone::CrownAngle]))), 2)));
        });
    // The girdle values left out: the mean from the depths, the bezel and bone values the
    // mean, the narrow ones 1.74 below it.
    const int girdles[] = {stone::GirdleBezel, 14, 16, 18, 20, 22, 24, 26, 28};
    if (std::none_of(std::begin(girdles), std::end(girdles), missing)) return filled;
    if (missing(stone::GirdleBezel))
        step([&] {
            fill(stone::GirdleBezel, vb::CStr(xPublicVar::RoundOff(vb::Variant(numberOr0(P[stone::TotalDepth]) -
                                                                               numberOr0(P[stone::CrownHeight]) -
                                                                               numberOr0(P[stone::PavilionDepth])),
                                                                   1)));
        });
    for (int k : {14, 16, 18, 20, 22})
        if (missing(k)) fill(k, P[stone::GirdleBezel]);
    for (int k : {24, 26, 28})
        if (missing(k)) step([&] { fill(k, vb::CStr(vb::CDbl(P[stone::GirdleBezel]) - 1.74)); });
    return filled;
}

// The values the opening filled in, for its message ("" when none).
std::string filledInWords(const std::vector<std::string>& filled) {
    if (filled.empty()) return {};
    std::string words;
    for (const std::string& value : filled) words += (words.empty() ? "" : ", ") + value;
    return "\r\nThe values it leaves out (\"-\") were filled in: " + words + ".";
}

}  // namespace

void fillRecutPanelColumn(Program& program, const std::string& giaClass) {
    auto& input = program.input;
    const auto& P = input.StoneParams;
    const int c = vb::CInt(giaClass);
    if (c > 3 || c < 0) return;
    using vb::step;
    const auto v = [&](int k) { return vb::Val(P[k]); };
    const auto cell = [c](recutCell::Row row) { return recutCell::at(row, c); };
    step([&] {
        mainwin::setRecutCell(program, cell(recutCell::Weight), vb::Format(v(stone::EstimatedWeight), "0.0000") + "C");
    });
    step([&] {
        mainwin::setRecutCell(program, cell(recutCell::WeightLoss),
                              vb::Format((v(stone::Weight) - v(stone::EstimatedWeight)) * 100, "0.00") + " Cnt");
    });
    step([&] {
        mainwin::setRecutCell(program, cell(recutCell::DiameterLoss),
                              vb::Format((input.LoadedDiameter.toNumber() - v(stone::Diameter)) * 1000, "0") + " Mic");
    });
    step([&] {
        mainwin::setRecutCell(
            program, cell(recutCell::HeightLoss),
            vb::Format((input.LoadedTotalDepthMm.toNumber() - v(stone::TotalDepthMm)) * 1000, "0") + " Mic");
    });
    step([&] { mainwin::showRecutChoice(program, c); });
    for (int i = 0; i <= kLastStoneParam; ++i) program.recut.RecutCandidates[i][c] = P[i];
    if (program.recut.panel.cell(cell(recutCell::Weight)) != "-") {
        int16_t column = static_cast<int16_t>(c);
        step([&] { SetDBData_Ivro(program, "YK08_AutoGrade_" + std::to_string(c), "RCT_", column); });
    }
}

void MnuOpen_Click(Program& program) {
    auto& input = program.input;
    using vb::step;
    // The recut proposal is left on a cancel and for a file that holds a stone; a file
    // refused leaves the stone shown as it was.
    const auto leaveProposal = [&] {
        input.FacetWareValuesSet = false;
        step([&] { mainwin::clearRecutPanel(program); });
    };

    platform::FileRequest request;
    request.filter = "YKData File|*.ykd";
    request.title = "Enter file name...";
    request.initialFolder = program.folder.path().string();
    const std::string path = program.dialogs().openFile(request);
    if (path.empty()) {
        leaveProposal();
        platform::MessageRequest message;
        message.prompt = "You cancelled";
        program.dialogs().msgBox(message);
        return;
    }

    // A file that cannot be read changes nothing.
    std::optional<StoneFileBlocks> blocks;
    const auto unread = vb::firstFailureEnds([&] { blocks = readStoneFile(path); });
    if (!blocks) {
        platform::MessageRequest message;
        message.prompt = "Failed to open/load file " + path + " (" + unread.value_or("it cannot be read") +
                         ")\r\nPlease check the path or file. The stone shown stays as it was.";
        message.icon = platform::MsgBoxIcon::Information;
        program.dialogs().msgBox(message);
        return;
    }
    // Anything but a stone saved whole is refused before the stone, the window or a file
    // changes: a value it lacks would be taken from the stone before.
    std::optional<std::string> refusal = notAStoneFile(path, *blocks);
    std::variant<StoneOfFile, std::string> opened = std::string();
    if (!refusal) {
        opened = stoneOfFile(program, *blocks);
        if (const auto* why = std::get_if<std::string>(&opened)) refusal = *why;
    }
    if (refusal) {
        platform::MessageRequest message;
        std::string reason = *refusal;
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
        message.prompt = "This is not a stone file:\r\n" + path + "\r\n" + reason +
                         ".\r\nOpen a file saved with File > Save (*.ykd). The stone shown stays as it was.";
        message.icon = platform::MsgBoxIcon::Exclamation;
        program.dialogs().msgBox(message);
        return;
    }
    leaveProposal();
    step([&] { mainwin::clearOperatorMarks(program); });
    input.ActualParams = blocks->actual;
    input.ProposalShown = false;
    program.recordWriters.RecordedAsLoaded.clear();
    // The step size stays the one the step spinner chose.
    const std::string stepSize = input.StoneParams[stone::SpinStep];
    const StoneOfFile& stone = std::get<StoneOfFile>(opened);
    input.StoneParams = stone.edit;
    input.StoneParams[stone::SpinStep] = stepSize;
    input.GiaSetsOfStone = false;
    FindGIA_StoneFile(input);
    reportConnection(program);
    forgetStoneBefore(program, "Brilliant");
    // The stone's own semi-polished mark, as the load of its scan takes it; never the mark of
    // the stone before.
    const int semi = input.StoneParams[stone::SemiPolished] == "0" ? 0 : 1;
    input.SemiPolishedFlag = static_cast<int16_t>(semi);
    step([&] { mainwin::selectPolishOption(program, semi); });
    // The stone shown is the file's as it was saved: the records' FacetWare step takes it so,
    // never switching to the stone as loaded as it does before a scan's FacetWare entry ran.
    program.gia.FacetWareFormShown = true;
    auto& P = input.StoneParams;
    const auto v = [&](int k) { return numberOr0(P[k]); };

    input.CurrentStoneFile = path;
    // A stone file names no stone id and is no export of either generation: the stone is
    // named by its file, never by the export graded before.
    input.IsCarbonExport = false;
    input.StoneId = input.StoneIdWithCounter = std::filesystem::path(path).stem().string();
    input.StoneIdCounter.clear();
    takeShownStone(program, StoneRoad::MainWindow, input.StoneId);
    const bool roadSetUp = !takeRoundRoad(program, "Brilliant");
    step([&] { mainwin::setStoneIdCaption(program, "Stone_ID= " + input.StoneId); });
    step([&] { refreshCaptionWithGeneration(program); });
    // The file holds no symmetry measurements: the symmetry of the stone before is not
    // taken for this one, nor is its pavilion-depth spread.
    forgetScanSymmetry(program);

    input.WeightFactor = 1;
    step([&] {
        P[stone::EstimatedWeight] = vb::CStr(xWGT::EstimateWeightSpread(
            input, P[stone::CuttingType], (v(stone::Diameter) + v(stone::DiameterMax)) / 2, v(stone::PavilionAngle),
            v(stone::PavilionDepth), v(stone::CrownAngle), v(stone::CrownHeight), v(stone::Table), v(stone::TotalDepth),
            v(stone::GirdleBezel), v(stone::GirdleBone), v(stone::GirdleNarrow), v(stone::Culet)));
    });
    // The weight factor is the stone as loaded's, as the load of its scan takes it: the edited
    // stone weighs what that edit of the loaded stone gives, and the stone as loaded, taken
    // again ("RELOAD ACTUAL DATA"), weighs what its scan gives.
    step([&] { input.WeightFactor = xWGT::LoadedWeightFactor(input, semi != 0); });
    input.ActualWeightFactor = input.WeightFactor;
    step([&] { mainwin::setBoxVisible(program, 40, false); });
    input.ScanValuesMode = true;
    input.PrevCrownHeight = P[stone::CrownHeight];
    // The losses of the recut panel and the recut search count from the stone as loaded, as
    // after the load of its scan: the opened stone, an edit of it, shows what it lost.
    input.LoadedDiameter = numberOr0(input.ActualParams[stone::Diameter]);
    input.LoadedTotalDepthMm = numberOr0(input.ActualParams[stone::TotalDepthMm]);
    gradeStoneAsLoaded(program);
    showNoScanSymmetry(program);
    // The stone is replaced whole: no rule of a value named before runs on it.
    program.grading.ChangedParamIndex = vb::Variant(stone::WholeSetChanged);
    bool full = false;
    step([&] { UpdateData(program, full); });
    // The opened stone is graded under every laboratory before anything shows or stores it:
    // the window, its records and the recut column are the opened stone's, never the grades
    // of the stone before.
    step([&] { TbPic_Click(program, program.grading.CutLabIndex); });
    step([&] { fillRecutPanelColumn(program, lastGiaClass(program)); });
    // An edit is recorded as the same edit typed on the stone as loaded: the actual record
    // names the values it moved, with the values as loaded.
    if (editOfStoneAsLoaded(input)) {
        input.ScanValuesMode = false;
        program.recordWriters.RecordedAsLoaded.assign(input.ActualParams.begin(), input.ActualParams.end());
    }
    step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    step([&] { SetDBData(program, "YK08_RECUT", "RCT_"); });
    step([&] { SaveFixDmc(program, "DMC_Original"); });
    step([&] { SaveFixDmc(program, "DMC_Recut"); });
    step([&] { mainwin::showGradeAsLoaded(program); });
    step([&] { mainwin::setWeightCaption(program, input.ActualParams[stone::Weight] + "C"); });
    input.StoneSaved = true;
    // The border check, the laboratory pairs and the reports, of the opened stone alone.
    step([&] { LimitGridLayout::CheckCutBorder(program, 0); });
    if (roadSetUp)
        step([&] { regradeAfterLabChange(program); });
    else
        step([&] { loadReportsOfStoneShown(program); });
    refreshOpenedStoneReports(program, true);
    program.app.wholeStoneWritten = true;
    platform::MessageRequest message;
    message.prompt = "The stone file " + path +
                     " holds the stone's proportions, not its scan's facet measurements: its symmetry is not "
                     "graded (\"-\"), and the grades that rest on those measurements (the symmetry's share of the "
                     "GIA and IIDGR grades, IIDGR's extremes) are not given." +
                     filledInWords(stone.filled);
    message.icon = platform::MsgBoxIcon::Information;
    step([&] { program.dialogs().msgBox(message); });
}

namespace {

// The entries "out.txt" fills, by item number: items 11 and 12 both give the diameter (12,
// read last, stands); item 22 the bezel and bone girdle's extremes as read and the narrow
// girdle's 1.74 below them.
struct OutItem {
    int number;
    std::vector<int> entries;
    std::vector<int> narrower;  // the entries that take the value less 1.74
};
const OutItem kOutItems[] = {
    {11, {stone::Diameter}, {}},
    {12, {stone::Diameter}, {}},
    {13, {stone::DiameterMax}, {}},
    {14, {stone::CrownHeight}, {}},
    {16, {stone::PavilionAngle}, {}},
    {17, {stone::CrownAngle}, {}},
    {22,
     {stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBoneMin, stone::GirdleBoneMax},
     {stone::GirdleNarrowMin, stone::GirdleNarrowMax}},
    {23, {stone::Table}, {}},
    {25, {stone::TotalDepth}, {}},
};
constexpr std::size_t kOutItemCount = 25;

// The value of an item: the text after its first "#", without blanks around it.
std::string outItemValue(const std::string& item) {
    const auto hash = item.find('#');
    return vb::Trim(hash == std::string::npos ? item : item.substr(hash + 1));
}

// The stone as "out.txt" would leave it, or why the file is no measurement the stone can
// take: missing, unreadable, short of its 25 items, or a value no polished diamond has (the
// typed values' ranges, the derived values' too, every measure's extremes in order), or a
// diameter above the stone's own (as a typed one is refused). The file gives the mean and
// the largest diameter: the smallest follows them, the mean lying halfway, so that the
// weight estimated from the extremes is that of the diameter taken.
std::variant<ParamArray, std::string> outTxtStone(Program& program, const std::filesystem::path& file) {
    std::vector<std::string> items;
    if (const auto unread = vb::firstFailureEnds([&] { items = platform::readListItems(file); }))
        return std::filesystem::exists(file) ? "cannot be read (" + *unread + ")" : std::string("was not found");
    if (items.size() < kOutItemCount)
        return "holds " + std::to_string(items.size()) + " items, not the " + std::to_string(kOutItemCount) +
               " of a measurement";
    const ParamArray& before = program.input.StoneParams;
    ParamArray P = before;
    struct Taken {
        int item, entry;
        std::string value;
    };
    std::vector<Taken> taken;
    for (const OutItem& item : kOutItems) {
        const std::string value = outItemValue(items[static_cast<std::size_t>(item.number - 1)]);
        for (int k : item.entries) taken.push_back({item.number, k, value});
        for (int k : item.narrower)
            taken.push_back({item.number, k, isPlainNumber(value) ? vb::CStr(vb::Val(value) - 1.74) : value});
    }
    for (const Taken& t : taken) P[static_cast<std::size_t>(t.entry)] = t.value;
    for (const Taken& t : taken)
        if (const auto why = impossibleBoxValue(t.entry, t.value, P))
            return "holds in item " + std::to_string(t.item) + " a value no polished diamond has: " + *why;
    const auto& input = program.input;
    if (const auto wider = widerThan(P, vb::Format(input.LoadedDiameter.toNumber(), "0.000"),
                                     input.ActualParams.at(stone::DiameterMax)))
        return "holds a diameter above the stone's own, which no measurement can increase: " + *wider;
    const double smallest = 2 * vb::Val(P[stone::Diameter]) - vb::Val(P[stone::DiameterMax]);
    P[stone::DiameterMin] = vb::CStr(std::round(smallest * 1000) / 1000);
    const ManualEntryTrial trial = wholeSetOutcome(program, P);
    if (!trial.refusal.empty()) return "holds values that are refused: " + trial.refusal;
    if (const auto why = impossibleEdit(before, trial.values))
        return "holds values that give one no polished diamond has: " + *why;
    return P;
}

}  // namespace

void mnu_text_Click(Program& program) {
    const auto file = program.folder.find("out.txt");
    auto taken = outTxtStone(program, file);
    if (const auto* why = std::get_if<std::string>(&taken)) {
        platform::MessageRequest message;
        message.prompt = "The measurement file " + file.string() + " " + *why +
                         ".\r\nNothing was taken: the stone shown stays as it was.";
        message.icon = platform::MsgBoxIcon::Exclamation;
        program.dialogs().msgBox(message);
        return;
    }
    auto& P = program.input.StoneParams;
    P = std::move(std::get<ParamArray>(taken));
    vb::step([&] { mainwin::setManualEntry(program, true); });
    // The whole set is the change: no box's text stands for it.
    program.grading.ChangedParamIndex = vb::Variant(stone::WholeSetChanged);
    vb::step([&] { Update_Manual(program, ManualChange::WholeSet); });
    vb::step([&] { mainwin::keepGradesAsLoaded(program); });
    vb::step([&] { mainwin::setWeightCaption(program, P[stone::Weight] + "C"); });
    vb::step([&] { mainwin::clearRecutPanel(program); });
    // The grader's entry: the records and the shown report follow the stone taken.
    stoneEdited(program);
}

}  // namespace facetrix
