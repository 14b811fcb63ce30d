// The GIA cut grade: the grid proportions with their nudges and snapping, the range
// messages, a grid or data file that cannot give a grade, and the downgrade rules with
// their explanation texts.

#include "common/symmetry_state.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "forms/windows/main_window_controls.h"
#include "gia/gia_test_program.h"
#include "input/input_state.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using test::GiaTestProgram;

// Puts a grid in the test folder whose only graded cell is the well-cut stone's (table
// 56, crown 34.5, pavilion 40.8, star 50, lower half 80) at the given girdle.
void gridWithStoneCell(GiaTestProgram& t, float girdle, char digit) {
    const GiaGridAxes a = makeGiaGridAxes();
    const auto offset =
        giaGridOffset(giaAxisIndex(a.table, 56), giaAxisIndex(a.crown, 34.5), giaAxisIndex(a.pavilion, 40.8),
                      giaAxisIndex(a.star, 50), giaAxisIndex(a.lower, 80), giaAxisIndex(a.girdle, girdle));
    std::filesystem::remove(t.home / kGiaGridFileName);
    test::writeSparseGrid(t.home / kGiaGridFileName, offset, digit);
}

TEST(GiaGridProportions, NudgesAndSnapsTheStonesProportions) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    const GiaState& s = t.program.gia;
    t.param(stone::Table) = "62.5";
    t.param(stone::Star) = "42.5";
    t.param(stone::PavilionAngle) = "41.1";
    t.param(stone::GirdleBezel) = "8.3";
    t.grade(gia);
    EXPECT_EQ(t.param(stone::Table), "62.5") << "the nudge is the grid's reading only";
    EXPECT_EQ(s.FacetWareTable, 63);
    EXPECT_EQ(s.GiaGridTable, 63);
    EXPECT_EQ(t.param(stone::Star), "42.5");
    EXPECT_EQ(s.FacetWareStar, 45);
    EXPECT_DOUBLE_EQ(s.GiaGridPavilion, 41.2);
    EXPECT_EQ(s.GiaGridGirdle, 8.5f);

    t.param(stone::Table) = "42.5";
    t.param(stone::Star) = "47.5";
    t.param(stone::GirdleBezel) = "1.2";
    gia.LGIAClass();
    EXPECT_EQ(t.param(stone::Table), "42.5");
    EXPECT_EQ(s.GiaGridTable, 43);
    EXPECT_EQ(s.FacetWareStar, 50);
    EXPECT_EQ(s.GiaGridGirdle, 1.0f);
}

TEST(GiaGridProportions, AProportionOutOfRangeGradesPoorAndSaysWhy) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    const std::string crown = t.param(stone::CrownAngle), lower = t.param(stone::LowerHalf);
    t.param(stone::Table) = "73";
    EXPECT_EQ(t.grade(gia), "GIA-P");
    EXPECT_EQ(gia.result[gradeItem::Proportions].serial, "4");
    EXPECT_EQ(gia.result.serial, "4");
    EXPECT_EQ(gia.result.gradeNote, "Parameter Table = 73 is out of range");
    EXPECT_EQ(gia.result.patternNote, "Parameter Table = 73 is out of range,\r\n\r\n\r\n");

    t.param(stone::Table) = "56.3";
    t.param(stone::CrownAngle) = "19.5";
    t.param(stone::LowerHalf) = "100";
    gia.LGIAClass();
    EXPECT_EQ(gia.result.gradeNote, "Parameter Lower Half Length = 100 is out of range");
    EXPECT_EQ(gia.result.patternNote,
              "Parameter Crown_Angle = 19.5 is out of range,Parameter Lower Half Length = 100 is out of range,"
              "\r\n\r\n\r\n");

    // The main window's tips show the notes of the last GIA grading of any engine (here a
    // record's own), and hovering repeats them in the help line.
    auto& w = t.program.forms.made<MainWindowControls>();
    w.FinalGrade.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w.CapInfo.Caption(), " PARAMETER LOWER HALF LENGTH = 100 IS OUT OF RANGE");
    t.param(stone::CrownAngle) = crown;
    t.param(stone::LowerHalf) = lower;
    MainGIA own(t.program);
    EXPECT_EQ(t.grade(own), "GIA-E");
    w.FinalGrade.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w.CapInfo.Caption(), " FINAL CUT GRADE-YK08_GIA_A_OVERALL");
    EXPECT_EQ(w.pat_grade.ToolTipText(), own.result.patternNote);
    EXPECT_EQ(gia.result.gradeNote, "Parameter Lower Half Length = 100 is out of range");
}

