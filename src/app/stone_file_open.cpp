// Opening a saved stone file, and the side measurement "out.txt".

#include "app/stone_file_open.h"

#include "app/commands_on_stone_shown.h"
#include "app/report_commands.h"
#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "input/borderline_state.h"
#include "input/gia_rounded_sets.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/shown_stone_identity.h"
#include "input/stone_files.h"
#include "input/weight_estimate.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/text_input.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reportdb/stone_shown_tables.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace facetrix {

namespace {

// A number value where a text that does not read as a number counts as 0.
double numberOr0(const std::string& text) { return vb::IsNumeric(text) ? vb::CDbl(text) : 0; }

bool isNonZeroNumber(const std::string& text) { return vb::IsNumeric(text) && vb::CDbl(text) != 0; }

// A stone file holds numbers where the stone's diameter stands in both blocks; a scan
// export, or any other text, is no stone file.
bool isStoneFile(const std::string& path, const StoneFileBlocks& blocks) {
    if (isScanExport(path)) return false;
    return vb::IsNumeric(blocks.actual[1]) && vb::IsNumeric(blocks.stone[1]);
}

// A stone opened from a stone file has no symmetry measurements: the GIA symmetry tables
// and grade show "-", the database symmetry laboratory's class too, and the pavilion-depth
// spread is missing; its LGM (crown and pavilion angle together) is its own.
void forgetScanSymmetry(Program& program) {
    auto& input = program.input;
    program.symmetry.SymGrade = vb::Variant();
    vb::step([&] { refreshGiaSymmetry(program); });
    vb::step([&] {
        const std::string lab = mainwin::symmetryLabText(program);
        if (lab != "GIA") mainwin::setSymmetryClassText(program, GetSymClass(program, lab));
    });
    program.symmetry.SymmetryDetails[symmetryDetailIndex(kLgmDevRow, 1)].clear();
    vb::step([&] {
        input.LgmValue =
            vb::CStr(vb::Val(input.StoneParams[stone::CrownAngle]) + vb::Val(input.StoneParams[stone::PavilionAngle]));
    });
}

}  // namespace

// The GIA engine's class serial as its last grading left it ("" before any).
std::string lastGiaClass(Program& program) { return program.gia.GIAEngine(program).result.serial; }

void completeOpenedStone(Program& program) {
    auto& P = program.input.StoneParams;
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
    input.FacetWareValuesSet = false;
    step([&] { mainwin::clearRecutPanel(program); });

    platform::FileRequest request;
    request.filter = "YKData File|*.ykd";
    request.title = "Enter file name...";
    request.initialFolder = program.folder.path().string();
    const std::string path = program.dialogs().openFile(request);
    if (path.empty()) {
        platform::MessageRequest message;
        message.prompt = "You cancelled";
        program.dialogs().msgBox(message);
        return;
    }
    step([&] { mainwin::clearOperatorMarks(program); });

    // A file that cannot be read changes nothing.
    std::optional<StoneFileBlocks> blocks;
    step([&] { blocks = readStoneFile(path); });
    if (!blocks) {
        platform::MessageRequest message;
        message.prompt = "Failed to open/load file\r\nPlease check the path or file.";
        message.icon = platform::MsgBoxIcon::Information;
        program.dialogs().msgBox(message);
        return;
    }
    // Anything else is refused before the stone, the window or a file changes.
    if (!isStoneFile(path, *blocks)) {
        platform::MessageRequest message;
        message.prompt = "This is not a stone file:\r\n" + path + "\r\nOpen a file saved with File > Save (*.ykd).";
        message.icon = platform::MsgBoxIcon::Exclamation;
        program.dialogs().msgBox(message);
        return;
    }
    input.ActualParams = blocks->actual;
    program.recordWriters.RecordedAsLoaded.clear();
    // The step size stays the one the step spinner chose.
    const std::string stepSize = input.StoneParams[stone::SpinStep];
    input.StoneParams = blocks->stone;
    input.StoneParams[stone::SpinStep] = stepSize;
    input.GiaSetsOfStone = false;
    FindGIA_StoneFile(input);
    program.borderline.newStone();
    // No table the reports read keeps the stone before.
    emptyStoneShownTables(reportConnection(program));
    program.app.StartGiaClass.clear();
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
    step([&] {
        const vb::Variant& grade = program.symmetry.SymGrade;
        const double symGrade = grade.isEmpty() ? 0 : grade.toNumber();
        if (P[stone::SemiPolished] == "0" && symGrade <= 1)
            input.WeightFactor = divide(v(stone::Weight), v(stone::EstimatedWeight));
    });
    step([&] { mainwin::setBoxVisible(program, 40, false); });
    input.ScanValuesMode = true;
    input.PrevCrownHeight = P[stone::CrownHeight];
    input.LoadedDiameter = v(stone::Diameter);
    input.LoadedTotalDepthMm = v(stone::TotalDepthMm);
    bool full = false;
    step([&] { UpdateData(program, full); });
    // The opened stone is graded under every laboratory before anything shows or stores it:
    // the window, its records and the recut column are the opened stone's, never the grades
    // of the stone before.
    step([&] { TbPic_Click(program, program.grading.CutLabIndex); });
    step([&] { fillRecutPanelColumn(program, lastGiaClass(program)); });
    step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    step([&] { SetDBData(program, "YK08_RECUT", "RCT_"); });
    step([&] { SaveFixDmc(program, "DMC_Original"); });
    step([&] { SaveFixDmc(program, "DMC_Recut"); });
    step([&] { mainwin::setActualGradeCaption(program, program.grading.panel[panelRow::Overall]); });
    step([&] { mainwin::setWeightCaption(program, P[stone::Weight] + "C"); });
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

void mnu_text_Click(Program& program) {
    auto& P = program.input.StoneParams;
    std::optional<platform::ListInput> items;
    vb::step([&] { items.emplace(program.folder.find("out.txt")); });
    std::string item;  // a read that fails leaves the last item read (at first the empty text)
    for (int number = 1; number <= 25; ++number) {
        if (items) vb::step([&] { item = items->next(); });
        const auto hash = item.find('#');
        std::string value = hash == std::string::npos ? item : item.substr(hash + 1);
        const auto first = value.find_first_not_of(' ');
        value =
            first == std::string::npos ? std::string() : value.substr(first, value.find_last_not_of(' ') - first + 1);
        switch (number) {
            case 11:
            case 12:
                P[stone::Diameter] = value;
                break;
            case 13:
                P[stone::DiameterMax] = value;
                break;
            case 14:
                P[stone::CrownHeight] = value;
                break;
            case 16:
                P[stone::PavilionAngle] = value;
                break;
            case 17:
                P[stone::CrownAngle] = value;
                break;
            case 22:
                for (int k : {14, 16, 20, 22}) P[k] = value;
                for (int k : {26, 28}) P[k] = vb::CStr(vb::Val(value) - 1.74);
                break;
            case 23:
                P[stone::Table] = value;
                break;
            case 25:
                P[stone::TotalDepth] = value;
                break;
            default:
                break;
        }
    }
    vb::step([&] { mainwin::setManualEntry(program, true); });
    vb::step([&] { Update_Manual(program, ManualChange::WholeSet); });
    vb::step([&] { mainwin::setActualGradeCaption(program, program.grading.panel[panelRow::Overall]); });
    vb::step([&] { mainwin::setWeightCaption(program, P[stone::Weight] + "C"); });
    vb::step([&] { mainwin::clearRecutPanel(program); });
}

}  // namespace facetrix
