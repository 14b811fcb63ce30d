// The GIA grade grid: cell offsets, the axis search, the one-byte read and its errors,
// the range messages, and the grades the shipped grid gives the reference stones.

#include "engines/gia/gia_grid.h"

#include "gia/gia_test_home.h"
#include "support/temp_folder.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Follows a stone's six proportions to its grade: giaAxisIndex finds each value's step on its
// axis, giaGridOffset turns the six indices into one byte position, and readGiaGridCell reads the
// digit stored there. The range checks and the band-edge nudge work on the proportions and their
// texts alone and need no grid file. The tests of reading use a made grid with a single digit for
// the errors and the shipped grid for real grades.
TEST(GiaGrid, OffsetsRunFromTheFirstToTheLastByte) {
    const GiaGridAxes a = makeGiaGridAxes();
    // The lowest step of every axis has index 0, so no axis may add anything to the offset.
    EXPECT_EQ(giaGridOffset(giaAxisIndex(a.table, 44), giaAxisIndex(a.crown, 20), giaAxisIndex(a.pavilion, 37.2),
                            giaAxisIndex(a.star, 35), giaAxisIndex(a.lower, 60), giaAxisIndex(a.girdle, 1.5f)),
              0);
    // The highest steps, such as index 28 for table 72 and 11 for girdle 7.0, must land exactly on
    // the last byte. A wrong axis length or a wrong weight for one index would end short of it or
    // run past the file.
    EXPECT_EQ(giaGridOffset(giaAxisIndex(a.table, 72), giaAxisIndex(a.crown, 41.5), giaAxisIndex(a.pavilion, 44),
                            giaAxisIndex(a.star, 75), giaAxisIndex(a.lower, 95), giaAxisIndex(a.girdle, 7.0f)),
              kGiaGridSize - 1);
}

// Values reach the search from arithmetic, so an exact comparison of doubles could miss a step
// that the value prints as. Comparing at fifteen significant digits forgives that noise and
// nothing larger.
TEST(GiaGrid, AxisSearchComparesFifteenDigitTexts) {
    const GiaGridAxes a = makeGiaGridAxes();
    struct Case {
        double value;
        int index;
    };
    // At 37.8 fifteen digits leave thirteen decimals: adding 1e-14 still prints as 37.8 and finds
    // index 3, adding 2e-13 shows in the last decimal and gives -1. Both 44.2, past the end, and
    // 40.7, between the steps 40.6 and 40.8, give -1 as well; the search never takes the nearest
    // step.
    const Case pavilions[] = {{37.8, 3},  {41.2, 20}, {40.7 + 0.1, 18},  {44, 34},
                              {44.2, -1}, {40.7, -1}, {37.8 + 1e-14, 3}, {37.8 + 2e-13, -1}};
    for (const auto& c : pavilions) EXPECT_EQ(giaAxisIndex(a.pavilion, c.value), c.index) << c.value;
    // The index is the distance from the axis start in steps: (72 - 44) / 1 = 28 here, (34.5 - 20)
    // / 0.5 = 29 for the crown and (7.0 - 1.5) / 0.5 = 11 for the girdle.
    EXPECT_EQ(giaAxisIndex(a.table, 72), 28);
    EXPECT_EQ(giaAxisIndex(a.crown, 34.5), 29);
    EXPECT_EQ(giaAxisIndex(a.girdle, 7.0f), 11);
    EXPECT_EQ(giaAxisIndex(a.girdle, 1.5f), 0);
}

TEST(GiaGrid, RangeChecksNameEveryProportionOutOfRange) {
    struct Case {
        GiaGridProportions p;
        bool out;
        const char* last;
        const char* list;
    };
    // Messages are gathered in the order table, crown, pavilion, star, lower half. The list keeps
    // a comma after each one, the final one too, while lastMessage holds only the latest without a
    // comma: crown 19.5 with lower half 100 lists both but leaves the lower half as the last. The
    // spelling of the names, "Crown_Angle" with its underscore included, is part of the expected
    // text.
    const Case cases[] = {
        {{57, 34.5, 40.8, 50, 80}, false, "", ""},
        {{72, 41.5, 44, 75, 95}, false, "", ""},
        {{73, 34.5, 40.8, 50, 80},
         true,
         "Parameter Table = 73 is out of range",
         "Parameter Table = 73 is out of range,"},
        {{57, 19.5, 40.8, 50, 100},
         true,
         "Parameter Lower Half Length = 100 is out of range",
         "Parameter Crown_Angle = 19.5 is out of range,Parameter Lower Half Length = 100 is out of range,"},
        {{57, 42, 44.2, 0, 80},
         true,
         "Parameter Star Length = 0 is out of range",
         "Parameter Crown_Angle = 42 is out of range,Parameter Pavilion Angle = 44.2 is out of range,"
         "Parameter Star Length = 0 is out of range,"},
    };
    for (const auto& c : cases) {
        const GiaRangeResult r = checkGiaGridRanges(c.p);
        EXPECT_EQ(r.outOfRange, c.out) << c.list;
        EXPECT_EQ(r.lastMessage, c.last);
        EXPECT_EQ(r.messageList, c.list);
    }
}