TEST(GiaGridProportions, ADirectRegradeReadsTheChangedStone) {
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    EXPECT_EQ(t.grade(gia), "GIA-E");
    t.param(stone::PavilionAngle) = "43.8";
    t.param(stone::CrownAngle) = "40";
    EXPECT_EQ(gia.LGIAClass(), "GIA-P");
    EXPECT_EQ(gia.result[gradeItem::Proportions].serial, "4");
}

// Each file the grade rests on, missing or damaged: no grade (not the previous stone's),
// the operator told once, the program going on; once the file is back the stone grades
// again. The grade database and the scan export are looked for when an engine grades
// for the first time; the grid at every grading.
TEST(GiaGridProportions, AFileThatCannotGradeGivesNoGradeNotTheLastOne) {
    struct Case {
        const char* what;
        bool atFirstGrading;
        const char* file;
        bool shortFile;
        const char* message;
    };
    const Case cases[] = {
        {"grade database missing", true, kGiaGradeDatabaseName, false,
         "The GIA grade database {} was not found. No GIA grade is given."},
        {"scan export missing", true, "Test.txt", false,
         "The scan export \"Test.txt\" was not found. No GIA grade is given."},
        {"grid missing", false, kGiaGridFileName, false, "The GIA grade grid {} was not found. No GIA grade is given."},
        {"grid short", false, kGiaGridFileName, true,
         "The GIA grade grid {} is damaged: it is cut short (5 of its 38586240 bytes). No GIA grade is given."},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        const auto saved = t.home / "saved";
        std::filesystem::copy(t.home / c.file, saved, std::filesystem::copy_options::copy_symlinks);
        // The previous stone, a poor one with a thick girdle and a large culet, graded by
        // the program's engine; a file found missing at the first grading is met by an
        // engine made afterwards, as a report row's writer makes its own.
        MainGIA& first = t.program.gia.GIAEngine(t.program);
        t.param(stone::Table) = "73";
        t.param(stone::GirdleNarrowMax) = "5.0";
        t.param(stone::Culet) = "3.0";
        EXPECT_EQ(t.grade(first), "GIA-P") << c.what;
        t.param(stone::Table) = "56.3";
        t.param(stone::GirdleNarrowMax) = "1.75";
        t.param(stone::Culet) = "0.20";
        MainGIA own(t.program);
        MainGIA& gia = c.atFirstGrading ? own : first;
        std::filesystem::remove(t.home / c.file);
        if (c.shortFile) std::ofstream(t.home / c.file) << "12345";
        EXPECT_EQ(t.grade(gia), "") << c.what;
        EXPECT_EQ(gia.LGIAClass(), "") << c.what;
        // Nothing of the previous stone is left to be read as this one's grade.
        for (const std::string* field :
             {&gia.result.serial, &gia.result[gradeItem::Proportions].serial, &gia.result[gradeItem::Proportions].name,
              &gia.result[gradeItem::Proportions].colour, &gia.result[gradeItem::GirdleBezel].name,
              &gia.result[gradeItem::GirdleNarrow].name, &gia.result[gradeItem::GirdleNarrow].serial,
              &gia.result[gradeItem::Culet].name, &gia.result[gradeItem::Culet].serial,
              &gia.result[gradeItem::Star].name, &gia.result[gradeItem::LowerHalf].name,
              &gia.result[gradeItem::PaintCrown].name, &gia.result[gradeItem::TotalDepth].name,
              &gia.result[gradeItem::Spread].name, &gia.result[gradeItem::FinalGirdle].name,
              &gia.result[gradeItem::FinalGirdle].serial, &gia.result[gradeItem::FinalGirdle].word,
              &gia.result.girdle[5].word})
            EXPECT_EQ(*field, "") << c.what;
        EXPECT_EQ(t.program.gia.GiaCutSerial, kNoGiaCutSerial) << c.what;
        EXPECT_EQ(gia.result.colour, "") << c.what;
        std::string told = c.message;
        if (const auto at = told.find("{}"); at != std::string::npos) told.replace(at, 2, (t.home / c.file).string());
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{told}) << c.what;

        std::filesystem::remove(t.home / c.file);
        std::filesystem::rename(saved, t.home / c.file);
        EXPECT_EQ(t.grade(gia), "GIA-E") << c.what;
        EXPECT_EQ(gia.result[gradeItem::Culet].name, "GIA-E") << c.what;
        EXPECT_EQ(t.program.gia.GiaCutSerial, 0) << c.what;
    }
}

