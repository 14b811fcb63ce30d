// The executable's command line: facetrix [--home DIR] [--gui] | --help | --version. The
// program folder option is read by ProgramFolder::locate; this reads the rest.
#pragma once

#include <string>

namespace facetrix {

struct CommandLine {
    bool gui = false;      // show the main window and run the window loop
    bool help = false;     // print the usage and end
    bool version = false;  // print the version and end
    std::string error;     // not empty for an argument the program does not know
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// What --help prints: the usage line, the options and the exit codes.
std::string helpText();
// What --version prints: "facetrix 1.0.0".
std::string versionText();

inline constexpr const char* Usage = "usage: facetrix [--home DIR] [--gui]";

}  // namespace facetrix
