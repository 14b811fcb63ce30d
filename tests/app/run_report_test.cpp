#include <gtest/gtest.h>

#include <sstream>

#include "app/run_report.h"
#include "support/temp_program.h"

using namespace facetrix;

TEST(RunReport, PrintsTheStoneOfTheWorkingExport) {
    TempProgram t;
    t.write("TEST.TXT", "[NumericalParameters]\r\nCUTTING_TYPE=Brilliant\r\nDIAMETER_MM=6.45\r\nCORRECTED_MASS=1.0065\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(printRunReport(t.program, out, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(out.str().find("CUTTING_TYPE: Brilliant"), std::string::npos);
    EXPECT_NE(out.str().find("STONE_ID: -"), std::string::npos);
    EXPECT_NE(out.str().find("Diameter: 6.45 mm"), std::string::npos);
    EXPECT_NE(out.str().find("Table: - %"), std::string::npos);
    EXPECT_NE(out.str().find("Weight: 1.0065 Ct."), std::string::npos);
}

TEST(RunReport, FailsClearlyWithoutAnExport) {
    TempProgram t;
    std::ostringstream out, err;
    EXPECT_EQ(printRunReport(t.program, out, err), 1);
    EXPECT_NE(err.str().find("No scan export"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}