TEST(GiaDowngrades, EachRuleLowersTheGradeAndSaysWhy) {
    struct Case {
        const char* rule;
        std::vector<std::pair<int, const char*>> params;
        const char* grade;
        const char* tip;  // the tool tip of pat_grade
    };
    const Case cases[] = {
        {"thin girdle, total depth 57.44",
         {{stone::GirdleBezel, "1.0"}, {stone::TotalDepth, "57.44"}},
         "GIA-V",
         "\r\nGirdle Thickness less then 1.5 limits the cut grade to  * GIA-V * or else the Grade would have been  * "
         "GIA-E *\r\n\r\n"},
        {"thin girdle, total depth 57.45",
         {{stone::GirdleBezel, "1.0"}, {stone::TotalDepth, "57.45"}},
         "GIA-E",
         "\r\n\r\n\r\n"},
        {"thin girdle, total depth missing",
         {{stone::GirdleBezel, "1.0"}, {stone::TotalDepth, "-"}},
         "GIA-P",
         "\r\nGirdle Thickness less then 1.5 limits the cut grade to  * GIA-P * or else the Grade would have been  * "
         "GIA-E *\r\n\r\n"},
        {"girdle description",
         {{stone::GirdleNarrowMax, "5.0"}},
         "GIA-G",
         "\r\n\r\nGirdle Description Degradess the grade to  * GIA-G * or else the Grade would have been  * GIA-E "
         "*\r\n"},
        {"culet",
         {{stone::Culet, "3.0"}},
         "GIA-V",
         "\r\n\r\nCulet Size Degradess the grade to   * GIA-V * or else the Grade would have been   * GIA-E *\r\n"},
        {"crown painting alone", {{stone::CrownPainting, "-3.25"}}, "GIA-V", "\r\n\r\n\r\n"},
        {"painting sum",
         {{stone::CrownPainting, "5"}, {stone::PavilionPainting, "4"}},
         "GIA-V",
         "\r\n\r\nDigging / Painting- APP= 4: ACP= 5: SUM= 9 reduces the grade to   * GIA-V *  or else the Grade would "
         "have been  * GIA-E *\r\n"},
        {"culet and painting",
         {{stone::Culet, "3.0"}, {stone::CrownPainting, "5"}, {stone::PavilionPainting, "4"}},
         "GIA-V",
         "\r\n\r\nCulet Size Degradess the grade to   * GIA-V * or else the Grade would have been   * GIA-E * - AND -  "
         "Digging / Painting- APP= 4: ACP= 5: SUM= 9 reduces the grade to   * GIA-V *  or else the Grade would have "
         "been  * GIA-E *\r\n"},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        for (const auto& [i, v] : c.params) t.param(i) = v;
        MainGIA& gia = t.program.gia.GIAEngine(t.program);
        EXPECT_EQ(t.grade(gia), c.grade) << c.rule;
        EXPECT_EQ(gia.result.patternNote, c.tip) << c.rule;
        EXPECT_EQ(gia.result[gradeItem::Proportions].serial, "0") << c.rule;
    }
}

