// The start-up road, step by step. The first four steps let failures of the called
// operations take their own course; from the fifth on every step runs with errors
// ignored. Each step of the "Brilliant" road first sets the main window's status label.

#include "app/startup_road.h"

#include "app/frmgrading.h"
#include "app/leftover_cleanup.h"
#include "app/loaded_stone_grading.h"
#include "app/main_window_shell.h"
#include "app/new_stone.h"
#include "app/recut_commands.h"
#include "app/report_commands.h"
#include "app/report_pictures.h"
#include "app/reports_db_upkeep.h"
#include "app/scan_export_open.h"
#include "app/sibling_program.h"
#include "app/unsaved_settings.h"
#include "borderline/border_check.h"
#include "classifier/class_database.h"
#include "classifier/rule_keys.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/progress_display.h"
#include "common/result_panel.h"
#include "common/shape_names.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/main_fnc.h"
#include "forms/forms.h"
#include "forms/windows/report_windows.h"
#include "forms/windows/splash_screen.h"
#include "grading/gia_value_switch.h"
#include "grading/grading_dispatch.h"
#include "input/graded_export_keys.h"
#include "input/input_state.h"
#include "input/scan_export_check.h"
#include "input/shown_stone_identity.h"
#include "platform/clock.h"
#include "platform/db/write_batch.h"
#include "platform/dialogs.h"
#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "platform/plain_file.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "reportdb/export_refusal.h"
#include "reportdb/plan_files.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "reportdb/scan_import.h"
#include "reportdb/stone_record.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>

