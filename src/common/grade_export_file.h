// The grade export "Grade.txt", written whole or not at all, by the main window's load and
// the report window's.
#pragma once

#include <fstream>
#include <functional>

namespace facetrix {

struct Program;

// Writes "Grade.txt" beside the program: write opens the stream on it and puts every line
// into it. A failure on the way (the file cannot be made, a rule row of the class database
// that cannot be read) leaves no part of the file: the stream is closed and the file taken
// away, so that the blocks before the failure do not pass for the stone's whole export;
// the grader is told what was not written and why, and the run keeps it
// (AppState::fileNotWritten), so that it does not end as a success.
void writeGradeExport(Program& program, std::ofstream& stream, const std::function<void()>& write);

}  // namespace facetrix
