#include <gtest/gtest.h>

#include "app/sibling_program.h"
#include "app_home.h"

using namespace facetrix;
using facetrix::testing::AppHome;

TEST(SiblingProgram, RecordsWhetherTheSiblingRunsFromItsFolder) {
    struct Case {
        const char* agsPath;  // nullptr: never written
        std::vector<std::string> running;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"/opt/tarvo", {"/usr/bin/bash", "/opt/tarvo/YK08.exe", "/usr/bin/top"}, "", "1"},
        {"/opt/tarvo", {"/usr/bin/bash", "/OPT/Tarvo/yk08.EXE"}, "", "1"},      // letter case aside
        {"/opt/tarvo", {"/usr/bin/bash", "/srv/other/YK08.exe"}, "", "0"},      // another folder
        {nullptr, {"/usr/bin/bash", "/opt/tarvo/YK08.exe"}, "", "0"},           // first start
        {"/opt/tarvo", {"/usr/bin/bash"}, "1", "0"},                            // ended meanwhile
        {"/opt/tarvo", {}, "1", "1"},                                           // no list: unchanged
    };
    for (const auto& c : cases) {
        AppHome t(false);
        if (c.agsPath) t.setSetting("SOFTWARE\\Brillora\\Settings", "AGSPath", c.agsPath);
        if (*c.before) t.setSetting("SOFTWARE\\Brillora\\Settings", "R7xRun", c.before);
        SetR7ProcessStatus::SetProcessStatus(t.program, c.running);
        EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "R7xRun"), c.after)
            << (c.agsPath ? c.agsPath : "(none)") << " " << c.running.size();
    }
}
