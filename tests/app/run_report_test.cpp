/*
 * Checks the return value and both output streams of printRunReport on a program folder that was
 * never graded, once with a scan export in it and once without.
 */
#include "app/run_report.h"

#include "support/temp_program.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace facetrix;

// Without the road nothing was graded or stored: the report grades nothing itself and
// prints every grade as missing.
TEST(RunReport, GradesNothingOfItsOwn) {
    TempProgram t;
    // The export has no stone id, which is why the report is expected to print STONE_ID as a dash.
    t.write("TEST.TXT",
            "[NumericalParameters]\r\nCUTTING_TYPE=Brilliant\r\nDIAMETER_MM=6.45\r\nCORRECTED_MASS=1.0065\r\n");
    std::ostringstream out, err;
    EXPECT_EQ(printRunReport(t.program, out, err), kMissingGrade);
    EXPECT_NE(out.str().find("CUTTING_TYPE: Brilliant\nSTONE_ID: -\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("missing"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("Diameter"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("not graded"), std::string::npos) << err.str();
}

TEST(RunReport, FailsClearlyWithoutAnExport) {
    TempProgram t;
    std::ostringstream out, err;
    EXPECT_EQ(printRunReport(t.program, out, err), 1);
    // The message goes to err alone; out stays empty.
    EXPECT_NE(err.str().find("No scan export"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}
