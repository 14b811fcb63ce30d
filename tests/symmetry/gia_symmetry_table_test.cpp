// The GIA symmetry table: the rows' deviations and grades, the border allowances, the
// overall row and the main window's symmetry box, and the loads that do nothing.

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "symmetry/gia_symmetry_fixture.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::GiaSymmetryFixture;

// Grades stones whose exports differ from the even stone by a few keys and checks the table, the
// overall grade and what the main window shows. Each test changes keys, loads, and reads cells by
// row and column: rows 0 to 16 carry graded deviations, 17 to 21 only names here, and 22 the
// overall result. Column 3 is the deviation shown, 4 the class name and 9 the grade, with the
// grades at the minus and plus side of an allowance in 10 and 11. The table belongs to the program
// and outlives a load, so comparisons between loads need copies.
TEST(GiaSymmetryTable, AnEvenStoneGradesEveryRowExcellent) {
    GiaSymmetryFixture f;
    f.load();
    auto& t = f.table();
    EXPECT_EQ(f.symGrade(), 0);
    // The position in this list is the row number, so the order matters as much as the names.
    const char* names[] = {"DIAMETER_DEV_PC",
                           "TABLE_PC_DEV",
                           "CROWN_ANGLE_DEG_DEV",
                           "PAVILION_ANGLE_DEG_DEV",
                           "STAR_ANGLE_DEG_DEV",
                           "UPPER_ANGLE_DEG_DEV",
                           "LOWER_ANGLE_DEG_DEV",
                           "STAR_LENGTH_PC_DEV",
                           "LOWER_HALF_LENGTH_DEV",
                           "GIRDLE_WIDE_BEZEL_DEV",
                           "CROWN_HEIGHT_PC_DEV",
                           "PAVILION_DEPTH_PC_DEV",
                           "OFFSET_GIRDLE_TABLE_PC",
                           "OFFSET_GIRDLE_CULET_PC",
                           "OFFSET_TABLE_CULET_PC",
                           "ALN",
                           "TEV",
                           "CULET_SIZE_PC_DEV",
                           "TOTAL_DEPTH_PC_DEV",
                           "AVG_CROWN_PAINTING_DEG_DEV",
                           "AVG_PAVILION_PAINTING_DEG_DEV",
                           "AVG_SUM_OF_PAINTING_DEG_DEV",
                           "OVERALL_SYM"};
    for (std::size_t r = 0; r <= 22; ++r) {
        EXPECT_EQ(t[r][0], names[r]);
        if (r <= 16 || r == 22) {
            EXPECT_EQ(t[r][4], "GIA-E") << names[r];
            EXPECT_EQ(t[r][9], "0") << names[r];
        }
    }
    // Column 2 repeats the export's own figure, whereas column 3 is worked out from the diameters:
    // 0.02 / 12.92 * 200 = 0.3096, shown as 0.3.
    EXPECT_EQ(t[0][2], "0.31");
    EXPECT_EQ(t[0][3], "0.3");
    // The offsets as worked out, in three decimals, also in the value columns.
    EXPECT_EQ(t[12][3], "0.232");
    // The export says 0.23 for this offset. The cells show 0.015 / 12.92 * 200 = 0.232 instead, so
    // they do not come from that key.
    EXPECT_EQ(t[12][2], "0.232");
    EXPECT_EQ(t[12][1], "0.232");
    // The three cells are joined so that one comparison proves them all empty.
    for (std::size_t r = 17; r <= 21; ++r) EXPECT_EQ(t[r][2] + t[r][3] + t[r][4], "") << names[r];
    EXPECT_EQ(t[22][2] + t[22][3], "");
    EXPECT_EQ(f.t.program.grading.panel[panelRow::SymmetryGrade], "GIA-E");
    // The colour of grade 0 in the fixture's database, (0, 176, 80), packed with red lowest and
    // kept as decimal text: 45056 + 5242880 = 5287936.
    EXPECT_EQ(f.t.program.symmetry.SymGradeColor, std::to_string(176 * 256 + 80 * 65536));
}