// The cut grade's girdle description rule reads GIRDLE_DESC_CLASS as the girdle
// description grade does, so the girdle grade shown is the limit the cut grade gets, in
// both engines.
TEST(GiaDowngrades, TheGirdleDescriptionLimitsTheCutGradeAsItIsGraded) {
    struct Case {
        const char* narrowMin;
        const char* narrowMax;
        const char* description;
        const char* serial;
        const char* gia;
        const char* iidgr;
    };
    const Case cases[] = {
        {"0.05", "1.75", "EXTREMELY THIN - MEDIUM", "3", "GIA-F", "Fair"},
        {"0.5", "1.75", "VERY THIN - MEDIUM", "1", "GIA-V", "Very Good"},
        {"1.15", "2.5", "THIN - SLIGHTLY THICK", "0", "GIA-E", "Excellent"},
        {"1.15", "3.5", "THIN - THICK", "1", "GIA-V", "Very Good"},
        {"1.15", "5.0", "THIN - VERY THICK", "2", "GIA-G", "Good"},
        {"1.15", "7.0", "THIN - EXTREMELY THICK", "3", "GIA-F", "Fair"},
        // the word edges that change the grade, on the edge and one hundredth below it
        {"0.09", "1.75", "EXTREMELY THIN - MEDIUM", "3", "GIA-F", "Fair"},
        {"0.1", "1.75", "VERY THIN - MEDIUM", "1", "GIA-V", "Very Good"},
        {"0.74", "1.75", "VERY THIN - MEDIUM", "1", "GIA-V", "Very Good"},
        {"0.75", "1.75", "THIN - MEDIUM", "0", "GIA-E", "Excellent"},
        {"1.15", "2.94", "THIN - SLIGHTLY THICK", "0", "GIA-E", "Excellent"},
        {"1.15", "2.95", "THIN - THICK", "1", "GIA-V", "Very Good"},
        {"1.15", "4.14", "THIN - THICK", "1", "GIA-V", "Very Good"},
        {"1.15", "4.15", "THIN - VERY THICK", "2", "GIA-G", "Good"},
        {"1.15", "6.14", "THIN - VERY THICK", "2", "GIA-G", "Good"},
        {"1.15", "6.15", "THIN - EXTREMELY THICK", "3", "GIA-F", "Fair"},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        t.param(stone::GirdleNarrowMin) = c.narrowMin;
        t.param(stone::GirdleNarrowMax) = c.narrowMax;
        MainGIA& gia = t.program.gia.GIAEngine(t.program);
        EXPECT_EQ(t.grade(gia), c.gia) << c.description;
        EXPECT_EQ(gia.result[gradeItem::FinalGirdle].word, c.description);
        EXPECT_EQ(gia.result[gradeItem::FinalGirdle].serial, c.serial) << c.description;
        EXPECT_EQ(gia.result.serial, c.serial) << c.description;
        MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
        EXPECT_EQ(t.grade(iidgr), c.iidgr) << c.description;
    }
}

TEST(GiaDowngrades, ThickGirdleAndTotalHeightBothExplainAtSevenAndAHalf) {
    GiaTestProgram t;
    gridWithStoneCell(t, 7.0f, '1');
    t.param(stone::GirdleBezel) = "7.5";
    t.param(stone::TotalDepth) = "64.55";
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    EXPECT_EQ(t.grade(gia), "GIA-G");
    EXPECT_EQ(gia.result.patternNote,
              "\r\nGirdle Thickness Greater then 7.0 limits the cut grade to  * GIA-G * or else the Grade would have "
              "been  * GIA-E * - AND -  Total height also quite large and Girdle Greater then 7.0 limits the cut "
              "grade to  * GIA-G * or else the Grade would have been  * GIA-E *\r\n\r\n");
    for (const std::string* s : {&gia.result[gradeItem::GirdleBezel].serial, &gia.result[gradeItem::GirdleBone].serial,
                                 &gia.result[gradeItem::GirdleNarrow].serial, &gia.result[gradeItem::TotalDepth].serial,
                                 &gia.result[gradeItem::TotalDepthGia].serial})
        EXPECT_EQ(*s, "2");

    t.param(stone::GirdleBezel) = "11";
    EXPECT_EQ(gia.LGIAClass(), "GIA-P");
}

