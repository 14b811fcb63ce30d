// Reading the executable's options.
#include "app/command_line.h"

#include <string_view>

namespace facetrix {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--gui") {
            line.gui = true;
        } else if (arg == "--home") {
            if (i + 1 >= argc) {
                line.error = "--home needs a folder";
                return line;
            }
            ++i;  // the folder itself is read by ProgramFolder::locate
        } else if (arg.starts_with("--home=")) {
            continue;
        } else {
            line.error = "unknown argument: " + std::string(arg);
            return line;
        }
    }
    return line;
}

}  // namespace facetrix