// Both ends of every range belong to it; one grid step beyond either end is out of range
// (steps: table 1, crown 0.5, pavilion 0.2, star and lower half 5).
TEST(GiaGrid, RangesHoldBothEndsAndNoStepBeyond) {
    struct Case {
        GiaGridProportions p;
        bool out;
    };
    // Each row moves a single proportion away from the stone 57, 34.5, 40.8, 50, 80, which lies
    // inside every range, so the result can only come from the value that was moved.
    const Case cases[] = {
        {{44, 34.5, 40.8, 50, 80}, false}, {{43, 34.5, 40.8, 50, 80}, true},   // table
        {{72, 34.5, 40.8, 50, 80}, false}, {{73, 34.5, 40.8, 50, 80}, true},   //
        {{57, 20, 40.8, 50, 80}, false},   {{57, 19.5, 40.8, 50, 80}, true},   // crown
        {{57, 41.5, 40.8, 50, 80}, false}, {{57, 42, 40.8, 50, 80}, true},     //
        {{57, 34.5, 37.2, 50, 80}, false}, {{57, 34.5, 37.0, 50, 80}, true},   // pavilion
        {{57, 34.5, 44, 50, 80}, false},   {{57, 34.5, 44.2, 50, 80}, true},   //
        {{57, 34.5, 40.8, 35, 80}, false}, {{57, 34.5, 40.8, 30, 80}, true},   // star
        {{57, 34.5, 40.8, 75, 80}, false}, {{57, 34.5, 40.8, 80, 80}, true},   //
        {{57, 34.5, 40.8, 50, 60}, false}, {{57, 34.5, 40.8, 50, 55}, true},   // lower half
        {{57, 34.5, 40.8, 50, 95}, false}, {{57, 34.5, 40.8, 50, 100}, true},  //
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkGiaGridRanges(c.p).outOfRange, c.out)
            << c.p.table << " " << c.p.crown << " " << c.p.pavilion << " " << c.p.star << " " << c.p.lower;
}

// The reader passed in decides what counts as a number. For "42.5 x" vb::Val takes the leading
// 42.5 and the text becomes "42.501", whereas vb::CDbl finds no number and the text stays.
TEST(GiaGrid, NudgeMovesOnlyAValueOnABandEdgeAsItsReaderReadsIt) {
    struct Case {
        const char* text;
        const char* byVal;   // the FacetWare entry's reading: the leading number
        const char* byCDbl;  // the grade's reading: a text that is no number stays
    };
    // The edges met here are 42.5, 52.5 and 62.5, and each moves up by 0.001; 72.5 is no edge and
    // 42.51 is already past one. A moved value is written anew, so the blanks of " 62.5 " and the
    // zero of "52.50" go, while a value that does not move keeps its text as it was.
    const Case cases[] = {
        {"42.5", "42.501", "42.501"},
        {"52.50", "52.501", "52.501"},
        {" 62.5 ", "62.501", "62.501"},
        {"42.5 x", "42.501", "42.5 x"},
        {"42.51", "42.51", "42.51"},
        {"-", "-", "-"},
        {"", "", ""},
        {"72.5", "72.5", "72.5"},
    };
    for (const Case& c : cases) {
        // The nudge changes its string in place, so each reader needs its own copy of the text.
        std::string lenient = c.text, strict = c.text;
        nudgeOffBandEdge(lenient, vb::Val);
        nudgeOffBandEdge(strict, vb::CDbl);
        EXPECT_EQ(lenient, c.byVal) << c.text;
        EXPECT_EQ(strict, c.byCDbl) << c.text;
    }
}

TEST(GiaGrid, ReadsOneCellAndRefusesAGridThatCannotGrade) {
    const TempFolder temp;
    const auto& dir = temp.path();
    const auto grid = dir / kGiaGridFileName;
    // The only digit sits in the last cell, so a read at a wrong offset would meet a zero byte and
    // throw. The steps below use up this one file, from full size to short to gone, which is why
    // the successful read comes first.
    test::writeSparseGrid(grid, kGiaGridSize - 1, '3');
    EXPECT_EQ(readGiaGridCell(grid, kGiaGridSize - 1), '3');
    EXPECT_THROW(readGiaGridCell(grid, 0), GiaGridError);  // no digit there
    std::filesystem::resize_file(grid, kGiaGridSize - 1);
    EXPECT_THROW(readGiaGridCell(grid, 0), GiaGridError);  // short
    std::filesystem::remove(grid);
    EXPECT_THROW(readGiaGridCell(grid, 0), GiaGridError);  // missing
}

