// The main window's load: the state every other part of the window starts from, built
// in a fixed order. From its third step on every step runs with errors ignored; only
// missing GIA data files stop it, and with it the program.

#include <filesystem>

#include "forms/windows/frmgrading.h"
#include "engines/suggestion_panel.h"
#include "app/gia_data_files.h"
#include "app/main_window_shell.h"
#include "platform/program_end.h"
#include "engines/gia/gia_grid.h"
#include "common/profile_readers.h"
#include "export/grade_export.h"
#include "grading/grading_dispatch.h"
#include "grading/lock_boxes.h"
#include "input/combination_table.h"
#include "input/stone_params.h"
#include "program.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "reportdb/reports_connection.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";
// The user laboratory of the shipped class database, chosen until the operator chooses
// another in Tools > "User Laboratory".
constexpr const char* kInstalledUserLab = "USERLAB";
constexpr const char* kTools = "SOFTWARE\\Brillora\\Tools";
constexpr const char* kLockBoxes = "SOFTWARE\\Brillora\\CheBx";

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

}  // namespace

void frmgrading::Form_Load() {
    using vb::step;
    Program& program = program_;
    auto& app = program.app;
    auto& input = program.input;
    auto& registry = program.common.SettingsApi;
    auto& CutLabIndex = program.grading.CutLabIndex;
    const auto setting = [&](const char* key, const std::string& name) {
        return registry.RegKeyValues(HKEY_CURRENT_USER, key, name);
    };

    program.symmetry.SymRecutLimitG3 = 1;
    program.symmetry.SymRecutLimitG1 = 0.7f;
    input.StoneLoaded = false;

    // Errors are ignored from here on.
    if (app.OptFast == "1") {
        for (int i = 0; i <= 7; ++i) {
            step([&] { TbPic[i].setVisible(false); });
            step([&] { ScLabo[i].setVisible(false); });
        }
        step([&] { TbPic[CutLabIndex].setVisible(true); });
        step([&] { ScLabo[CutLabIndex].setVisible(true); });
    }
    if (app.OptFast == "0") app.OptBorderlineChecking = std::string(1, app.OptBorderlineChecking == "1" ? '1' : '0');

    step([&] { Image9.setPicture(""); });
    step([&] { Image9.setToolTipText(" "); });
    step([&] { Image1.setVisible(false); });
    step([&] { Image9.setPicture(pictureBesideProgram(program, "gia_fw.jpg")); });
    if (CutLabIndex == 2) {
        step([&] { Image9.setPicture(pictureBesideProgram(program, "gia_Recut.jpg")); });
        step([&] { Image9.setToolTipText(" Double Click to Open - GIA FACETWARE "); });
    } else if (CutLabIndex == 7) {
        step([&] { Image9.setPicture(pictureBesideProgram(program, "iidgr1.jpg")); });
        step([&] { Image9.setToolTipText(" Double Click to Open - IIDGR GRADING "); });
    }

    const auto gridFile = program.folder.find(kGiaGridFileName);
    const auto gradeDatabase = program.folder.find(kGiaGradeDatabaseName);
    // A file that is missing, or shorter than its stored parts (a join cut short), is
    // joined anew.
    step([&] { BuildGiaGridFile(program); });
    step([&] { BuildGiaGradeDatabase(program); });
    std::uintmax_t length = 0;
    for (const auto& file : {gridFile, gradeDatabase}) {
        step([&] { length = lengthOf(file); });
        if (length == 0) {
            platform::MessageRequest message;
            message.prompt = " GIA FACETWARE Database not found";
            message.title = "GIA FACETWARE Database not found";
            message.icon = platform::MsgBoxIcon::Information;
            program.dialogs().msgBox(message);
            endProgram();
        }
    }

    step([&] { RECT_WGT.setCaption("-"); });
    step([&] { Label_RECT.setCaption("-"); });
    for (int i = 0; i <= 15; ++i) step([&] { Rct[i].setCaption("-"); });
    step([&] { app.ctype = GetString("NumericalParameters", "CUTTING_TYPE", program.folder.find("Test.txt")); });
    step([&] { suggestions->MnuTBC.setVisible(false); });
    step([&] { xLoadCombinatios(program); });
    step([&] {
        if (!program.settings.has(kSettings, "LastCnvLab"))
            registry.RegMakeKey("LastCnvLab", kInstalledUserLab, HKEY_CURRENT_USER, kSettings);
    });
    step([&] { app.usLabName = vb::UCase(setting(kSettings, "LastCnvLab")); });
    step([&] { CutLabIndex = vb::CInt(vb::Val(setting(kSettings, "LastSelLab"))); });
    step([&] { registry.SetAppPath(program.folder.path().string()); });
    step([&] { OpenConnection(program); });
    for (const char* table : {"YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_IIDGR", "YK08_HA", "YK08_HRD09", "YK08_IGI",
                              "YK08_USERLAB", "GIA_Facetware_SYM"})
        step([&] { program.common.ReportConnection.execute(std::string("Delete from ") + table); });

    input.StoneParams = newParamArray();
    input.ActualParams = newParamArray();
    input.RecutParams = newParamArray();
    input.GradedParams = input.StoneParams;
    StepSizes = {"0.001", "0.003", "0.005", "0.010", "0.030", "0.050",
                 "0.100", "0.300", "0.500", "1.000", "2.000", "5.000"};
    step([&] {
        UpDown[0].setMin(0);
        UpDown[0].setMax(11);
    });
    for (int i = 1; i <= 48; ++i)
        step([&] {
            UpDown[i].setMax(999999);
            UpDown[i].setMin(-999999);
        });
    step([&] { SymbolSet(input.ParamUnits); });
    auto& classes = program.common.ClassConnection;
    step([&] {
        if (classes.isOpen()) classes.close();
    });
    step([&] { classes.open(program.folder.find("Class.mdb")); });
    // "Disable Color" stores -1 or 0; a stored "True" also counts as set.
    step([&] {
        const std::string stored = setting(kTools, "EnableColor");
        MnuEnableColor.setChecked(stored == "True" || vb::Val(stored) != 0);
    });
    step([&] {
        if (vb::Val(setting(kSettings, "WConstant")) == 0)
            registry.RegMakeKey("WConstant", "130", HKEY_CURRENT_USER, kSettings);
    });
    input.ScanValuesMode = true;
    const auto lockBoxesFromSettings = [&] {
        for (int16_t i = 0; i <= 46; ++i) {
            step([&] { CheBx[i].setTag(vb::CStr(vb::Val(setting(kLockBoxes, "CB-" + std::to_string(i))))); });
            step([&] { CheBx_Click(program, i); });
        }
    };
    lockBoxesFromSettings();

    auto& Rec = program.recordWriters.Rec;
    step([&] {
        if (Rec.isOpen()) Rec.close();
    });
    // The shape is bound as a value, so no text of the scan export becomes SQL.
    step([&] { Rec.open(classes, "Select Lab from Cutlab where shape=?", {app.ctype}); });
    step([&] { AGSLabs.Clear(); });
    step([&] {
        for (Rec.moveFirst(); !Rec.isEOF(); Rec.moveNext()) AGSLabs.AddItem(Rec.field(0).toText());
    });
    step([&] { AGSLabs.setText(setting(kSettings, "AgsSymLab")); });
    step([&] { UpDown[0].setValue(vb::CInt(vb::Val(setting(kSettings, "LastSteps")))); });
    step([&] {
        suggestions->MSug.setFormatString("^RANGE|^GRADE");
        suggestions->MSug.setColWidth(0, 1000);
        suggestions->MSug.setColWidth(1, 2080);
    });
    input.ScanValuesMode = true;
    step([&] { BtnHideSug_Click(program); });
    lockBoxesFromSettings();
    step([&] {
        if (vb::Val(CheBx[1].Tag()) == 0 && vb::Val(CheBx[7].Tag()) == 0 && vb::Val(CheBx[8].Tag()) == 0)
            CheBx[2].setTag("1");
    });
    step([&] { CheBx[31].setTag("1"); });
    step([&] { ToolBar.Buttons(12).setEnabled(true); });
    step([&] { ToolBar.Buttons(13).setEnabled(false); });

    if (app.OptExCutSym == 1) {
        step([&] {
            if (GradeExport.is_open()) GradeExport.close();
            GradeExport.open(program.folder.find("Grade.txt"), std::ios::binary | std::ios::trunc);
            if (!GradeExport) throw vb::Failure("Cannot create Grade.txt");
        });
        step([&] { GradeExport << "[GRADE]\r\n"; });
        step([&] {
            GradeExport << "STONE_ID=" << GetString("NumericalParameters", "STONE_ID", program.folder.find("Test.txt"))
                        << "\r\n";
        });
        step([&] { ExportCutSymGrades(program); });
    }

    for (int column = 0; column <= 4; ++column)
        for (int i = 0; i <= kLastStoneParam; ++i) program.recut.RecutCandidates[i][column] = input.StoneParams[i];
    step([&] { Label_act.setCaption(FinalGrade.Caption()); });
    step([&] { Org_wt.setCaption(input.StoneParams[39] + "C"); });
    step([&] {
        setTop(0);
        setLeft(0);
    });
    step([&] { setwindowsize(program); });
    step([&] { SetFocus(); });
}

}  // namespace facetrix
