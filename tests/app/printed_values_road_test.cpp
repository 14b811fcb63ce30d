// The values the road shows are the texts its steps write: the export's own text, or the
// value rounded to two decimals as the change procedures write it, never padded to the
// decimals the box showed before.
#include "app/run_report.h"
#include "common/app_state.h"
#include "graded_home.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

TEST(PrintedValues, AreTheTextsTheStepsWrite) {
    struct Case {
        const char* table;  // TABLE_PC of the sample
        const char* shown;  // the printout's line
    };
    const Case cases[] = {
        {"56.2996", "Table: 56.3 %"},
        {"56.30", "Table: 56.3 %"},
        {"56.456", "Table: 56.46 %"},
        {"56", "Table: 56 %"},
    };
    for (const Case& c : cases) {
        GradedHome t("older_generation.txt");
        t.setKey("TABLE_PC", c.table);
        t.road();
        ASSERT_EQ(t.program.app.runRefused, "") << c.table;
        std::ostringstream out, err;
        printRunReport(t.program, out, err);
        EXPECT_NE(out.str().find("\n" + std::string(c.shown) + "\n"), std::string::npos) << c.table << "\n"
                                                                                         << out.str();
        EXPECT_NE(out.str().find("\nDiameter: 6.450 mm\n"), std::string::npos) << "the export's text";
    }
}

}  // namespace