// Each case disturbs one row of the even stone and expects that row's shown deviation and its
// grade, which may rest on more decimals than are shown.
TEST(GiaSymmetryTable, RowsTakeTheirDeviationAndLadder) {
    using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;
    struct Case {
        const char* what;
        Changes changes;
        std::size_t row;
        const char* shown;
        const char* grade;
    };
    // The diameters 6.3 and 6.3449 give 0.0449 / 12.6449 * 200 = 0.71, shown as 0.7 but above the
    // bound 0.7, so grade 1. A missing crown facet counts as 0, making the spread 34.6 - 0. Stars
    // are read up to the first missing one: with star 5 gone, the 30.0 of star 7 is ignored and
    // 25.0 - 21.7 = 3.3 remains. The culet offset 0.123 / 12.92 * 200 = 1.904 just passes 1.9,
    // hence grade 3. A deviation exactly on a bound keeps the better grade.
    const Case cases[] = {
        {"out of round 0.77", {{"DIAMETER_MM_MAX", "6.50"}}, 0, "0.8", "1"},
        {"diameter graded on two decimals", {{"DIAMETER_MM_MIN", "6.3"}, {"DIAMETER_MM_MAX", "6.3449"}}, 0, "0.7", "1"},
        {"table spread", {{"TABLE_MM_MAX", "3.90"}}, 1, "4.3", "3"},
        {"crown facet missing", {{"CROWN_ANGLE_DEG_5", std::nullopt}}, 2, "34.6", "4"},
        {"pavilion spread", {{"PAVILION_ANGLE_DEG_2", "41.7"}}, 3, "0.9", "1"},
        {"stars after a missing one",
         {{"STAR_ANGLE_DEG_5", std::nullopt}, {"STAR_ANGLE_DEG_2", "25.0"}, {"STAR_ANGLE_DEG_7", "30.0"}},
         4,
         "3.3",
         "1"},
        {"first star missing", {{"STAR_ANGLE_DEG_1", std::nullopt}, {"STAR_ANGLE_DEG_2", "30.0"}}, 4, "0.0", "0"},
        {"girdle bezel", {{"GIRDLE_WIDE_BEZEL_MM_MAX", "0.40"}}, 9, "2.9", "2"},
        {"negative offset", {{"OFFSET_GIRDLE_TABLE_MM", "-0.5"}}, 12, "-7.740", "0"},
        {"girdle to culet offset", {{"OFFSET_GIRDLE_CULET_MM", "0.123"}}, 13, "1.904", "3"},
        {"twist", {{"JUNCTION_BONE_TWIST_DEG_MIN", "-1.35"}}, 15, "1.4", "1"},
        {"no twist keys",
         {{"JUNCTION_BEZEL_TWIST_DEG_MIN", std::nullopt},
          {"JUNCTION_BEZEL_TWIST_DEG_MAX", std::nullopt},
          {"JUNCTION_BONE_TWIST_DEG_MIN", std::nullopt},
          {"JUNCTION_BONE_TWIST_DEG_MAX", std::nullopt}},
         15,
         "0.0",
         "0"},
        {"table edge", {{"TEV_TABLE_EDGE_MM_DEV", "-0.35"}}, 16, "5.4", "2"},
        // the scaled ladders' first bound, on it and one tenth beyond, row by row
        {"star angles on 2.9", {{"STAR_ANGLE_DEG_2", "24.6"}}, 4, "2.9", "0"},
        {"star angles past 2.9", {{"STAR_ANGLE_DEG_2", "24.7"}}, 4, "3.0", "1"},
        {"upper halves on 4.8", {{"UPPER_ANGLE_DEG_2", "46.1"}}, 5, "4.8", "0"},
        {"upper halves past 4.8", {{"UPPER_ANGLE_DEG_2", "46.2"}}, 5, "4.9", "1"},
        {"lower halves on 1.4", {{"HALVES_ANGLE_DEG_2", "43.3"}}, 6, "1.4", "0"},
        {"lower halves past 1.4", {{"HALVES_ANGLE_DEG_2", "43.4"}}, 6, "1.5", "1"},
        {"star lengths on 7.2", {{"STAR_RATIO_PC_2", "57.2"}}, 7, "7.2", "0"},
        {"star lengths past 7.2", {{"STAR_RATIO_PC_2", "57.3"}}, 7, "7.3", "1"},
        {"lower half lengths on 4.8", {{"LENGTH_GIRDLE_FACET_2", "82.8"}}, 8, "4.8", "0"},
        {"lower half lengths past 4.8", {{"LENGTH_GIRDLE_FACET_2", "82.9"}}, 8, "4.9", "1"},
    };
    for (const auto& c : cases) {
        // A new fixture per case, because changes would otherwise pile up in the keys.
        GiaSymmetryFixture f;
        f.change(c.changes);
        f.load();
        EXPECT_EQ(f.table()[c.row][3], c.shown) << c.what;
        EXPECT_EQ(f.table()[c.row][9], c.grade) << c.what;
        // The other rows stay at 0, so the overall grade, the worst of the rows, equals that of
        // the changed row.
        EXPECT_EQ(f.symGrade(), std::stoi(c.grade)) << c.what;
    }
    GiaSymmetryFixture f;
    f.change({{"JUNCTION_BONE_TWIST_DEG_MIN", "-1.35"}, {"DIAMETER_DEV_PC", std::nullopt}});
    f.load();
    // The twist of 1.35 is rounded to one decimal first and then written with two, so 1.40 appears
    // and not 1.35.
    EXPECT_EQ(f.table()[15][1], "1.40");
    EXPECT_EQ(f.table()[15][2], "1.40");
    // A value the scanner did not give is shown as such, not as a measured 0.00.
    EXPECT_EQ(f.table()[0][2], "-");
}

