// A result-table map that gives a shape no table is named with what is wrong with it: a
// stone of a shape it lacks is refused naming the map, not only its cutting type.
#include "graded_home.h"
#include "reportdb/export_refusal.h"
#include "support/temp_program.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>

using namespace facetrix;
using facetrix::testing::kSamples;

TEST(ResultTableMap, AStoneOfAShapeTheMapLacksIsRefusedNamingTheMap) {
    std::ostringstream oval;
    oval << std::ifstream(kSamples / "oval.txt", std::ios::binary).rdbuf();
    struct Case {
        const char* map;  // nullptr: no map
        const char* told;
    };
    const Case cases[] = {
        {nullptr, " was not found."},
        {"", " is empty."},
        {"Brilliant~RoundCutSym\r\nPrincess~PrinceCutSym\r\n", " names no result table for the shape Oval."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map ? c.map : "(no map)");
        TempProgram t;
        const auto exportFile = t.write("Test.txt", oval.str());
        if (c.map) t.write("Shapes.txt", c.map);
        const auto problem = scanExportRefusal(t.program, exportFile);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find("does not know: CUTTING_TYPE=Oval. The result-table map " +
                                (t.home() / "Shapes.txt").string() + c.told),
                  std::string::npos)
            << *problem;
    }
}

// An export refused for what it lacks, not for its cutting type, names only that.
TEST(ResultTableMap, AnExportRefusedForAnotherReasonNamesNoMap) {
    for (const char* text : {"", "[NumericalParameters]\r\nTABLE_PC=56\r\n"}) {
        SCOPED_TRACE(text);
        TempProgram t;
        t.write("Shapes.txt", "Brilliant~RoundCutSym\r\n");
        const auto problem = scanExportRefusal(t.program, t.write("Test.txt", text));
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->find("result-table map"), std::string::npos) << *problem;
    }
}

// On the report window's road a stone of another shape is graded into the table the map
// names for it: a table the reports database lacks is named with the map.
TEST(ResultTableMap, ATableTheReportsDatabaseLacksIsNamedOnTheReportWindowsRoad) {
    facetrix::testing::GradedHome t("oval.txt");
    t.write("Shapes.txt", "Brilliant~RoundCutSym\r\nOval~FancyRoundCutSim\r\n");
    t.road();
    const std::string named = "The result-table map " + (t.home() / "Shapes.txt").string() +
                              " names the result table FancyRoundCutSim for the shape Oval, which ";
    int told = 0;
    for (const auto& prompt : t.dialogs.prompts()) {
        if (prompt.rfind(named, 0) != 0) continue;
        ++told;
        EXPECT_NE(prompt.find(" does not hold: the laboratory pairs of the stone are not graded."), std::string::npos)
            << prompt;
    }
    EXPECT_EQ(told, 1);
}
