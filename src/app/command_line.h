// The executable's command line: facetrix [--home DIR] [--gui]. The program folder
// option is read by ProgramFolder::locate; this reads the rest.
#pragma once

#include <string>

namespace facetrix {

struct CommandLine {
    bool gui = false;     // show the main window and run the window loop
    std::string error;    // not empty for an argument the program does not know
};

CommandLine parseCommandLine(int argc, const char* const* argv);

inline constexpr const char* Usage = "usage: facetrix [--home DIR] [--gui]";

}  // namespace facetrix
