#include "app/gia_data_files.h"

#include "app_home.h"
#include "platform/program_end.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

TEST(GiaDataFiles, JoinsTheTwoStoredPartsByteForByte) {
    AppHome t(false);
    const std::string first("\0\x01grid\r\n", 8), second("\xff\0tail", 6);
    t.write("GIAGrid.dat.part1", first);
    t.write("GIAGrid.dat.part2", second);
    t.write("GIAGrade.mdb.part1", "");
    t.write("GIAGrade.mdb.part2", "only the second");
    BuildGiaGridFile(t.program);
    BuildGiaGradeDatabase(t.program);
    EXPECT_TRUE(t.read("GIAGrid.dat") == first + second);
    EXPECT_EQ(t.read("GIAGrade.mdb"), "only the second");
}

TEST(GiaDataFiles, AMissingPartLeavesNoFileAndEndsTheProgram) {
    for (const char* present : {"GIAGrid.dat.part1", "GIAGrid.dat.part2"}) {
        AppHome t(false);
        t.write(present, "half");
        EXPECT_THROW(BuildGiaGridFile(t.program), ProgramEnd) << present;
        EXPECT_FALSE(t.exists("GIAGrid.dat")) << present;
        EXPECT_TRUE(t.dialogs.calls().empty());
    }
}
