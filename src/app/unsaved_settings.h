// Settings the program changed but could not write: the operator is told which file.
#pragma once

namespace facetrix {

struct Program;

// Writes the settings changes a road holds; then, when a change could not be written (the file or its folder read-only,
// the disk full), says so once, naming the file and why: a message box, or standard error
// without a display. The run goes on with the settings it holds in memory.
void sayUnsavedSettings(Program& program);

}  // namespace facetrix
