/*
 * Exercises the two builders of the GIA files against a fresh AppHome per scenario: the stored
 * parts are written there, the builder runs on its program, and the outcome is read back from the
 * folder, the ProgramEnd thrown and the dialogs' prompts.
 */
#include "app/gia_data_files.h"

#include "app_home.h"
#include "platform/program_end.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::AppHome;

TEST(GiaDataFiles, JoinsTheTwoStoredPartsByteForByte) {
    AppHome t(false);
    // The explicit lengths keep the zero bytes: built from the bare literal, the first string
    // would be empty and the second one byte long.
    const std::string first("\0\x01grid\r\n", 8), second("\xff\0tail", 6);
    t.write("GIAGrid.dat.part1", first);
    t.write("GIAGrid.dat.part2", second);
    // An empty part still counts as present, so the joined file is the second part alone.
    t.write("GIAGrade.mdb.part1", "");
    t.write("GIAGrade.mdb.part2", "only the second");
    BuildGiaGridFile(t.program);
    BuildGiaGradeDatabase(t.program);
    EXPECT_TRUE(t.read("GIAGrid.dat") == first + second);
    EXPECT_EQ(t.read("GIAGrade.mdb"), "only the second");
}

// Without the file and without both its parts nothing is joined, and the program ends
// naming the file it could not find.
TEST(GiaDataFiles, AMissingPartLeavesNoFileAndEndsTheProgramNamingTheFile) {
    // Three rounds: only the first part, only the second, then neither, as the empty name writes
    // nothing.
    for (const char* present : {"GIAGrid.dat.part1", "GIAGrid.dat.part2", ""}) {
        AppHome t(false);
        if (*present) t.write(present, "half");
        EXPECT_THROW(BuildGiaGridFile(t.program), ProgramEnd) << present;
        EXPECT_FALSE(t.exists("GIAGrid.dat")) << present;
        // Comparing the whole list also proves that the message is shown exactly once.
        EXPECT_EQ(t.dialogs.prompts(),
                  std::vector<std::string>{"The GIA grade grid " + (t.home() / "GIAGrid.dat").string() +
                                           " was not found: the program ends without grading the stone."})
            << present;
    }
    AppHome t(false);
    EXPECT_THROW(BuildGiaGradeDatabase(t.program), ProgramEnd);
    EXPECT_EQ(t.dialogs.prompts(),
              std::vector<std::string>{"The GIA grade database " + (t.home() / "GIAGrade.mdb").string() +
                                       " was not found: the program ends without grading the stone."});
}