TEST(GiaSymmetryTable, AllowancesGiveTheBorderGradesAndMarks) {
    GiaSymmetryFixture f;
    // The larger diameter also moves the table row, whose percentage is taken of the diameter sum:
    // 0.06 / 12.95 * 200 = 0.93.
    f.change({{"DIAMETER_MM_MAX", "6.50"}, {"TABLE_MM_MAX", "3.68"}});
    f.allow("DIAMETER_DEV_PC", "0.1");
    f.allow("TABLE_PC_DEV", "0.5");
    f.load();
    auto& t = f.table();
    // Row 0: 0.77 grades 1, 0.67 grades 0; row 1: 0.93 grades 0, 1.43 grades 1.
    EXPECT_EQ(std::vector<std::string>({t[0][9], t[0][10], t[0][11]}), std::vector<std::string>({"1", "0", "1"}));
    EXPECT_EQ(std::vector<std::string>({t[1][9], t[1][10], t[1][11]}), std::vector<std::string>({"0", "0", "1"}));
    // Columns 7 and 8 name the classes of the minus and plus grades, as column 4 does for the
    // grade itself.
    EXPECT_EQ(std::vector<std::string>({t[1][4], t[1][7], t[1][8]}),
              std::vector<std::string>({"GIA-E", "GIA-E", "GIA-V"}));
    EXPECT_EQ(t[2][10], t[2][9]);  // no allowance of its own
    // The overall border grades are the worst of their own column: with the allowances taken off,
    // both changed rows grade 0; with them added, both grade 1.
    EXPECT_EQ(f.t.program.symmetry.SymGradeMinus, 0);
    EXPECT_EQ(f.t.program.symmetry.SymGradePlus, 1);
    EXPECT_EQ(std::vector<std::string>({t[22][4], t[22][7], t[22][8], t[22][9], t[22][10], t[22][11]}),
              std::vector<std::string>({"GIA-V", "GIA-E", "GIA-V", "1", "0", "1"}));

    const auto& marks = f.t.program.borderline;
    // A mark appears only where the allowance changes the grade: "-u" if taking it off improves
    // the grade, "+d" if adding it worsens it. Row 0 goes from 1 to 0 on the minus side but stays
    // 1 on the plus side, so only the first is marked.
    EXPECT_EQ(marks.SymBorderMarksMinus[0], "-u");
    EXPECT_EQ(marks.SymBorderMarksPlus[0], "");
    EXPECT_EQ(marks.SymBorderMarksPlus[1], "+d");
    EXPECT_EQ(marks.SymBorderMarksMinus[22], "-u");
    EXPECT_EQ(marks.SymBorderMarksPlus[22], "");
    // The last mark set, overall row's minus side, names the button.
    EXPECT_EQ(f.t.program.grading.panel[panelRow::SymmetryBorder], "SYM-Upgrades Border-Line");
    EXPECT_EQ(f.t.program.grading.borderMarks.symmetryColour, forms::rgb(180, 255, 211));
    // 0.5 has an exact binary form, so comparing the floats for equality is sound here.
    EXPECT_EQ(f.t.program.borderline.SymBorderLimits[1], 0.5f);
}

TEST(GiaSymmetryTable, OtherSymmetryLaboratoryLeavesTheMainWindowBox) {
    GiaSymmetryFixture f;
    f.change({{"DIAMETER_MM_MAX", "6.50"}});
    f.main().AGSLabs.setText("IGI");
    // The box gets a text of its own beforehand, so an overwritten one would show.
    f.main().aSYM.setText("VG");
    f.load();
    EXPECT_EQ(f.t.program.grading.panel[panelRow::SymmetryGrade], "VG");
    EXPECT_EQ(f.t.program.symmetry.SymGradeColor, "");
    // The table and the grade are still worked out: 0.05 / 12.95 * 200 = 0.77 is above 0.7, which
    // gives grade 1.
    EXPECT_EQ(f.table()[22][4], "GIA-V");
    EXPECT_EQ(f.symGrade(), 1);
}

