// Showing a report file in a window's report display, and the print step both windows
// share. Entry points of the report presentation.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

// Which window's report display: the main window's or the report window's.
enum class Display { Main, ReportWindow };

// Why nothing is printed or shown as the stone's: the stone the window shows is not the one
// the reports database holds (AppState::shownNotStored); "" while it is.
std::string notStoredReason(const Program& program);
// What brings the stone shown and the one stored together again, named for the window the
// stone is graded on: a later step that records the stone stores it whole
// (src/app/road_records.cpp), once the file is fit again (`once`: kOnceWritable, or
// kOnceTableBack for a file that lacks a table of the installation's).
inline constexpr const char* kOnceWritable = "the file can be written again";
inline constexpr const char* kOnceTableBack =
    "the file has that table again (its backup put back, or the program installed again)";
std::string storeAgainText(const Program& program, const char* once = kOnceWritable);

// frmgrading.ShowReport: shows the report file at path (a name without folder is taken
// from the "Report" folder) in the main window's display at the current zoom, or hands it
// to the installation's display program when "Load_reports.bat" is present. A report that
// cannot be opened leaves the display as it was.
void ShowReport(Program& program, const std::string& path);
// The same for a check's report (the master-stone check's): shown, but the stone's
// report shown last (ReportFilePath) stays the one the stone-data export writes.
void ShowCheckReport(Program& program, const std::string& path);
// ReportForm.ShowReport: the same on the report window; a report that cannot be opened is
// reported in a message box.
void ShowReportOnReportWindow(Program& program, const std::string& path);

// Zooms the window's display to percent.
void zoomDisplay(Program& program, Display display, int16_t percent);
// Whether the window's display is still laying out its report.
bool displayBusy(Program& program, Display display);
// Empties the window's display: the report it shows is of a stone about to be replaced.
void clearDisplay(Program& program, Display display);
// Both windows' displays follow whether the stone shown is stored: told after each change
// of AppState::shownNotStored (reports::ReportViewer::followStoredState).
void followStoredState(Program& program);
// A print press that waits for the display takes the stone as the reports database holds
// it at the press: the reports the print step may print (the one opened last, the one the
// display shows) read their data again, and the display draws its report again; the print
// follows once it is drawn. A report opened before a later road recorded the stone (on the
// other window) would print the stone as it stood then. Nothing while the stone shown is
// not stored: the print refuses.
void readAgainForPrint(Program& program, Display display);
// The print step: the report shown last is printed (without the dialog when the default
// row asks for it, else through the display's print dialog), the window's print timer
// stops, and the window closes when the option AutoID asks for it. A failed print says so.
void printStep(Program& program, Display display);

// Whether a window's print timer waits to print its report.
bool printPending(Program& program);

// "Load_reports.txt": the report's file name without its folder, one line.
void writeLoadReportsHandOver(Program& program, const std::string& path);

// A counting delay of n thousand turns in the original; here only its overflow check:
// the window is never held.
void BusyWait(Program& program, int32_t n);

}  // namespace facetrix
