// What the report presentation keeps for the whole run.
#pragma once

#include <memory>
#include <string>

#include "reports/report_engine.h"

namespace facetrix {

struct ReportsState {
    // The report file the report window last opened in its own display; "" before any.
    std::string ReportFilePath;
    // The engine, made on first use by reportEngine(program); the report shown last.
    std::unique_ptr<reports::ReportEngine> ReportEngine;
    std::shared_ptr<reports::Report> CurrentReportObject;
    // Draws PDF files, page pictures and prints: put in place by the windowed program (on
    // Qt's offscreen platform without a display) and by tests; none in a run without Qt.
    reports::ReportRenderer* renderer = nullptr;
};

}  // namespace facetrix