TEST(GiaSymmetryTable, LoadsThatEndEarly) {
    GiaSymmetryFixture f;
    f.change({{"DIAMETER_MM_MAX", "6.50"}});
    f.load();
    // A copy, not a reference: the later loads work on the same table.
    const SymmetryTable before = f.table();

    // Without a diameter no row is graded and the rows stay; the stone's symmetry is the
    // worst grade (the same verdict as the cut grade's symmetry, below).
    f.change({{"DIAMETER_MM_MIN", std::nullopt}, {"DIAMETER_MM_MAX", std::nullopt}, {"TABLE_MM_MAX", "4.5"}});
    // The changed table size would give row 1 another deviation if rows were still graded, so
    // unchanged rows show that they were not.
    f.load();
    EXPECT_EQ(f.symGrade(), 4);
    // Row 22 is left out because it does change: it takes the worst grade.
    for (std::size_t r = 0; r < 22; ++r) EXPECT_EQ(f.table()[r], before[r]) << r;

    // No stone, or another cut laboratory with the option Fast: nothing at all.
    const SymmetryTable noDiameter = f.table();
    // These diameters would give 0.25 / 13.15 * 200 = 3.8 and so grade 3. The 4 that remains below
    // therefore proves that the load did not grade.
    f.change({{"DIAMETER_MM_MIN", "6.45"}, {"DIAMETER_MM_MAX", "6.70"}});
    f.t.program.input.StoneLoaded = false;
    f.load();
    EXPECT_EQ(f.symGrade(), 4);
    // The stone is put back so that only the laboratory and the option can stop the next load.
    f.t.program.input.StoneLoaded = true;
    f.t.program.grading.CutLabIndex = lab::AGS;
    f.t.program.app.OptFast = "1";
    f.load();
    EXPECT_EQ(f.symGrade(), 4);
    EXPECT_EQ(f.table(), noDiameter);

    // Without the GIA grading database the load ends after its message.
    GiaSymmetryFixture fresh;
    // The fixture's constructor creates this database, so it is removed afterwards. A new fixture
    // is needed because the first already holds a grade, and SymGrade must still be empty at the
    // end.
    std::filesystem::remove(fresh.t.home() / "GIA2006.mdb");
    fresh.load();
    EXPECT_TRUE(fresh.t.program.symmetry.SymGrade.isEmpty());
    EXPECT_EQ(fresh.t.dialogs.prompts(),
              std::vector<std::string>({"The database " + (fresh.t.home() / "GIA2006.mdb").string() +
                                        " was not found: GIA is not graded."}));
}

// The cut grade's symmetry and the symmetry window grade the same export; a stone whose
// export lacks a usable diameter gets one verdict from both, the worst, whichever ran last.
TEST(GiaSymmetryTable, AStoneWithoutADiameterGetsOneVerdictNeverTheBest) {
    using Change = std::vector<std::pair<std::string, std::optional<std::string>>>;
    struct Case {
        const char* what;
        Change change;
    };
    // A diameter of 0 is treated like a missing one, and one missing side is enough to spoil the
    // measurement.
    const Case cases[] = {
        {"both diameter keys missing", {{"DIAMETER_MM_MIN", std::nullopt}, {"DIAMETER_MM_MAX", std::nullopt}}},
        {"both diameter keys 0", {{"DIAMETER_MM_MIN", "0"}, {"DIAMETER_MM_MAX", "0"}}},
        {"smallest diameter missing", {{"DIAMETER_MM_MIN", std::nullopt}}},
        {"largest diameter missing", {{"DIAMETER_MM_MAX", std::nullopt}}},
    };
    for (const auto& c : cases) {
        GiaSymmetryFixture f;
        f.change(c.change);
        MainGIA& gia = f.t.program.gia.GIAEngine(f.t.program);
        // The engine runs before and after the window's load, so neither can replace the other's
        // worst grade with a better one.
        gia.symmet();
        EXPECT_EQ(f.symGrade(), 4) << c.what;
        f.load();
        EXPECT_EQ(f.symGrade(), 4) << c.what;
        EXPECT_EQ(f.table()[22][4], "GIA-P") << c.what;
        // The overall row and the main window's box must agree with the stored grade, not just the
        // number itself.
        EXPECT_EQ(f.table()[22][9], "4") << c.what;
        EXPECT_EQ(f.t.program.grading.panel[panelRow::SymmetryGrade], "GIA-P") << c.what;
        gia.symmet();
        EXPECT_EQ(f.symGrade(), 4) << c.what;
    }
}

TEST(GiaSymmetryTable, LoadingTwiceGivesTheSameTables) {
    GiaSymmetryFixture f;
    f.change({{"DIAMETER_MM_MAX", "6.50"}, {"TEV_TABLE_EDGE_MM_DEV", "0.2"}});
    // The edge is 0.2 / 6.475 * 100 = 3.1 percent, so the allowance gives 2.8 and 3.4, both still
    // grade 1 on the ladder 2.2, 4.4.
    f.allow("TEV", "0.3");
    f.load();
    // Both tables are copied before the second load, which must replace their contents and not add
    // to them.
    const SymmetryTable first = f.table(), firstRecut = f.recut();
    f.load();
    EXPECT_EQ(f.table(), first);
    EXPECT_EQ(f.recut(), firstRecut);
}

}  // namespace
}  // namespace facetrix
