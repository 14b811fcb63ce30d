// Opening a report file through the report engine into a window's display, the hand-over
// to an installation's own display program, and the print step.

#include "reports/show_report.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/report_presentation.h"
#include "common/result_panel.h"
#include "common/status_views.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "input/shown_stone_identity.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "reports/operator_message.h"
#include "reports/report_engine_access.h"
#include "reports/report_files.h"
#include "reports/report_renderer.h"
#include "reports/report_viewer.h"
#include "reports/reports_state.h"
#include "vb/failure.h"
#include "vb/step.h"

#include <limits>
#include <optional>

namespace facetrix {

namespace {

ReportPresentation& presentation(Program& program) { return *program.app.reportPresentation; }

// The window's display, made on first use over its picture box.
reports::ReportViewer& viewerOf(Program& program, Display display) {
    if (display == Display::Main) {
        reports::ReportViewer* viewer = presentation(program).display();
        if (!viewer) throw vb::Failure("the main window has no report display");
        return *viewer;
    }
    auto& f = program.forms.get<ReportForm>(program);
    if (!f.reportViewer) f.reportViewer = std::make_shared<reports::ReportViewer>(program, f.cViewer);
    return *f.reportViewer;
}

void showDisplay(Program& program, Display display) {
    if (display == Display::Main)
        presentation(program).showDisplay();
    else
        program.forms.get<ReportForm>(program).cViewer.setVisible(true);
}

std::filesystem::path resolved(const Program& program, const std::string& path) {
    const std::filesystem::path p(path);
    return p.is_absolute() ? p : reportPath(program, path);
}

// Opens the report into the display: report source, after-open call, visible, view, zoom.
// Either window's display records a stone's report it opened as the one shown last, which
// the stone-data export writes as PDF (a round brilliant's reports show on the main window).
// The data is read when the display draws it, or at the first print or export of a run
// whose windows nobody sees, as the reports database stood at the opening.
void openIntoDisplay(Program& program, Display display, const std::string& path, bool stoneReport = true) {
    const std::string file = resolved(program, path).string();
    auto report = reportEngine(program).OpenReport(file, 1);
    program.reports.CurrentReportObject = report;
    if (stoneReport) program.reports.ReportFilePath = file;
    auto& viewer = viewerOf(program, display);
    viewer.setReportSource(report);
    report->AfterOpenWhenWanted();
    showDisplay(program, display);
    viewer.ViewReport();
    viewer.setZoom(program.reports.ReportZoom);
}

}  // namespace

std::string notStoredReason(const Program& program) {
    const std::string& why = program.app.shownNotStored;
    return why.empty() ? std::string() : "the stone shown is not stored. " + why;
}

std::string storeAgainText(const Program& program, const char* once) {
    const std::string start = std::string("Once ") + once + ", ";
    if (program.input.ShownIdentity.road == StoneRoad::ReportWindow)
        return start + "MULTIGRADE or Load Reports on the report window stores the stone's grades again.";
    return start + "Refresh Reports (or any step that records the stone) stores the stone shown whole, with its edits.";
}

void writeLoadReportsHandOver(Program& program, const std::string& path) {
    const auto slash = path.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    platform::writeLines(program.folder.find("Load_reports.txt"), {name});
}

namespace {

// The report shown, or why not: the grader is told, and the run does not end as a success.
void noteShown(Program& program, const std::optional<std::string>& failure) {
    program.reports.showFailed = failure ? "The report of the stone was not shown: " + *failure + "." : std::string();
    if (failure) tellOperator(program, program.reports.showFailed);
}

void showOnMainWindow(Program& program, const std::string& path, bool stoneReport) {
    if (platform::hookPresent(program.folder, "Load_reports.bat")) {
        vb::step([&] { writeLoadReportsHandOver(program, path); });
        vb::step([&] { platform::runHook(program.folder, "Load_Reports.bat"); });
        vb::step([&] { platform::runProgram({"DisplayCrystalReport"}, program.folder.path()); });
        return;
    }
    const auto failure = vb::firstFailureEnds([&] {
        auto& w = presentation(program);
        std::string caption = "Tarvo Facetrix-" + program.grading.panel[panelRow::StoneName];
        if (program.input.IsCarbonExport) caption = "[CARBON]" + caption;
        w.showCaption(caption);
        openIntoDisplay(program, Display::Main, path, stoneReport);
        w.focusWhenShown();
    });
    // The stone's report; a check report's window says for itself what it found.
    if (stoneReport) noteShown(program, failure);
}

}  // namespace

void ShowReport(Program& program, const std::string& path) { showOnMainWindow(program, path, true); }

void ShowCheckReport(Program& program, const std::string& path) { showOnMainWindow(program, path, false); }

void ShowReportOnReportWindow(Program& program, const std::string& path) {
    if (platform::hookPresent(program.folder, "Load_reports.bat")) {
        vb::step([&] { writeLoadReportsHandOver(program, path); });
        vb::step([&] { platform::runHook(program.folder, "Load_Reports.bat"); });
        return;
    }
    noteShown(program, vb::firstFailureEnds([&] { openIntoDisplay(program, Display::ReportWindow, path); }));
}

void zoomDisplay(Program& program, Display display, int16_t percent) { viewerOf(program, display).setZoom(percent); }

bool displayBusy(Program& program, Display display) { return viewerOf(program, display).IsBusy(); }

void clearDisplay(Program& program, Display display) { viewerOf(program, display).clear(); }

void followStoredState(Program& program) {
    // Only displays of windows loaded: touching a control of an unloaded window would load
    // it (the report window's load imports the stone again); one not loaded follows the
    // state when it next shows.
    if (auto* main = presentation(program).loadedDisplay()) main->followStoredState();
    if (auto* report = program.forms.find<ReportForm>(); report && report->isLoaded() && report->reportViewer)
        report->reportViewer->followStoredState();
}

void readAgainForPrint(Program& program, Display display) {
    if (!notStoredReason(program).empty()) return;
    auto& viewer = viewerOf(program, display);
    // Either report may be the one printed, as the print settings stand at the print.
    const auto& current = program.reports.CurrentReportObject;
    if (current) current->AfterOpenWhenWanted();
    if (!viewer.ReportSource()) return;
    if (viewer.ReportSource() != current) viewer.ReportSource()->AfterOpenWhenWanted();
    viewer.ViewReport();
}

void printStep(Program& program, Display display) {
    auto& r = program.reports;
    // The print timer ticks no more while this print waits for its dialog: one print, once.
    if (display == Display::Main)
        presentation(program).endPrint(false);
    else
        program.forms.get<ReportForm>(program).printTimer.setEnabled(false);
    const auto failure = vb::firstFailureEnds([&] {
        // The display would print what the database holds, another stone than the one shown.
        if (const auto reason = notStoredReason(program); !reason.empty()) throw vb::Failure(reason);
        if (r.PrintWithoutDialog) {
            if (!r.CurrentReportObject) throw vb::Failure("No report is shown");
            r.CurrentReportObject->PrintOut(false);
        } else {
            if (r.nobodyAtScreen) throw vb::Failure("the printer dialog cannot be shown without a display");
            viewerOf(program, display).PrintReport();
        }
    });
    if (r.renderer) r.renderer->endPrint();
    r.printFailed = failure ? "The report was not printed: " + *failure : std::string();
    // Where nobody waits at the print, the run's end says it on standard error (exit code 4).
    if (failure && printUnattended(program))
        program.app.statusViews->showStatus(r.printFailed);
    else if (failure)
        tellOperator(program, r.printFailed);
    // A run nobody sees ends here, with its printout, while the window it reads is loaded.
    if (r.afterPrintStep) r.afterPrintStep();
    // An unattended run goes on to its scripts, which read the export the main window's
    // close deletes; its road ends the program.
    const bool unload = r.UnloadAfterPrint && program.app.HiddenRun != 1;
    if (display == Display::Main) {
        presentation(program).endPrint(unload);
    } else {
        auto& f = program.forms.get<ReportForm>(program);
        f.printTimer.setEnabled(false);
        if (unload) f.Unload();
    }
}

bool printPending(Program& program) {
    const bool mainWaits = presentation(program).printPending();
    const auto& report = program.forms.get<ReportForm>(program);
    return mainWaits || (report.isLoaded() && report.printTimer.Enabled() && report.printTimer.Interval() > 0);
}

void BusyWait(Program& /*program*/, int32_t n) {
    if (static_cast<int64_t>(n) * 1000 > std::numeric_limits<int32_t>::max() ||
        static_cast<int64_t>(n) * 1000 < std::numeric_limits<int32_t>::min())
        throw vb::Failure(vb::ErrorNumber::Overflow, "Overflow");
}

}  // namespace facetrix
