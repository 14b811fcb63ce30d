// The program with its windows on Qt: the application object (on the offscreen platform
// without a display), the Qt event loop, window host and dialogs put in place in the
// Program, then start(program) opens the first window and the loop runs until every
// window is unloaded or the program ends.
#pragma once

#include <functional>

namespace facetrix {
struct Program;
}

namespace facetrix::qt {

int runWindowed(int argc, char** argv, Program& program, const std::function<void(Program&)>& start);

}  // namespace facetrix::qt