TEST(GiaGrid, ShippedGridGradesTheReferenceStones) {
    const GiaGridAxes a = makeGiaGridAxes();
    // The shared folder is enough, because the grid is only read here.
    const auto grid = test::giaHome() / kGiaGridFileName;
    struct Case {
        const char* stone;
        double table, crown, pavilion, star, lower;
        float girdle;
        char grade;
    };
    // Grades are the characters stored in the file, '1' for Excellent and higher digits for worse.
    // The Tolkowsky row, for example, looks up the indices 9, 29, 18, 3, 3 and 0 for table, crown,
    // pavilion, star, lower half and girdle.
    const Case cases[] = {
        {"GIA weight-ratio reference", 57, 34, 40.8, 50, 80, 2.5f, '1'},
        {"Tolkowsky", 53, 34.5, 40.8, 50, 75, 1.5f, '1'},
        {"total depth far outside", 57, 40, 43.8, 50, 80, 7.0f, '5'},
        {"deep pavilion with a steep crown", 57, 36.5, 41.8, 50, 80, 3.0f, '3'},
        {"deep pavilion, crown a little steep", 57, 35.5, 41.8, 50, 80, 3.0f, '2'},
        {"shallow pavilion with a shallow crown", 57, 31.5, 40.6, 50, 80, 3.0f, '2'},
        {"table beyond Very Good", 67, 34.5, 40.8, 50, 80, 3.0f, '3'},
        // Steep pavilions that GIA grades Excellent with crowns of 34.5 to 35.5.
        {"steep pavilion 41.2, crown 34.5", 57, 34.5, 41.2, 50, 80, 3.0f, '1'},
        {"steep pavilion 41.2, crown 35.5", 57, 35.5, 41.2, 50, 80, 3.0f, '1'},
        {"steep pavilion 41.4, crown 34.5", 57, 34.5, 41.4, 50, 80, 3.0f, '1'},
        {"steep pavilion 41.4, crown 35", 57, 35, 41.4, 50, 80, 3.0f, '1'},
        {"steep pavilion 41.4, crown 35.5", 57, 35.5, 41.4, 50, 80, 3.0f, '1'},
        {"steep pavilion 41.6, crown 34.5", 58, 34.5, 41.6, 55, 80, 2.5f, '1'},
        {"steep pavilion 41.6, crown 35", 57, 35, 41.6, 50, 80, 3.0f, '1'},
        {"steep pavilion 41.6, crown 35.5", 57, 35.5, 41.6, 50, 80, 3.0f, '1'},
        // The girdle step stands for girdles a quarter percent either side: the total
        // depth is bounded at its thin end (63.0 here, 63.2 at the step itself) ...
        {"steep pavilion 41.6, crown 35.5, medium girdle", 57, 35.5, 41.6, 50, 80, 3.5f, '1'},
        {"steep pavilion 41.2, crown 35.5, slightly thick girdle", 57, 35.5, 41.2, 50, 80, 4.0f, '1'},
        // ... and a cell whose thin end is past the bound stays below Excellent.
        {"steep pavilion 41.6, crown 35, slightly thick girdle", 57, 35, 41.6, 50, 80, 4.0f, '2'},
        {"steep pavilion 41.4, crown 35.5, slightly thick girdle", 57, 35.5, 41.4, 50, 80, 4.0f, '2'},
        // A shallow stone the same way: 57.3 at the step, 57.6 at its thick end.
        {"shallow total depth, thin girdle", 61, 32.5, 40.6, 50, 80, 2.0f, '1'},
    };
    for (const auto& c : cases) {
        // A new row must use values that lie on the grid steps: the indices go straight into the
        // offset, without a check for the -1 that giaAxisIndex gives for any other value.
        const auto offset = giaGridOffset(giaAxisIndex(a.table, c.table), giaAxisIndex(a.crown, c.crown),
                                          giaAxisIndex(a.pavilion, c.pavilion), giaAxisIndex(a.star, c.star),
                                          giaAxisIndex(a.lower, c.lower), giaAxisIndex(a.girdle, c.girdle));
        EXPECT_EQ(readGiaGridCell(grid, offset), c.grade) << c.stone;
    }
}

}  // namespace
}  // namespace facetrix
