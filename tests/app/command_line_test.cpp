// The executable's options: --gui, --home DIR (read by the program folder), the rest refused.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

using namespace facetrix;

TEST(CommandLine, ReadsGuiAndLeavesHomeToTheProgramFolder) {
    struct Case {
        std::vector<const char*> args;
        bool gui;
        bool error;
    };
    const Case cases[] = {
        {{"facetrix"}, false, false},
        {{"facetrix", "--gui"}, true, false},
        {{"facetrix", "--home", "/tmp/h", "--gui"}, true, false},
        {{"facetrix", "--home=/tmp/h"}, false, false},
        {{"facetrix", "--home"}, false, true},
        {{"facetrix", "--gui", "--fast"}, true, true},
        {{"facetrix", "Test.txt"}, false, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        std::string joined;
        for (const char* a : c.args) joined += std::string(a) + " ";
        EXPECT_EQ(line.gui, c.gui) << joined;
        EXPECT_EQ(!line.error.empty(), c.error) << joined;
    }
}
