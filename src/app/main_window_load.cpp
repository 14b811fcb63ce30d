// The main window's load: the state every other part of the window starts from, built
// in a fixed order. From its third step on every step runs with errors ignored; only
// missing GIA data files stop it, and with it the program.

#include "app/frmgrading.h"
#include "app/gia_data_files.h"
#include "app/lock_boxes.h"
#include "app/main_window_shell.h"
#include "app/window_pictures.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grade_export_file.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_grid.h"
#include "engines/suggestion_panel.h"
#include "export/grade_export.h"
#include "grading/grading_dispatch.h"
#include "input/combination_table.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace facetrix {

namespace {

constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";
// The user laboratory of the shipped class database, chosen until the operator chooses
// another in Tools > "User Laboratory".
constexpr const char* kInstalledUserLab = "USERLAB";
constexpr const char* kTools = "SOFTWARE\\Brillora\\Tools";
// The step spinner's place of "0.100".
constexpr int kFirstStep = 6;

// A picture file beside the program; a missing file fails as loading it did.
std::string pictureBesideProgram(const Program& program, const std::string& name) {
    const auto file = program.folder.find(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + file.string());
    return file.string();
}

// The file's length; a failure when it cannot be read.
std::uintmax_t lengthOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto length = std::filesystem::file_size(file, ec);
    if (ec) throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: " + file.string());
    return length;
}

// The load's steps after the first two, each a named part of the window's start. Every
// statement runs as a step of its own: a failing one is skipped and the next runs.
class LoadSteps {
public:
    LoadSteps(frmgrading& window, Program& program)
        : w(window),
          program(program),
          app(program.app),
          input(program.input),
          registry(program.common.SettingsApi),
          CutLabIndex(program.grading.CutLabIndex) {}

    // With the "Fast" option only the selected laboratory's tab is shown; without it the
    // border-line option is held to "1" or "0".
    void fastOption() {
        if (app.OptFast == "1") {
            for (int i = 0; i < kLabCount; ++i) {
                step([&] { w.TbPic[i].setVisible(false); });
                step([&] { w.ScLabo[i].setVisible(false); });
            }
            step([&] { w.TbPic[CutLabIndex].setVisible(true); });
            step([&] { w.ScLabo[CutLabIndex].setVisible(true); });
        }
        if (app.OptFast == "0")
            app.OptBorderlineChecking = std::string(1, app.OptBorderlineChecking == "1" ? '1' : '0');
    }

    // The FacetWare picture of the selected laboratory (GIA and IIDGR have their own).
    void facetWarePicture() {
        step([&] { w.facetWarePicture.setPicture(""); });
        step([&] { w.facetWarePicture.setToolTipText(" "); });
        step([&] { w.simpleReportPicture.setVisible(false); });
        step([&] { w.facetWarePicture.setPicture(pictureBesideProgram(program, "gia_fw.jpg")); });
        if (CutLabIndex == lab::GIA) {
            step([&] { w.facetWarePicture.setPicture(pictureBesideProgram(program, "gia_Recut.jpg")); });
            step([&] { w.facetWarePicture.setToolTipText(" Double Click to Open - GIA FACETWARE "); });
        } else if (CutLabIndex == lab::IIDGR) {
            step([&] { w.facetWarePicture.setPicture(pictureBesideProgram(program, "iidgr1.jpg")); });
            step([&] { w.facetWarePicture.setToolTipText(" Double Click to Open - IIDGR GRADING "); });
        }
    }

    // The GIA grade grid and grade database: joined from their parts where missing, or
    // shorter than their stored parts (a join cut short); an empty or unreadable one ends
    // the program with a message.
    void giaDataFiles() {
        const auto gridFile = program.folder.find(kGiaGridFileName);
        const auto gradeDatabase = program.folder.find(kGiaGradeDatabaseName);
        step([&] { BuildGiaGridFile(program); });
        step([&] { BuildGiaGradeDatabase(program); });
        for (const auto& file : {gridFile, gradeDatabase}) {
            std::uintmax_t length = 0;
            const bool found = vb::step([&] { length = lengthOf(file); });
            if (length == 0) endWithoutGiaData(program, file == gridFile, file, found);
        }
    }

