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

bool isNonZeroNumber(const std::string& text) { return vb::IsNumeric(text) && vb::CDbl(text) != 0; }

// The opening's defaults and derived values of a stone read from a file (see
// completeOpenedStone).
void completeStoneValues(ParamArray& P);

// The entries whose 0 the opening's defaults take as no value and fill.
bool filledWhenZero(int entry) {
    return entry == stone::LowerGirdleDepth || entry == stone::LowerHalf ||
           (entry >= stone::GirdleBezelMin && entry <= stone::GirdleNarrowMax && entry % 2 == 0);
}

// Why a stone file read whole holds no stone the main window takes: a stone of another
// cutting type than a round brilliant; a value outside the range a typed one keeps (a value
// not given, "-" or a 0 the defaults fill, is none); a value the defaults work out outside
// its range; a measure's extremes out of order; a stone as edited wider than its stone as
// loaded. The values are checked as the file holds them, before the defaults replace any
// (a table of 99 would be graded as 60).
std::optional<std::string> impossibleStone(const StoneFileBlocks& blocks) {
    const auto check = [](const ParamArray& read, const char* name, bool completed) -> std::optional<std::string> {
        const std::string its = std::string("its stone ") + name;
        const std::string& type = read.at(stone::CuttingType);
        if (!isBrilliant(type))
            return its + " is of cutting type " + type + ": the main window grades polished round brilliants only";
        ParamArray given = read;
        for (int i = 0; i <= kLastStoneParam; ++i) {
            std::string& value = given[static_cast<std::size_t>(i)];
            if (filledWhenZero(i) && isPlainNumber(value) && vb::Val(value) == 0) value.assign(1, '-');
        }
        if (auto why = impossibleEdit(noValues(), given)) return its + " holds " + *why;
        if (!completed) return std::nullopt;
        ParamArray whole = read;
        completeStoneValues(whole);
        if (auto why = impossibleEdit(given, whole)) return its + ", with the values it lacks filled in, holds " + *why;
        return std::nullopt;
    };
    if (auto why = check(blocks.actual, "as loaded", false)) return why;
    if (auto why = check(blocks.stone, "as edited", true)) return why;
    if (auto why = widerThan(blocks.stone, blocks.actual.at(stone::Diameter), blocks.actual.at(stone::DiameterMax)))
        return "its stone as edited is wider than its stone as loaded: " + *why;
    return std::nullopt;
}

// Why the file read is no stone saved whole: a scan export, a file that does not hold
// both blocks whole, or one whose stone no polished round diamond is; nothing for a stone
// file.
std::optional<std::string> notAStoneFile(const std::string& path, const StoneFileBlocks& blocks) {
    if (isScanExport(path)) return "it is a scan export: open it with \"Open Vuvide Polish Data\"";
    if (auto why = notWholeStone(blocks)) return why;
    return impossibleStone(blocks);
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
// buttons follow, are its own (the stone before's, or the edit's, were taken). Returns that
// grade; the stone shown is the edit again.
std::string gradeStoneAsLoaded(Program& program) {
    auto& input = program.input;
    const ParamArray edit = input.StoneParams;
    input.StoneParams = input.ActualParams;
    input.StoneParams[stone::SpinStep] = edit[stone::SpinStep];
    takeOwnLgm(program);
    bool full = false;
    vb::step([&] { UpdateData(program, full); });
    vb::step([&] { TbPic_Click(program, program.grading.CutLabIndex); });
    vb::step([&] { rememberStartGiaGrade(program); });
    const std::string grade = program.grading.panel[panelRow::Overall];
    input.StoneParams = edit;
    return grade;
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

void completeOpenedStone(Program& program) { completeStoneValues(program.input.StoneParams); }

namespace {

void completeStoneValues(ParamArray& P) {
    using vb::step;
    if (P[stone::Star] == "-") P[stone::Star] = "50";
    if (!isNonZeroNumber(P[stone::LowerGirdleDepth])) P[stone::LowerGirdleDepth] = "80";
    if (!isNonZeroNumber(P[stone::LowerHalf])) P[stone::LowerHalf] = "80";
    if (P[stone::Culet] == "-") P[stone::Culet] = "1.4";
    if (P[stone::Table] == "-") P[stone::Table] = "60";
    if (P[stone::PavilionAngle] == "-") {
        P[stone::PavilionAngle] = "41.29";
        step([&] {
            P[stone::PavilionDepth] = vb::Format(geometry::pavilionDepth(vb::CDbl(P[stone::PavilionAngle])), "0.00");
        });
    }
    if (P[stone::CrownAngle] == "-") P[stone::CrownAngle] = "32.5";
    if (!vb::IsNumeric(P[stone::Table]) || vb::CDbl(P[stone::Table]) > 90) P[stone::Table] = "60";
    if (P[stone::CrownHeight] == "-")
        step([&] {
            const double table = vb::CDbl(P[stone::Table]);
            P[stone::CrownHeight] = vb::CStr(
                xPublicVar::RoundOff(vb::Variant(geometry::crownHeight(table, vb::CDbl(P[stone::CrownAngle]))), 2));
        });
    double g = 0;  // stays 0 when its step fails
    step([&] {
        g = xPublicVar::RoundOff(vb::Variant(numberOr0(P[stone::TotalDepth]) - numberOr0(P[stone::CrownHeight]) -
                                             numberOr0(P[stone::PavilionDepth])),
                                 1);
    });
    const int girdles[] = {14, 16, 18, 20, 22, 24, 26, 28};
    const auto fill = [&] {
        P[stone::GirdleBezel] = vb::CStr(g);
        for (int k : {14, 16, 18, 20, 22}) P[k] = P[stone::GirdleBezel];
        for (int k : {24, 26, 28}) P[k] = vb::CStr(vb::CDbl(P[stone::GirdleBezel]) - 1.74);
    };
    bool anyMissing = false;
    for (int k : girdles) anyMissing = anyMissing || P[k] == "-";
    if (anyMissing) step(fill);
    bool anyZero = false;
    for (int k : girdles) anyZero = anyZero || !isNonZeroNumber(P[k]);
    if (anyZero) step(fill);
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
    if (const auto why = notAStoneFile(path, *blocks)) {
        platform::MessageRequest message;
        std::string reason = *why;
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
    input.StoneParams = blocks->stone;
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
    completeOpenedStone(program);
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
    step([&] { mainwin::setBoxVisible(program, 40, false); });
    input.ScanValuesMode = true;
    input.PrevCrownHeight = P[stone::CrownHeight];
    // The losses of the recut panel and the recut search count from the stone as loaded, as
    // after the load of its scan: the opened stone, an edit of it, shows what it lost.
    input.LoadedDiameter = numberOr0(input.ActualParams[stone::Diameter]);
    input.LoadedTotalDepthMm = numberOr0(input.ActualParams[stone::TotalDepthMm]);
    const std::string gradeAsLoaded = gradeStoneAsLoaded(program);
    showNoScanSymmetry(program);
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
    step([&] { mainwin::setActualGradeCaption(program, gradeAsLoaded); });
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
                     "GIA and IIDGR grades, IIDGR's extremes) are not given.";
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
    vb::step([&] { mainwin::setActualGradeCaption(program, program.grading.panel[panelRow::Overall]); });
    vb::step([&] { mainwin::setWeightCaption(program, P[stone::Weight] + "C"); });
    vb::step([&] { mainwin::clearRecutPanel(program); });
    // The grader's entry: the records and the shown report follow the stone taken.
    stoneEdited(program);
}

}  // namespace facetrix
