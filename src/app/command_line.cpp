// Reading the executable's options.
#include "app/command_line.h"

#include <string_view>

namespace facetrix {

// Walks the arguments after the program's own name and gathers flags until the first error, which
// ends the reading; flags set before it stay set, so a caller has to look at error first. With
// "--gui --home /x --version", gui is set, "--home" skips "/x", and version is set.
CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--gui") {
            line.gui = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--home") {
            // Without this test the step below would pass over the end of the arguments, and the
            // missing folder would go unreported.
            if (i + 1 >= argc) {
                line.error = "--home needs a folder";
                return line;
            }
            // Skipped unseen, whatever it looks like: in "--home --gui" the second word is the
            // folder, and gui stays false.
            ++i;  // the folder itself is read by ProgramFolder::locate
        } else if (arg.starts_with("--home=")) {
            continue;
        } else {
            // Options are matched whole and with their case, so "--GUI" ends up here too.
            line.error = "unknown argument: " + std::string(arg);
            return line;
        }
    }
    return line;
}

std::string helpText() {
    // The first line comes from Usage, so a new option needs a change there as well as in the list
    // below.
    return std::string(Usage) +
           "\n"
           "Grades the cut of the round brilliant in the scan export Test.txt of the program folder.\n"
           "\n"
           "Options:\n"
           "  --home DIR   the program folder (default: $FACETRIX_HOME, else the executable's folder)\n"
           "  --gui        show the windows; without a display the run ends with the printout\n"
           "  -h, --help   print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "Exit codes:\n"
           "  0  the stone was graded (or the windows were closed normally)\n"
           "  1  no stone could be read: no Test.txt, or one without numerical parameters\n"
           "  2  a bad command line\n"
           "  3  the run was refused: a scan export that cannot be graded, or a damaged Reports.mdb\n"
           "  4  the report of the stone failed\n"
           "  5  the road stored no grade for a laboratory (the printout says which)\n"
           "  6  Reports.mdb did not take the stone's records (another program holds it, read-only, full)\n"
           "  7  another copy of the program works on the program folder (its process is named)\n";
}

std::string versionText() {
    // The three version macros must be numbers, since std::to_string takes no text; 1, 0 and 0
    // give "facetrix 1.0.0" and a line end.
    return "facetrix " + std::to_string(FACETRIX_VERSION_MAJOR) + "." + std::to_string(FACETRIX_VERSION_MINOR) + "." +
           std::to_string(FACETRIX_VERSION_PATCH) + "\n";
}

}  // namespace facetrix