    // The recut panel's weight, column and grid show "-".
    void emptyRecutPanel() {
        step([&] { emptyRecutResults(program.recut.panel, w); });
    }

    // The shape of the scan export, the laboratory combinations, the user and the selected
    // laboratory kept in the settings, the program folder stored, the reports database
    // opened and its per-laboratory tables emptied.
    void settingsAndReportsDatabase() {
        step([&] { app.ctype = GetString("NumericalParameters", "CUTTING_TYPE", program.folder.find("Test.txt")); });
        step([&] { w.suggestions->MnuTBC.setVisible(false); });
        step([&] { xLoadCombinatios(program); });
        step([&] {
            if (!program.settings.has(kSettings, "LastCnvLab"))
                registry.RegMakeKey("LastCnvLab", kInstalledUserLab, HKEY_CURRENT_USER, kSettings);
        });
        // The installed user laboratory when the settings could not keep it.
        step([&] {
            app.usLabName = vb::UCase(program.settings.has(kSettings, "LastCnvLab") ? setting(kSettings, "LastCnvLab")
                                                                                    : kInstalledUserLab);
        });
        step([&] { CutLabIndex = vb::CInt(vb::Val(setting(kSettings, "LastSelLab"))); });
        step([&] { registry.SetAppPath(program.folder.path().string()); });
        step([&] { OpenConnection(program); });
        for (const char* table : {"YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_IIDGR", "YK08_HA", "YK08_HRD09",
                                  "YK08_IGI", "YK08_USERLAB", "GIA_Facetware_SYM"})
            step([&] { program.common.ReportConnection.execute(std::string("Delete from ") + table); });
    }

    // Empty stone arrays, the spinners' step sizes and ranges, the boxes' units.
    void emptyStoneAndSpinners() {
        input.StoneParams = newParamArray();
        input.ActualParams = newParamArray();
        input.RecutParams = newParamArray();
        input.GradedParams = input.StoneParams;
        w.StepSizes = {"0.001", "0.003", "0.005", "0.010", "0.030", "0.050",
                       "0.100", "0.300", "0.500", "1.000", "2.000", "5.000"};
        step([&] {
            w.UpDown[stone::SpinStep].setMin(0);
            w.UpDown[stone::SpinStep].setMax(11);
        });
        for (int i = 1; i <= 48; ++i)
            step([&] {
                w.UpDown[i].setMax(999999);
                w.UpDown[i].setMin(-999999);
            });
        step([&] { SymbolSet(input.ParamUnits); });
    }

    // The class database opened afresh; "Disable Color" and the weight constant from the
    // settings.
    void classDatabaseAndSettings() {
        auto& classes = program.common.ClassConnection;
        step([&] {
            if (classes.isOpen()) classes.close();
        });
        step([&] { classes.openForReading(program.folder.find("Class.mdb")); });
        // "Disable Color" stores -1 or 0; a stored "True" also counts as set.
        step([&] {
            const std::string stored = setting(kTools, "EnableColor");
            w.MnuEnableColor.setChecked(stored == "True" || vb::Val(stored) != 0);
        });
        step([&] {
            if (vb::Val(setting(kSettings, "WConstant")) == 0)
                registry.RegMakeKey("WConstant", "130", HKEY_CURRENT_USER, kSettings);
        });
        input.ScanValuesMode = true;
    }

