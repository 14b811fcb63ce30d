// What the start-up road and the main window hold for the whole run: the start time
// and drive, the run's mode and cutting type, the options read from
// "YKExportParam.txt", the first GIA class, the degree factor and the cutting type
// chosen at window load.
#pragma once

#include "common/report_presentation.h"
#include "common/status_views.h"
#include "common/window_views.h"
#include "platform/db/recordset.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace facetrix {

// A plan file beside the program (a recut plan, the rough mark) that a road imported.
struct ImportedPlan {
    std::string name;
    // The import removes it once its records are stored; otherwise the end of the program does.
    bool removedWhenStored = false;
};

// The plan files whose records the reports database has not taken yet: each stays beside the
// program (the end of the program leaves it too) until records that hold it are stored
// (reportdb/plan_files.h).
struct PlansNotStored {
    bool roadRunning = false;        // a road keeps its records as one batch: imports wait for it
    std::vector<ImportedPlan> road;  // imported by the road running
    std::vector<ImportedPlan> kept;  // in the records kept for the next road
    std::vector<ImportedPlan> lost;  // in records nothing kept: the file is imported again
};

struct AppState {
    // Options of "YKExportParam.txt" as texts; "0" when a key is missing or empty.
    std::string OptFast = "0";                // "Fast"
    std::string OptStn = "0";                 // "Stn": stone id and measure counter on
    std::string OptLmt = "0";                 // "Lmt": re-measure limit
    std::string OptStr = "0";                 // "Str": default star length
    std::string OptUpr = "0";                 // "Upr": default lower-girdle and lower-half value
    std::string OptSemi = "0";                // "Semi"
    std::string OptBorderlineChecking = "0";  // "Borderline Checking"
    std::string OptInt = "0";                 // "Int": rule tables match the min-max range
    // The rest of the options, empty until the start-up road reads them.
    std::string OptAutoID;               // "AutoID"
    int16_t OptExCutSym = 0;             // "ExCutSym": 1 writes "Grade.txt" at window load
    std::string OptAutoRecut;            // "AutoRecut"
    std::string OptAutoRecutPolish;      // "AutoRecut_Polish"
    std::string OptAutoRemoveBorder;     // "AutoRemove_Border"
    std::string OptPrintDialogue;        // "Print Dialogue"
    std::string OptExtensiveBorderline;  // "Extensive Borderline Checking"
    int16_t OptDouble = 0;               // "Double": 2 on, 1 off
    std::string OptLab;                  // "Lab"
    std::string OptTableBorder;          // "Table Border"

    std::string StartGiaClass;   // GIA class of the first grading; "" until then
    int16_t StartGiaSerial = 0;  // its class serial
    std::string ctype;           // cutting type read when the main window loads
    std::ofstream gradeExport;   // "Grade.txt", open when the main window's load started it
    std::string usLabName;       // user laboratory's name in upper case

    // The start: the program folder's drive ("C:"; empty for a path without one), the
    // moment of the start on the program's steady clock (seconds since the clock was
    // made), and the whole seconds since then as the clocks show them.
    std::string AppDrive;
    double StartSeconds = 0;
    int32_t ElapsedSeconds = 0;
    // 1 in an unattended run: windows hidden, progress on the splash window.
    int16_t HiddenRun = 0;
    // "MODEL_BUILDING_GIRDLE_ERR_VALUE_1" of the scan export: dust on the stone above 0.
    std::string ModelGirdleError;
    // "CUTTING_TYPE" of the scan export ("0" when missing), or the mode an import set
    // ("Rough", "SemiPolish").
    std::string CuttingType;

    // Why the road refused to go on ("" when it did not): an export that cannot be
    // graded, a damaged reports database without a whole backup. Nothing was graded.
    std::string runRefused;
    // Why the reports database could not take this stone ("" when it did): another
    // program held it locked past the wait, it is read-only or full, or the commit of the
    // stone's records failed. Nothing of this stone was kept, nothing is reported as its.
    std::string runFailed;
    // A file the road writes for the stone that it could not write (a DiamCalc file), and
    // why ("" when each was written): the run does not end as a success.
    std::string fileNotWritten;
    // The road found no scan file to read: what it changed in the reports database on the
    // way (the main window's load empties the laboratory tables) is dropped.
    bool nothingToRecord = false;
    // Why the stone the window shows is not the one the reports database holds ("" while
    // it is): a window road whose records the database did not take. Nothing is printed
    // or exported as the stone's until a road stores it whole again.
    std::string shownNotStored;
    // The records the database did not take are kept, as the roads wrote them: the next
    // road writes them first, so the database ends as if it had taken each road in turn.
    // False when a road's records could not be kept (no database to write, a hold that
    // began halfway): a later road that records stores the stone shown whole instead.
    bool refusedRecordsKept = false;
    // Why a record writer of the window road running found no reports database to write
    // ("" when none did): the connection was closed and could not be opened again. The
    // road's records are then refused as a failed commit's are.
    std::string recordsRefused;
    // Set by the open of a scan export, which writes the shown stone's records whole: once
    // the road's batch reaches the disk, the stone counts as stored again.
    bool wholeStoneWritten = false;
    // The User Information frame was saved in the window road running.
    bool userInformationWritten = false;
    // A save of the User Information went with a road whose records the database did not
    // take: the frame keeps what the grader typed (an opening of the frame does not read
    // the stored row over it) and the next road that records stores it too.
    bool userInformationNotStored = false;
    // The plan files imported whose records the reports database has not taken yet.
    PlansNotStored plansNotStored;
    // The run took the rough-recut road: the scan files were imported, nothing graded.
    bool roughRecutImport = false;
    // "Data_End.bat" ended the run right after the polished import of the working export.
    bool endedAtDataEnd = false;
    // The road graded a fancy or step-cut stone on the report window: that window is the
    // grader's, the main window stays out of sight.
    bool stoneOnReportWindow = false;
    // The status line tells that the last step opened the scanner's new export in place of the
    // stone shown; the grader's next step ends the note.
    bool newStoneNoted = false;
    // The operator was told that the settings file could not be written.
    bool settingsProblemSaid = false;
    // "Open Reports" let go of the program's databases for the installation's own report
    // program: the grader's next step takes them back before it runs.
    bool databasesHandedOver = false;

    // Where an unattended run without a display also writes the splash window's status
    // and clock texts; none in a run with windows and in tests.
    std::ostream* progressEcho = nullptr;
    std::string lastProgressEchoed;  // a line is written once, not at every refresh
    // True while the main window closes the other windows before its own unload.
    bool mainWindowClosing = false;
    // The main window's working recordset, shared by its operations.
    db::Recordset pRec;
    // The status texts' window; the program puts the main window's in place.
    std::unique_ptr<StatusViews> statusViews = std::make_unique<StatusViews>();
    // The report presentation's window; the program puts the main window's in place.
    std::unique_ptr<ReportPresentation> reportPresentation = std::make_unique<ReportPresentation>();
    // The main window's boxes, tabs and marks beside the result panel; the program puts the
    // main window's in place.
    std::unique_ptr<WindowViews> windowViews = std::make_unique<WindowViews>();
};

}  // namespace facetrix
