// The executable's options: --gui, --help/-h, --version, --home DIR (read by the program
// folder), the rest refused.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <vector>

using namespace facetrix;

TEST(CommandLine, ReadsGuiAndLeavesHomeToTheProgramFolder) {
    struct Case {
        std::vector<const char*> args;
        bool gui;
        bool error;
        // Defaulted so that a row names these two only when it expects one; {"facetrix",
        // "--version"} must spell out help as false to reach version.
        bool help = false;
        bool version = false;
    };
    // An error does not wipe what was read before it: "--gui --fast" expects gui true together
    // with an error.
    const Case cases[] = {
        {{"facetrix"}, false, false},
        {{"facetrix", "--gui"}, true, false},
        {{"facetrix", "--home", "/tmp/h", "--gui"}, true, false},
        {{"facetrix", "--home=/tmp/h"}, false, false},
        {{"facetrix", "--home"}, false, true},
        {{"facetrix", "--gui", "--fast"}, true, true},
        {{"facetrix", "Test.txt"}, false, true},
        {{"facetrix", "--help"}, false, false, true},
        {{"facetrix", "-h"}, false, false, true},
        {{"facetrix", "--version"}, false, false, false, true},
        {{"facetrix", "-help"}, false, true},
    };
    for (const Case& c : cases) {
        // The count includes the program name, and no null pointer follows the last argument, so
        // parsing must stop by the count.
        const CommandLine line = parseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        std::string joined;
        for (const char* a : c.args) joined += std::string(a) + " ";
        EXPECT_EQ(line.gui, c.gui) << joined;
        // Only the presence of an error is compared, so its wording can change freely.
        EXPECT_EQ(!line.error.empty(), c.error) << joined;
        EXPECT_EQ(line.help, c.help) << joined;
        EXPECT_EQ(line.version, c.version) << joined;
    }
}