    // The symmetry laboratories of the stone's shape, the one chosen last, and the step
    // spinner's last position.
    void symmetryLaboratories() {
        auto& Rec = program.recordWriters.Rec;
        step([&] {
            if (Rec.isOpen()) Rec.close();
        });
        // The shape is bound as a value, so no text of the scan export becomes SQL.
        step([&] { Rec.open(program.common.ClassConnection, "Select Lab from symlab where shape=?", {app.ctype}); });
        step([&] { w.AGSLabs.Clear(); });
        // A shape without laboratories (a rough or semi-polished export) lists none.
        step([&] {
            for (; !Rec.isEOF(); Rec.moveNext()) w.AGSLabs.AddItem(Rec.field(0).toText());
        });
        step([&] { w.AGSLabs.setText(setting(kSettings, "AgsSymLab")); });
        // Without a stored choice the spinner stands at the step the boxes start with, 0.100;
        // the step box shows the step the spinner chose.
        step([&] {
            const bool stored = program.settings.has(kSettings, "LastSteps");
            w.UpDown[stone::SpinStep].setValue(stored ? vb::CInt(vb::Val(setting(kSettings, "LastSteps")))
                                                      : kFirstStep);
        });
        step([&] { showStepSize(program); });
    }

    // The suggestion grid's headings, the panel hidden, the lock boxes from the settings, the
    // tool bar's data buttons.
    void suggestionsLocksAndToolBar() {
        step([&] {
            w.suggestions->MSug.setFormatString("^RANGE|^GRADE");
            w.suggestions->MSug.setColWidth(0, 1000);
            w.suggestions->MSug.setColWidth(1, 2080);
        });
        input.ScanValuesMode = true;
        step([&] { BtnHideSug_Click(program); });
        // The locks as the grader left them, each shown as it holds.
        step([&] { lockBoxesFromSettings(program); });
        step([&] { w.ToolBar.Buttons(12).setEnabled(true); });
        step([&] { w.ToolBar.Buttons(13).setEnabled(false); });
    }

    void gradeExport() {
        if (app.OptExCutSym == 1) StartGradeExport(program);
    }

    // The recut candidates start as the (empty) stone, the grade and weight as loaded are
    // shown, and the window is placed and takes the focus.
    void candidatesAndPlace() {
        for (int column = 0; column <= 4; ++column)
            for (int i = 0; i <= kLastStoneParam; ++i) program.recut.RecutCandidates[i][column] = input.StoneParams[i];
        step([&] { showLoadedGrade(program.recut.panel, w, program.grading.panel[panelRow::Overall]); });
        step([&] { showLoadedWeight(program.recut.panel, w, input.StoneParams[stone::Weight] + "C"); });
        step([&] {
            w.setTop(0);
            w.setLeft(0);
        });
        step([&] { setwindowsize(program); });
        step([&] { w.focusWhenShown(); });
    }

private:
    static void step(const std::function<void()>& body, vb::Place where = vb::Place::here()) { vb::step(body, where); }
    std::string setting(const char* key, const std::string& name) {
        return registry.RegKeyValues(HKEY_CURRENT_USER, key, name);
    }

    frmgrading& w;
    Program& program;
    AppState& app;
    InputState& input;
    MainAPI& registry;
    int16_t& CutLabIndex;
};

}  // namespace

void StartGradeExport(Program& program) {
    std::ofstream& out = program.app.gradeExport;
    writeGradeExport(program, out, [&] {
        if (out.is_open()) out.close();
        out.open(program.folder.find("Grade.txt"), std::ios::binary | std::ios::trunc);
        if (!out) throw vb::Failure("the file cannot be made");
        out << "[GRADE]\r\n";
        out << "STONE_ID=" << GetString("NumericalParameters", "STONE_ID", program.folder.find("Test.txt")) << "\r\n";
        ExportCutSymGrades(program);
    });
}

void frmgrading::Form_Load() {
    program().symmetry.SymRecutLimitG3 = 1;
    program().symmetry.SymRecutLimitG1 = 0.7f;
    program().input.StoneLoaded = false;

    // Errors are ignored from here on.
    LoadSteps load(*this, program());
    load.fastOption();
    load.facetWarePicture();
    load.giaDataFiles();
    load.emptyRecutPanel();
    load.settingsAndReportsDatabase();
    load.emptyStoneAndSpinners();
    load.classDatabaseAndSettings();
    load.symmetryLaboratories();
    load.suggestionsLocksAndToolBar();
    tellPicturesNotShown(program(), iconFiles);
    load.gradeExport();
    load.candidatesAndPlace();
}

}  // namespace facetrix
