// The two roads by which a scan export becomes the current stone.

#include "app/scan_export_open.h"

#include "app/commands_on_stone_shown.h"
#include "app/frmgrading.h"
#include "app/loaded_stone_grading.h"
#include "app/main_window_shell.h"
#include "app/new_stone.h"
#include "app/report_commands.h"
#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/shape_names.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/parameter_completion.h"
#include "input/scan_export_check.h"
#include "input/scan_export_reader.h"
#include "input/stone_files.h"
#include "input/stone_id_counter.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/export_refusal.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reportdb/scan_import.h"
#include "reports/show_report.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/step.h"

#include <optional>

namespace facetrix {

namespace {

// Cuts the stone id and measure number out of the chosen name by the last rule
// record; false when the rules cannot be read or the name does not fit. The caption of
// the stone id label is returned in shown, for the label once the stone is graded.
bool takeStoneIdFromName(Program& program, const std::string& N, std::string& shown) {
    const auto rules = readStoneExportRules(program, "Stone_EXPORT.txt");
    const auto identity = cutStoneIdentity(N, rules.empty() ? StoneExportRule{} : rules.back());
    if (!identity) return false;
    auto& input = program.input;
    input.StoneIdWithCounter = identity->StoneIdWithCounter;
    input.StoneIdCounter = identity->StoneIdCounter;
    input.StoneId = identity->StoneId;
    shown = "Stone_ID= " + input.StoneIdWithCounter + "-[L]";
    return true;
}

// A name the rules do not cut: the export's own stone id, as the start-up road shows it;
// nothing of the stone before stays.
std::string takeStoneIdFromExport(Program& program, const std::string& N) {
    auto& input = program.input;
    input.StoneIdWithCounter.clear();
    input.StoneIdCounter.clear();
    input.StoneId.clear();
    return "Stone_ID= " + GetString("NumericalParameters", "Stone_ID", N);
}

// While an export opens the windows show they are busy, and the status line says which
// file opens; the report shown, of the stone being replaced, goes at once. The stone id
// and the title change only once the new stone is graded: no moment shows one stone's
// name beside the other's report.
class OpeningExport {
public:
    OpeningExport(Program& program, const std::string& N) : program_(program) {
        auto& w = program.forms.get<frmgrading>(program);
        vb::step([&] { w.statusLabel.setCaption("Opening " + std::filesystem::path(N).filename().string() + " ..."); });
        vb::step([&] { w.statusLabel.setVisible(true); });
        busy_.emplace(program.forms);
        vb::step([&] { clearDisplay(program, Display::Main); });
    }
    ~OpeningExport() {
        vb::step([&] { program_.forms.get<frmgrading>(program_).statusLabel.setVisible(false); });
    }
    OpeningExport(const OpeningExport&) = delete;
    OpeningExport& operator=(const OpeningExport&) = delete;

private:
    Program& program_;
    std::optional<forms::Forms::BusyHold> busy_;
};

// The main window grades round brilliants: its boxes, its laboratories and its records
// are a round stone's. An export of another cutting type is graded by its own road, the
// report window's, which the start of the program takes for it.
std::optional<std::string> notARoundBrilliant(const std::string& N) {
    const std::string type = GetString("NumericalParameters", "CUTTING_TYPE", N);
    if (isBrilliant(type)) return std::nullopt;
    const std::string said = std::filesystem::path(N).filename().string() + " is of cutting type " + type +
                             ": the main window grades polished round brilliants only. ";
    if (isShape(type, "Rough") || isShape(type, "SemiPolish"))
        return said + "The program grades no stone of that cutting type.";
    return said + "A stone of that cutting type is graded on the report window: put its export beside the " +
           "program as Test.txt and start the program.";
}

// An export the grading cannot take (the start-up road's check), or one the main window
// does not grade, is refused with the reason before anything of the shown stone changes:
// its values, its captions, the working copies, its records. A name that leads to no file
// is left to the reader, which says so in its own words.
bool refusedExport(Program& program, const std::string& N, const std::string& preface) {
    std::error_code ec;
    if (!std::filesystem::exists(N, ec)) return false;
    // The export check of every road; a stone of another cutting type is refused here
    // before its shape's own keys are looked at.
    auto problem = scanExportProblem(N, knownCuttingTypes(program));
    if (!problem) problem = notARoundBrilliant(N);
    if (!problem) return false;
    platform::MessageRequest message;
    message.prompt = (preface.empty() ? "" : preface + "\r\n") + *problem +
                     "\r\nThe export was not opened; the stone shown stays as it was.";
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Exclamation;
    vb::step([&] { program.dialogs().msgBox(message); });
    return true;
}

}  // namespace

void MnuLoadHPData_Click(Program& program) {
    platform::FileRequest request;
    request.filter = "HP Data File|*.Txt";
    request.title = "Enter file name...";
    request.initialFolder = program.folder.path().string();
    const std::string N = program.dialogs().openFile(request);
    if (N.empty()) {
        program.input.ScanValuesMode = true;
        program.input.ExportOpenedByMenu = true;
        platform::MessageRequest message;
        message.prompt = "You cancelled ";
        program.dialogs().msgBox(message);
        return;
    }
    openScanExport(program, N);
}

bool openScanExport(Program& program, const std::string& N, const std::string& refusalPreface) {
    auto& input = program.input;
    using vb::step;
    input.ScanValuesMode = true;
    input.ExportOpenedByMenu = true;
    if (refusedExport(program, N, refusalPreface)) return false;

    // The stone's records need the reports database, which a road before may have left
    // closed (its file moved away, an open that failed): opened again before the first of them.
    reportConnection(program);
    const OpeningExport opening(program, N);
    std::string stoneIdShown;
    bool named = false;
    step([&] { named = takeStoneIdFromName(program, N, stoneIdShown); });

    step([&] { mainwin::clearRecutPanel(program); });
    step([&] { platform::copyWorkingFile(N, program.folder.find("Test.txt")); });
    step([&] { platform::copyWorkingFile(N, program.folder.find("Test_sym.txt")); });
    // The new stone starts clean: no mark of the operator's work on the stone before.
    step([&] { mainwin::clearOperatorMarks(program); });
    bool loaded = false;
    step([&] { loaded = GetPolishData(program, N); });
    if (!loaded) return false;
    const std::string cuttingType = GetString("NumericalParameters", "CUTTING_TYPE", N);
    const bool roadSetUp = !takeRoundRoad(program, cuttingType);
    forgetStoneBefore(program, cuttingType);
    if (!named) step([&] { stoneIdShown = takeStoneIdFromExport(program, N); });
    step([&] { LoadPolishData(program); });
    // The new stone is graded under every laboratory before anything shows or stores it.
    // The FacetWare figures, from the GIA-rounded set, whichever tab is chosen, a
    // semi-polished stone's too; the stone graded is the one shown.
    step([&] { fillFacetWareFigures(program); });
    gradeLoadedStone(program);
    clearRecutSymmetry(program);
    step([&] { SaveFacetDat(program); });
    step([&] { refreshGiaSymmetry(program); });
    step([&] {
        const std::string lab = mainwin::symmetryLabText(program);
        if (lab != "GIA") mainwin::setSymmetryClassText(program, GetSymClass(program, lab));
    });
    input.CurrentStoneFile = N;
    step([&] { mainwin::setStoneIdCaption(program, stoneIdShown); });
    step([&] { refreshCaptionWithGeneration(program); });
    step([&] { mainwin::keepGradesAsLoaded(program); });
    step([&] { mainwin::setWeightCaption(program, input.StoneParams[stone::Weight] + "C"); });
    step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    step([&] { SetDBData(program, "YK08_RECUT", "RCT_"); });
    step([&] { SaveFixDmc(program, "DMC_Original"); });
    step([&] { SaveFixDmc(program, "DMC_Recut"); });
    step([&] { LimitGridLayout::CheckCutBorder(program, 0); });
    if (roadSetUp)
        step([&] { regradeAfterLabChange(program); });
    else
        step([&] { loadReportsOfStoneShown(program); });
    refreshOpenedStoneReports(program, true);
    // Every record of the stone shown was written: once they reach the disk it is stored.
    program.app.wholeStoneWritten = true;
    return true;
}

void MnuLoadHPData_ClickK(Program& program) {
    auto& input = program.input;
    using vb::step;
    input.ScanValuesMode = true;
    step([&] { mainwin::clearRecutPanel(program); });
    bool loaded = false;
    if (stoneHasScanExport(input)) {
        step([&] { loaded = GetPolishData(program, program.folder.find("test.txt").string()); });
    } else {
        // A stone opened from a stone file is read again as it was loaded: the working export
        // is another stone's.
        input.StoneParams = input.ActualParams;
        loaded = true;
    }
    if (!loaded) return;
    if (program.app.OptFast == "0" && input.SemiPolishedFlag == 1) step([&] { completeSemiPolished(program); });
    step([&] { mainwin::setWindowCaption(program, "Tarvo Facetrix-" + mainwin::stoneIdCaption(program)); });
    step([&] { mainwin::setWeightCaption(program, input.StoneParams[stone::Weight] + "C"); });
    auto& actual = program.symmetry.SymDetailTable;
    auto& recut = program.symmetry.RecutSymDetailTable;
    for (int row = 0; row <= 23; ++row) {
        for (int column = 1; column <= 3; ++column) recut[row][column] = actual[row][column];
        recut[row][0] = actual[row][4];
        recut[row][4].clear();
        recut[row][5].clear();
    }
    step([&] { SaveFixDmc(program, "DMC_Original"); });
    step([&] { SaveFixDmc(program, "DMC_Recut"); });
}

}  // namespace facetrix