namespace facetrix::SetR7ProcessStatus {

namespace {

using vb::step;

frmgrading& mainWindow(Program& program) { return program.forms.get<frmgrading>(program); }

void status(Program& program, const char* text) {
    step([&] { mainWindow(program).statusLabel.setCaption(text); });
}

void clock(Program& program) {
    step([&] { ShowProgressMain(program); });
}

// The polished stone ("Brilliant") on the main window: its pictures saved, the scan export
// loaded, every laboratory graded, the border checks and the automatic recut.
void brilliantRoad(Program& program) {
    auto& app = program.app;
    auto& input = program.input;
    auto& CutLabIndex = program.grading.CutLabIndex;

    status(program, "Analysing Data..");
    if (app.HiddenRun == 1) {
        step([&] { mainWindow(program).Hide(); });
        step([&] { program.forms.get<Splash_Screen>().Show(); });
        clock(program);
    }
    status(program, "Saving Pictures..");
    clock(program);
    step([&] { SavePictures(program); });
    clock(program);
    if (app.OptFast == "1") CutLabIndex = lab::UserLab;
    step([&] { MnuLoadHPData_ClickK(program); });
    // The stone is opened as the window's open command opens it: one stone, one record.
    clearRecutSymmetry(program);

    status(program, "Calculating Grades...");
    clock(program);
    step([&] { Command5_Click(program); });

    status(program, "Multiple Lab Grading ...");
    clock(program);
    step([&] { TbPic_Click(program, CutLabIndex); });

    status(program, "Finalising ...");
    clock(program);
    keepLoadedStone(program);
    if (app.HiddenRun == 1) {
        clock(program);
        step([&] { mainWindow(program).Hide(); });
        clock(program);
    } else {
        step([&] { mainWindow(program).Show(); });
    }

    status(program, "Checking BorderLines ...");
    clock(program);
    if (CutLabIndex == lab::GIA || app.OptFast == "0") {
        step([&] { SaveFacetDat(program); });
        step([&] { refreshGiaSymmetry(program); });
    }
    step([&] { SaveFacetDat(program); });
    step([&] {
        auto& w = mainWindow(program);
        const std::string lab = w.AGSLabs.Text();
        if (input.StoneLoaded && lab != "GIA") w.aSYM.setText(GetSymClass(program, lab));
    });

    status(program, "Checking Border...");
    clock(program);
    step([&] { LimitGridLayout::CheckCutBorder(program, 0); });
    if (isBrilliant(app.CuttingType))
        app.OptBorderlineChecking = std::string(1, app.OptBorderlineChecking == "1" ? '1' : '0');

    status(program, "Calculating Report...");
    clock(program);

    status(program, "Generating Reports...");
    step([&] { mainWindow(program).cmdsd[7].setEnabled(true); });
    if (app.OptFast == "0") clock(program);
    step([&] { SaveFacetDat(program); });

    status(program, "Almost Done ...");
    clock(program);
    step([&] { SetDBData(program, "YK08_ACTUAL", "ACT_"); });
    step([&] { SetDBData(program, "YK08_RECUT", "RCT_"); });

    // The automatic recut and the border removal leave their proposal in the stone.
    bool proposalShown = false;
    if (app.OptAutoRecut == "1") {
        step([&] {
            int16_t exSymmetry = 0;
            if (!mainWindow(program).recutGradeSymButtons[0].Enabled()) return;
            proposalShown = recutToGradeSymmetry(program, exSymmetry);
        });
        step([&] {
            if (!program.grading.borderMarks.removalShown || app.OptAutoRemoveBorder != "1") return;
            proposalShown = true;
            RemoveBorderLine(program);
        });
        if (proposalShown) input.ProposalShown = true;
    }
    if (!(app.OptAutoRecutPolish == "1" || (input.SemiPolishedFlag == 1 && app.OptAutoRecut == "1"))) {
        // The actual record keeps the stone as loaded, written above with its grades: a
        // proposal goes into the recut record alone, which the refresh writes. The
        // symmetry border button's caption is taken as the refresh's check left it, as
        // the road without a proposal stores it, and the recut record is marked against it
        // as "Refresh Reports" marks it.
        refreshOpenedStoneReports(program, !proposalShown);
        if (proposalShown) storeActualBorderLines(program, false);
    }
}

// Any other cutting type on the report window, whose load runs the report road.
void reportWindowRoad(Program& program) {
    const auto progress = [&] { step([&] { ShowProgressReport(program); }); };
    step([&] { SaveReportPhotos(program); });
    progress();
    // The stone shown is the export's, on the report window's road.
    if (program.folder.present("Test.txt"))
        takeShownStone(program, StoneRoad::ReportWindow, workingExportStoneId(program));
    auto& report = program.forms.get<ReportForm>(program);
    step([&] { report.Show(); });
    progress();
    if (program.app.HiddenRun == 1) {
        step([&] { report.Hide(); });
        progress();
    } else {
        step([&] { report.Move(0, 0); });
        step([&] { report.Show(); });
    }
}

// The end of the "Brilliant" road: the last status, then the window hidden or shown.
void finishBrilliantRoad(Program& program) {
    if (program.app.OptFast == "1")
        step([&] { showRow(program.grading.panel, mainWindow(program), panelRow::PatternGrade, ""); });
    status(program, "    Over    !!!! ");
    clock(program);
    if (program.app.HiddenRun == 1) {
        step([&] { mainWindow(program).Hide(); });
        clock(program);
    } else {
        step([&] { mainWindow(program).Show(); });
    }
    step([&] { mainWindow(program).statusLabel.setVisible(false); });
    step([&] { mainWindow(program).Move(0, 0); });
    step([&] { mainWindow(program).focusWhenShown(); });
}

}  // namespace

void showGradersWindow(Program& program) {
    if (program.app.stoneOnReportWindow) {
        auto& report = program.forms.get<ReportForm>(program);
        step([&] { report.Show(); });
        step([&] { report.SetFocus(); });
        return;
    }
    mainWindow(program).Show();
}

namespace {

// The run is refused: the reason is kept and shown.
void sayRefused(Program& program, const std::string& why, const char* consequence) {
    program.app.runRefused = why;
    platform::MessageRequest message;
    message.prompt = why + "\r\n" + consequence;
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Critical;
    step([&] { program.dialogs().msgBox(message); });
}

// ... and the program ends.
[[noreturn]] void refuseRun(Program& program, const std::string& why) {
    sayRefused(program, why, "Nothing was graded.");
    endProgram();
}

// A file the road could not read (a folder, pipe or device in its place, one this process
// may not read) refuses the run, however the road went on after it: the stone may be
// graded without what the file holds, so nothing of it is recorded.
void refuseWhatWasNotRead(Program& program) {
    const auto refused = platform::refusedFiles();
    if (refused.empty() || !program.app.runRefused.empty()) return;
    std::string why;
    for (const auto& refusal : refused) why += (why.empty() ? "" : "\n") + refusal;
    sayRefused(program, why, "Nothing of this stone was recorded.");
}

}  // namespace

void refuseUnreadableExport(Program& program, const std::filesystem::path& file) {
    if (const auto problem = scanExportRefusal(program, file)) refuseRun(program, *problem);
}

void readOptions(Program& program) {
    auto& app = program.app;
    const auto file = program.folder.find("YKExportParam.txt");
    const auto option = [&](const char* key) {
        return xProfileString::ReadProfileString("NumericalParameters", key, file);
    };
    // A text that is not a number leaves the number options as they were.
    const auto number = [&](const char* key, int16_t& target) {
        step([&] { target = vb::CInt(std::string_view(option(key))); });
    };
    app.OptAutoID = option("AutoID");
    number("ExCutSym", app.OptExCutSym);
    app.OptAutoRecut = option("AutoRecut");
    app.OptAutoRecutPolish = option("AutoRecut_Polish");
    app.OptAutoRemoveBorder = option("AutoRemove_Border");
    app.OptPrintDialogue = option("Print Dialogue");
    app.OptExtensiveBorderline = option("Extensive Borderline Checking");
    app.OptBorderlineChecking = option("Borderline Checking");
    app.OptFast = option("Fast");
    number("Double", app.OptDouble);
    app.OptLab = option("Lab");
    app.OptInt = option("Int");
    app.OptStr = option("Str");
    app.OptUpr = option("Upr");
    app.OptStn = option("Stn");
    app.OptLmt = option("Lmt");
    app.OptTableBorder = option("Table Border");
    app.OptSemi = option("Semi");
}

namespace {

// The road after the reports database's upkeep (the rough-recut import, or the stone's
// own road to its end), with the stone's records written as one batch.
void roadAfterUpkeep(Program& program, db::WriteBatch& writes);

// The stone's records to the disk, unless the road refused the stone or found nothing to
// read: then what it changed on the way is dropped. A commit that fails is no success:
// the run ends with the reason, and the previous stone stays as it was.
void keepRecords(Program& program, db::WriteBatch& writes) {
    refuseWhatWasNotRead(program);
    const auto& app = program.app;
    if (!app.runRefused.empty() || !app.runFailed.empty() || app.nothingToRecord) return;
    if (const auto failure = vb::firstFailureEnds([&] { writes.commit(); }))
        reportsDatabaseFailed(program, "Reports.mdb did not take the grades of this stone. " + *failure + ".");
    plansStored(program, true);
}

}  // namespace

void Main(Program& program) {
    // The road looks at each file's stamp once (a change another program makes meanwhile
    // is seen by the next road), and writes the settings file once, with what it changed.
    const platform::StampPass onePass;
    const platform::SettingsStore::HeldWrites settingsOnce(program.settings);
    // The plans the road imports are removed once the stone's records are stored.
    const RoadPlans plans(program);
    platform::forgetRefusedFiles();
    auto& app = program.app;
    const auto& folder = program.folder;

    // Settings that cannot be read would pass for the defaults and never be saved.
    if (const std::string why = program.settings.problem(); !why.empty())
        refuseRun(program, "The settings file " + program.settings.file().string() + " was not read: " + why + ".");
    // A pipe or a folder where the program reads or writes one of its files would hold the
    // run for good (and the reports database with it), a device give bytes without end:
    // refused before anything is touched, beside the program, among its reports and among the
    // windows' pictures.
    // (The scan export has its own check, which says what is wrong with it.)
    for (const auto& [files, except] : {std::pair{folder.path(), "Test.txt"}, std::pair{folder.find("Report"), ""},
                                        std::pair{folder.find("icons"), ""}})
        if (const auto odd = platform::fileInWrongForm(files, except))
            refuseRun(program, "The file " + odd->path.string() + " is " + odd->kind +
                                   ", not a plain file: the program cannot read or write it.");
    removeLeftovers(program);
    app.AppDrive = appDriveOf(folder.path().string());
    app.StartSeconds = program.clock().secondsSinceStart();
    program.symmetry.SymRecutTarget = 1;
    CompactReportsDb(program, folder.find("reports.mdb"));
    SetProcessStatus(program);
    // A stored value too large for a laboratory index leaves laboratory 0.
    step([&] {
        program.grading.CutLabIndex = vb::CInt(vb::Val(
            program.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Settings", "LastSelLab")));
    });

    // Every record of this stone, from the main window's emptying of the previous stone's
    // tables to the last record, reaches the disk in one transaction: a run cut short
    // leaves the previous stone whole. A database that cannot be written (another
    // program's lock, a read-only file) ends the run before anything is graded.
    db::WriteBatch writes(program.folder.find("Reports.mdb"));
    if (!writes.problem().empty())
        reportsDatabaseFailed(program, "Reports.mdb cannot be written: " + writes.problem() + ".");
    if (auto& reports = program.common.ReportConnection; writes.active() && reports.isOpen()) {
        const std::string path = reports.connectionText();
        step([&] {
            reports.close();
            reports.open(path);
        });
    }
    try {
        // A database without a table of the installation's would lose that part of the
        // stone's records, or give the reports nothing to read: the run ends first.
        requireReportTables(program);
        roadAfterUpkeep(program, writes);
    } catch (const ProgramEnd&) {
        sayUnsavedSettings(program);
        keepRecords(program, writes);
        reportDamagedDatabases(program.engines.databases());
        throw;
    }
    sayUnsavedSettings(program);
    keepRecords(program, writes);
    reportDamagedDatabases(program.engines.databases());
}

namespace {

void roadAfterUpkeep(Program& program, db::WriteBatch& writes) {
    auto& app = program.app;
    const auto& folder = program.folder;
    // A scan export that cannot be graded ends the run before anything of it is imported
    // (the rough recut's import beside it too) or the main window's load empties the
    // previous stone's records.
    if (folder.present("Test.txt")) refuseUnreadableExport(program, folder.find("Test.txt"));
    // A stone to record and no database to take it (a run without one ends as its import says).
    if (folder.present("Test.txt") || folder.present("ROUGH_RECUT.txt")) refuseMissingWithoutBackup(program);
    if (folder.present("ROUGH_RECUT.txt")) {
        // Nothing is imported from a file that cannot be read, and it is never deleted.
        if (const auto refusal = platform::plainFileRefusal(folder.find("ROUGH_RECUT.txt")))
            refuseRun(program, *refusal);
        app.HiddenRun = 1;
        app.roughRecutImport = true;
        step([&] { program.forms.get<Splash_Screen>().Show(); });
        step([&] {
            if (!program.common.ReportConnection.isOpen()) OpenReportsDb(program);
        });
        // The import is the main window's: its object is made, the window stays unloaded.
        program.forms.get<frmgrading>(program);
        step([&] { PolishMain(program); });
        step([&] { program.forms.get<Splash_Screen>().Unload(); });
        if (platform::refusedFiles().empty()) planImported(program, "Rough_recut.txt", true);
        endProgram();
    }

    // The first touch of the main window: it is created and loaded here, before the
    // cutting type and the options are read.
    step([&] {
        app.ModelGirdleError = xProfileString::ReadProfileString(
            "NumericalParameters", "MODEL_BUILDING_GIRDLE_ERR_VALUE_1", folder.find("test.txt"));
    });
    step([&] { mainWindow(program).DUST.setVisible(vb::Val(app.ModelGirdleError) > 0); });
    // The load opened the database, one copied from the backup too.
    requireReportTables(program);
    step([&] {
        app.CuttingType =
            xProfileString::ReadProfileString("NumericalParameters", "CUTTING_TYPE", folder.find("Test.txt"));
    });
    step([&] { readOptions(program); });
    app.HiddenRun = platform::hookPresent(folder, "user_end.bat") || folder.present("Rough_recut.txt") ? 1 : 0;

    const bool brilliant = folder.present("Test.txt") && isBrilliant(app.CuttingType);
    if (!folder.present("Test.txt")) step([&] { Command5_Click(program); });
    // The stone of this run is another than the one the records hold: no table the reports
    // read keeps that one (a rough or semi-polished export grades and records nothing).
    if (folder.present("Test.txt") && !isShape(app.CuttingType, "Rough") && !isShape(app.CuttingType, "SemiPolish"))
        forgetStoneBefore(program, app.CuttingType);
    if (brilliant) {
        brilliantRoad(program);
        // The main window's load ran before the options were read: the grade export is
        // written here, so that "ExCutSym" takes effect on the round stone's road too, once
        // the road has imported and graded the stone it names.
        if (app.OptExCutSym == 1) StartGradeExport(program);
    }

    if (isShape(app.CuttingType, "Rough") || isShape(app.CuttingType, "SemiPolish")) endProgram();
    if (!isBrilliant(app.CuttingType)) {
        reportWindowRoad(program);
        app.stoneOnReportWindow = folder.present("Test.txt");
    } else
        finishBrilliantRoad(program);

    // The hooks read the records: they are on the disk before the first one starts, and
    // none starts when they could not be stored.
    keepRecords(program, writes);
    if (!app.runRefused.empty()) endProgram();
    // Nothing is left to wait for in an unattended run: its direct print is made before the
    // scripts, which may take the printed file.
    if (app.HiddenRun == 1) printWhatWaits(program);
    step([&] {
        if (platform::hookPresent(folder, "Report.bat")) platform::runHook(folder, "Report.bat");
    });
    step([&] {
        if (platform::hookPresent(folder, "clean.bat")) platform::runHook(folder, "clean.bat");
    });
    if (folder.present("ROUGH_RECUT.txt")) {
        step([&] { program.forms.get<Splash_Screen>().Unload(); });
        step([&] { folder.deleteIfPresent("Rough_recut.txt"); });
        endProgram();
    }
    if (platform::hookPresent(folder, "user_end.bat")) {
        step([&] { platform::runHook(folder, "User_end.bat"); });
        endProgram();
    }
    clock(program);
}

}  // namespace

}  // namespace facetrix::SetR7ProcessStatus
