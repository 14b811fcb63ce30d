// The program with its windows on Qt: the application object (on the offscreen platform
// without a display), the Qt event loop, window host and dialogs put in place in the
// Program (without a display the console dialogs stay), then start(program) opens the
// first window and the loop runs until every window is unloaded or the program ends.
#pragma once

#include <functional>
#include <string>

namespace facetrix {
struct Program;
}

namespace facetrix::qt {

// The Qt objects live only during the call: afterwards the Program's windows are closed
// down and its dialogs must not be used again.
int runWindowed(int argc, char** argv, Program& program, const std::function<void(Program&)>& start);
// A message box of its own, before any window of the program: the start ends after it.
void tellAtStart(int argc, char** argv, const std::string& text);

}  // namespace facetrix::qt
