// Showing a report file in the main window's report display. Entry point of the
// report presentation.
#pragma once

#include <string>

namespace facetrix {

struct Program;

// frmgrading.ShowReport: opens the report file as named (a bare name as such) and
// shows it in the main window's report display at the current zoom.
void ShowReport(Program& program, const std::string& reportFile);

}  // namespace facetrix
