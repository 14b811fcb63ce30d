// What the report presentation keeps for the whole run: the report shown last and how
// it is printed, and the main window's report road state (shape, report buttons, default
// report, the button a refresh presses again).
#pragma once

#include "platform/db/connection.h"
#include "reports/report_engine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace facetrix {

struct ReportsState {
    // The stone's report file either window last opened in its own display (a check's
    // report, such as the master-stone check's, does not count); "" before any. The
    // stone-data export writes it as PDF.
    std::string ReportFilePath;
    // The engine, made on first use by reportEngine(program); the report shown last.
    std::unique_ptr<reports::ReportEngine> ReportEngine;
    std::shared_ptr<reports::Report> CurrentReportObject;
    // Draws PDF files, page pictures and prints: put in place by the windowed program (on
    // Qt's offscreen platform without a display) and by tests; none in a run without Qt.
    reports::ReportRenderer* renderer = nullptr;
    // Where there is none yet, gives the renderer at the first drawing (a run without
    // windows loads the drawing side only when it prints).
    std::function<reports::ReportRenderer*()> rendererOnDemand;

    // Shared by both windows: the report file shown last by a button or the list, the
    // zoom percent of the display, and how the print step prints.
    std::string CurrentReportPath;
    int16_t ReportZoom = 100;
    bool PrintWithoutDialog = false;  // the default row's ExitPrint is 1
    bool UnloadAfterPrint = false;    // the option AutoID is 1
    // Nobody is at a screen to answer the printer dialog (a run without windows, or
    // without a display): a print that would ask fails with a message instead of waiting.
    bool nobodyAtScreen = false;
    // Run after every print step: a windowed run without a display ends there.
    std::function<void()> afterPrintStep;
    // Why the last print step printed nothing ("" when it printed or none ran): the run
    // does not end as a success.
    std::string printFailed;
    // Why the stone's report could not be shown ("" when it was): the run does not end as
    // a success either.
    std::string showFailed;

    // Writes a laboratory pair's blocks of the grade export "Grade.txt" as the main window's
    // export writes them: the output, the window's class database and shape, the cut and
    // symmetry laboratories, the row id, and the window's own rule-table block (kind,
    // laboratory) for a laboratory that has no other. Put in place by the export files.
    std::function<void(std::ostream&, const db::Connection&, const std::string&, const std::string&, const std::string&,
                       int16_t, const std::function<void(const std::string&, const std::string&)>&)>
        gradeExportPairBlocks;

    // The main window's report road.
    std::string ReportShape;        // shape of the settings rows and report files
    std::string DefaultReportName;  // ReportName of the shape's default row
    std::array<std::string, 14> ReportButtonFids{}, ReportButtonNames{};
    int ShowByButton = 0;  // 1: a refresh presses CurrentButtonIndex again
};

}  // namespace facetrix
