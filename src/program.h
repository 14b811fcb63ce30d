// One run of the program: its folder, its settings, its dialogs and clock, and
// the state of every subsystem. Code is handed the Program by reference; nothing
// lives in hidden statics, so a test makes a fresh one on a temporary folder.
#pragma once

#include "app/app_state.h"
#include "app/window_makers.h"
#include "borderline/border_check.h"
#include "classifier/classifier_state.h"
#include "common/common_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_state.h"
#include "export/export_state.h"
#include "forms/forms.h"
#include "grading/grading_state.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "platform/clock.h"
#include "platform/console_dialogs.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/settings.h"
#include "recut/recut_state.h"
#include "reportdb/reportdb_state.h"
#include "reportdb/reports_connection.h"
#include "reports/reports_state.h"
#include "common/symmetry_state.h"

namespace facetrix {

struct Program {
    explicit Program(platform::ProgramFolder folder,
                     platform::SettingsStore settings = platform::SettingsStore())
        : folder(std::move(folder)), settings(std::move(settings)) {
        // The windows lower folders use are made through makers, put in place here.
        provideWindows(*this);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The folder of the executable and its installation data (see ProgramFolder::locate).
    platform::ProgramFolder folder;
    // The registry values of the current user.
    platform::SettingsStore settings;

    // Console dialogs and the system clock unless the windowed program or a test
    // puts its own in place; the object given must outlive the Program.
    platform::Dialogs& dialogs() const { return *dialogs_; }
    platform::Clock& clock() const { return *clock_; }
    void useDialogs(platform::Dialogs& dialogs) { dialogs_ = &dialogs; }
    void useClock(platform::Clock& clock) { clock_ = &clock; }

    // The state of each subsystem, one member each, added by the subsystem that
    // owns it (with its header included above):
    InputState input;                 // src/input: StoneParams, ActualParams, RecutParams, ...
    CommonState common{settings};     // src/common: SettingsApi, the shared connections
    EngineState engines{*this};       // src/engines: GradeTables, the laboratory engines, LabConnections
    GiaState gia;                     // src/engines/gia: MainGIA, MainIIDGR, FacetWare
    SymmetryState symmetry;           // src/symmetry
    ClassifierState classifier;       // src/classifier: shape context, class matrices
    GradingState grading{*this};      // src/grading
    AppState app;                     // src/app: start-up road, options, HiddenRun, the windows
    ReportDbState reportdb;           // src/reportdb: Calc_Crn, Calc_Pav, Calc_Tbl, Calc_Grd, UserRec, CutSymRec
    RecordWriterState recordWriters;  // src/reportdb: the record writers' recordset Rec
    MultigradeState multigrade;       // src/multigrade: CurrentGradeRid, CurrentCutLab, CurrentSymLab
    ReportsState reports{*this};           // src/reports: ReportFilePath
    BorderlineState borderline{*this};  // src/borderline: BorderLimits
    RecutState recut{*this};          // src/recut: RecutCandidates, RecutTarget
    ExportState exports;              // src/export: the spreadsheet starter
    forms::Forms forms;               // src/forms: the windows, created on first use; the event loop

private:
    platform::ConsoleDialogs consoleDialogs_;
    platform::SystemClock systemClock_;
    platform::Dialogs* dialogs_ = &consoleDialogs_;
    platform::Clock* clock_ = &systemClock_;
};

}  // namespace facetrix
