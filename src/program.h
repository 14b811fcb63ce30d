// One run of the program: its folder, its settings, its dialogs and clock, and
// the state of every subsystem. Code is handed the Program by reference; nothing
// lives in hidden statics, so a test makes a fresh one on a temporary folder.
//
// This header only names the states: a file includes the header of each state it
// uses (listed beside the members below), so it is compiled against what it uses.
// src/program.cpp makes them.
#pragma once

#include <memory>

namespace facetrix {

namespace platform {
class ProgramFolder;
class SettingsStore;
class Dialogs;
class Clock;
}  // namespace platform
namespace forms {
class Forms;
}
namespace vb {
class FailureTrace;
}

struct InputState;
struct CommonState;
class EngineState;
struct GiaState;
struct SymmetryState;
struct ClassifierState;
struct GradingState;
struct AppState;
struct ReportDbState;
struct RecordWriterState;
struct MultigradeState;
struct ReportsState;
struct BorderlineState;
struct RecutState;
struct ExportState;

struct Program {
    explicit Program(platform::ProgramFolder folder);
    Program(platform::ProgramFolder folder, platform::SettingsStore settings);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    // Every object of the run, made in the order of the members below; declared
    // first, so that it exists before they refer into it.
    struct Objects;
    std::unique_ptr<Objects> objects_;

public:
    // The failures the run's steps caught and went on from (vb/failure_trace.h); made
    // first, so that it holds those of making the states below too.
    vb::FailureTrace& trace;
    // The folder of the executable and its installation data (see ProgramFolder::locate).
    platform::ProgramFolder& folder;  // platform/fs.h
    // The registry values of the current user.
    platform::SettingsStore& settings;  // platform/settings.h

    // Console dialogs and the system clock unless the windowed program or a test
    // puts its own in place; the object given must outlive the Program.
    platform::Dialogs& dialogs() const { return *dialogs_; }
    platform::Clock& clock() const { return *clock_; }
    void useDialogs(platform::Dialogs& dialogs) { dialogs_ = &dialogs; }
    void useClock(platform::Clock& clock) { clock_ = &clock; }

    // The state of each subsystem, one member each, made in this order (a state made
    // with the Program may use those above it) and added by the subsystem that owns it:
    InputState& input;            // input/input_state.h: StoneParams, ActualParams, RecutParams, ...
    CommonState& common;          // common/common_state.h: SettingsApi, the shared connections
    EngineState& engines;         // engines/engine_state.h: GradeTables, the laboratory engines, LabConnections
    GiaState& gia;                // engines/gia/gia_state.h: MainGIA, MainIIDGR, FacetWare
    SymmetryState& symmetry;      // common/symmetry_state.h
    ClassifierState& classifier;  // common/classifier_state.h: shape context, class matrices
    GradingState& grading;        // common/grading_state.h
    AppState& app;                // common/app_state.h: start-up road, options, HiddenRun, the windows
    ReportDbState& reportdb;  // reportdb/reportdb_state.h: Calc_Crn, Calc_Pav, Calc_Tbl, Calc_Grd, UserRec, CutSymRec
    RecordWriterState& recordWriters;  // reportdb/reports_connection.h: the record writers' recordset Rec
    MultigradeState& multigrade;       // multigrade/multigrade_state.h: CurrentGradeRid, CurrentCutLab, CurrentSymLab
    ReportsState& reports;             // reports/reports_state.h: ReportFilePath
    BorderlineState& borderline;       // input/borderline_state.h: BorderLimits
    RecutState& recut;                 // common/recut_state.h: RecutCandidates, RecutTarget
    ExportState& exports;              // export/export_state.h: the spreadsheet starter
    forms::Forms& forms;               // forms/forms.h: the windows, created on first use; the event loop

private:
    platform::Dialogs* dialogs_;
    platform::Clock* clock_;
};

}  // namespace facetrix