// The girdle rules on both sides of every edge: the girdle at the grid's half steps, the
// total depth at tenths. A thick girdle is graded on a grid whose cell at 7.0 is the best
// grade, so only the rules lower it; the total-height rule shows in its text.
TEST(GiaDowngrades, GirdleAndTotalDepthRulesAtEveryEdge) {
    struct Case {
        const char* girdle;
        const char* depth;
        const char* grade;
        bool heightText;
    };
    const Case cases[] = {
        {"1.5", "50.9", "GIA-E", false},  // thin girdle rule: below 1.5 only
        {"1.0", "57.5", "GIA-E", false},  {"1.0", "57.4", "GIA-V", false},
        {"1.0", "56", "GIA-V", false},    {"1.0", "55.9", "GIA-G", false},
        {"1.0", "53", "GIA-G", false},    {"1.0", "52.9", "GIA-F", false},
        {"1.0", "51", "GIA-F", false},    {"1.0", "50.9", "GIA-P", false},
        {"7.0", "71", "GIA-E", false},  // thick girdle and total height: above 7.0 only
        {"7.5", "61.5", "GIA-G", false},  {"8", "61.5", "GIA-F", false},
        {"10.5", "61.5", "GIA-F", false}, {"11", "61.5", "GIA-P", false},
        {"7.5", "64.5", "GIA-G", false},  {"7.5", "64.6", "GIA-G", true},
        {"7.5", "66.5", "GIA-G", true},   {"7.5", "66.6", "GIA-F", true},
        {"7.5", "70.9", "GIA-F", true},   {"7.5", "71", "GIA-P", true},
    };
    for (const bool thick : {false, true}) {
        GiaTestProgram t;
        if (thick) gridWithStoneCell(t, 7.0f, '1');
        MainGIA& gia = t.program.gia.GIAEngine(t.program);
        for (const auto& c : cases) {
            if ((vb::CDbl(c.girdle) >= 7) != thick) continue;
            t.param(stone::GirdleBezel) = c.girdle;
            t.param(stone::TotalDepth) = c.depth;
            const std::string what = std::string("girdle ") + c.girdle + ", depth " + c.depth;
            EXPECT_EQ(t.grade(gia), c.grade) << what;
            const bool height = gia.result.patternNote.find("Total height") != std::string::npos;
            EXPECT_EQ(height, c.heightText) << what;
        }
    }
}

TEST(GiaDowngrades, PoorSymmetryLowersTheGradeUnlessTheRecutDrivesIt) {
    GiaTestProgram t;
    t.setExportKeys({{"OFFSET_TABLE_CULET_MM", "0.5"}});  // 7.7 % of the diameter: symmetry grade 4
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    EXPECT_EQ(t.grade(gia), "GIA-F");
    EXPECT_EQ(t.program.gia.GiaCutSerial, 3);
    EXPECT_EQ(gia.result.patternNote,
              "\r\n\r\n\r\nSymmetry reduces the grade to   * GIA-F *  or else the Grade would have been  * GIA-E * ");

    t.program.input.FacetWareValuesSet = true;
    t.program.symmetry.SymGrade = 0.0;
    EXPECT_EQ(t.grade(gia), "GIA-E");
    EXPECT_EQ(t.program.symmetry.SymGrade.toNumber(), 0);

    t.program.input.FacetWareValuesSet = false;
    t.program.input.SemiPolishedFlag = 1;
    EXPECT_EQ(t.grade(gia), "GIA-E");
}

}  // namespace
}  // namespace facetrix
