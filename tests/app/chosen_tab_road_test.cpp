// The laboratory tab chosen last, which the settings keep from the session before, decides
// what the main window's panel shows, never what is stored or printed: the start-up road
// of a stone stores and prints the same whichever tab it starts on.

#include "app/run_report.h"
#include "common/grading_state.h"
#include "graded_home.h"
#include "support/database_dump.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using facetrix::testing::GradedHome;

TEST(ChosenTab, TheRoadStoresAndPrintsTheSameUnderEveryTab) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        std::string records, printout;
        for (const char* tab : {"0", "2", "5", "6"}) {
            const std::string what = std::string(sample) + " tab " + tab;
            GradedHome t(sample);
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
            t.road();
            ASSERT_EQ(t.program.grading.CutLabIndex, std::stoi(tab)) << what;
            std::ostringstream printed, errors;
            facetrix::printRunReport(t.program, printed, errors);
            const std::string stored = facetrix::testing::dumpDatabase(t.home() / "Reports.mdb").rows;
            if (records.empty()) {
                records = stored;
                printout = printed.str();
                continue;
            }
            EXPECT_EQ(stored, records) << what;
            EXPECT_EQ(printed.str(), printout) << what;
        }
    }
}
