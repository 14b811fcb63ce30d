// The main window's imports of the rough planning export and of the semi-polished
// stone's recut plan, and the summary runs of roughdata5.

#include "common/app_state.h"
#include "program.h"
#include "reportdb/import_fixture.h"
#include "reportdb/polished_import.h"
#include "reportdb/rough_recut_import.h"
#include "reportdb/scan_import.h"

#include <gtest/gtest.h>
#include <string>

namespace facetrix {
namespace {

// REPORT_DATE is in the first four rough tables and ROUGH_WEIGHT_CT in two of them, so a key can
// be seen to reach every table that has its column. The numbered columns of roughdata5 take the
// items of the summary runs.
struct RoughFixture : ImportFixture {
    RoughFixture()
        : ImportFixture({
              "CREATE TABLE roughdata1 (RID INTEGER, STONE_ID TEXT, REPORT_DATE TEXT, NOTE TEXT)",
              "CREATE TABLE roughdata2 (RID INTEGER, REPORT_DATE TEXT, ROUGH_WEIGHT_CT TEXT)",
              "CREATE TABLE roughdata3 (RID INTEGER, REPORT_DATE TEXT)",
              "CREATE TABLE roughdata4 (RID INTEGER, REPORT_DATE TEXT, ROUGH_WEIGHT_CT TEXT)",
              R"(CREATE TABLE roughdata5 (RID INTEGER, "DIAMOND_WEIGHT4_TOTAL_CT-1" TEXT,
                 "DIAMOND_WEIGHT4_TOTAL_CT-2" TEXT, "DIAMOND_WEIGHT4_TOTAL_CT-3" TEXT,
                 "DIAMOND_WEIGHT4_TOTAL_CT-4" TEXT, "DIAMOND_WEIGHT4_TOTAL_CT-20" TEXT,
                 "ALLOCATION_CUT_GRADE_GIA_1-1" TEXT, "ALLOCATION_CUT_GRADE_GIA_1-2" TEXT,
                 "ALLOCATION_SYMMETRY_GRADE_GIA_1-1" TEXT, "ALLOCATION_SYMMETRY_GRADE_GIA_1-2" TEXT))",
              "CREATE TABLE UserData (RID INTEGER, SHAPE TEXT, LOT TEXT)",
              "CREATE TABLE RecutRound1 (RID INTEGER, STONE_ID TEXT, CULET_PC TEXT, TABLE_PC TEXT)",
              "CREATE TABLE Round1 (RID INTEGER, STONE_ID TEXT)",
              "CREATE TABLE RoundCutSym (RID INTEGER, CUT_LAB TEXT)",
          }) {}
};

TEST(RoughRecutImport, KeysReachTheRoughTablesAndTheDateGathersItsPieces) {
    RoughFixture f;
    f.connection().execute("INSERT INTO UserData (RID, SHAPE, LOT) VALUES (100, 'Brilliant', 'L-1'), (5, 'x', 'y')");
    // The first line is dropped and the others are cut at their commas as well as at their ends. A
    // piece without an equals sign belongs to the last key, which is how the date comes to have
    // four pieces, the blank line adding none.
    f.writeLines("ROUGH_RECUT.txt", {"STONE_ID=header item", "STONE_ID=R-1", "REPORT_DATE=Monday, 3 March, 2025", "",
                                     "10:30", "ROUGH_WEIGHT_CT=2.5,2.6", "NOTE=", "=orphan"});
    SemiMainRough(f.program());

    const auto r1 = f.row("roughdata1");
    EXPECT_EQ(r1.at("RID"), "101");
    EXPECT_EQ(r1.at("STONE_ID"), "R-1");
    // The pieces lose the blanks around them and are joined with bare commas, unlike in the report
    // window's import, which keeps the date's text whole.
    EXPECT_EQ(r1.at("REPORT_DATE"), "Monday,3 March,2025,10:30");
    // An empty value stays empty here; the recut import turns it into N/A.
    EXPECT_EQ(r1.at("NOTE"), "");
    for (const char* table : {"roughdata2", "roughdata3", "roughdata4"})
        EXPECT_EQ(f.row(table).at("REPORT_DATE"), "Monday,3 March,2025,10:30") << table;
    // Only the date gathers its pieces. For any other key the later piece replaces the earlier, so
    // "2.5,2.6" ends as 2.6.
    EXPECT_EQ(f.row("roughdata2").at("ROUGH_WEIGHT_CT"), "2.6");
    EXPECT_EQ(f.row("roughdata4").at("ROUGH_WEIGHT_CT"), "2.6");

    // The user information stays as it was typed.
    const auto users = f.rows("UserData");
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].at("RID"), "100");
    EXPECT_EQ(users[0].at("SHAPE"), "Brilliant");
    EXPECT_EQ(users[0].at("LOT"), "L-1");
    EXPECT_EQ(users[1].at("LOT"), "y");
}

TEST(RoughRecutImport, AOnePieceDateIsStored) {
    RoughFixture f;
    // No key follows the date, so the end of the file has to store it.
    f.writeLines("ROUGH_RECUT.txt", {"[Rough]", "REPORT_DATE=2025-03-03"});
    SemiMainRough(f.program());
    EXPECT_EQ(f.row("roughdata1").at("REPORT_DATE"), "2025-03-03");
    // An empty UserData gets its row.
    EXPECT_EQ(f.row("UserData").at("RID"), "101");
}

TEST(RoughRecutImport, SummaryRunsTakeTheItemsAfterTheirStartKey) {
    // The lines of an export and the values then expected in the numbered columns, where null
    // means that no item reached the column.
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char *w1, *w2, *w3, *w4, *w20, *cut1, *cut2, *sym1;
    };
    const char* n = "<null>";
    // A run begins after its start key, whose own value is not stored: 1.10,0.55,0.31 gives 0.55
    // and 0.31. Items may be pieces of a line or the values of lines with other keys, and an end
    // key or the end of the file closes the run. ALLOCATION_SYMMETRY_GRADE_1 ends the cut run
    // without starting the symmetry one, which waits for the GIA key. A start met again counts
    // from 1 and overwrites just what it reaches: 5 replaces 2, and 3 stays.
    const Case cases[] = {
        {"pieces of one line",
         {"[R]", "DIAMOND_WEIGHT4_TOTAL_CT=1.10,0.55,0.31", "DIAMOND_PRICE_TOTAL=900"},
         "0.55",
         "0.31",
         n,
         n,
         n,
         n,
         n,
         n},
        {"lines of their own",
         {"DIAMOND_WEIGHT4_TOTAL_CT=1.1", "A=0.5", "B=0.4", "C=0.3", "DIAMOND_PRICE_TOTAL=9"},
         "0.5",
         "0.4",
         "0.3",
         n,
         n,
         n,
         n,
         n},
        {"end of the file", {"DIAMOND_WEIGHT4_TOTAL_CT=1", "A=0.7"}, "0.7", n, n, n, n, n, n, n},
        {"cut and symmetry runs",
         {"ALLOCATION_CUT_GRADE_GIA_1=EX", "VG", "ALLOCATION_SYMMETRY_GRADE_1=x", "ALLOCATION_SYMMETRY_GRADE_GIA_1=y",
          "GD", "ALLOCATION_OVERALL_GRADE_1=z"},
         n,
         n,
         n,
         n,
         n,
         "VG",
         n,
         "GD"},
        {"a start met twice",
         {"DIAMOND_WEIGHT4_TOTAL_CT=1,2,3", "DIAMOND_PRICE_TOTAL=1", "DIAMOND_WEIGHT4_TOTAL_CT=4,5",
          "DIAMOND_PRICE_TOTAL=1"},
         "5",
         "3",
         n,
         n,
         n,
         n,
         n,
         n},
    };
    for (const auto& c : cases) {
        RoughFixture f;
        std::string text;
        for (const auto& line : c.lines) text += line + "\r\n";
        // Several cases have their start key on the first line, so the summary, unlike
        // SemiMainRough, must not skip that line.
        f.t.write("ROUGH_RECUT.txt", text);
        LoadRoughSummary(f.program());
        const auto row = f.row("roughdata5");
        // Stops here if no row was written, since the lookups below need its columns.
        ASSERT_FALSE(row.empty()) << c.name;
        EXPECT_EQ(row.at("RID"), "101") << c.name;
        EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-1"), c.w1) << c.name;
        EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-2"), c.w2) << c.name;
        EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-3"), c.w3) << c.name;
        EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-4"), c.w4) << c.name;
        EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-20"), c.w20) << c.name;
        EXPECT_EQ(row.at("ALLOCATION_CUT_GRADE_GIA_1-1"), c.cut1) << c.name;
        EXPECT_EQ(row.at("ALLOCATION_CUT_GRADE_GIA_1-2"), c.cut2) << c.name;
        EXPECT_EQ(row.at("ALLOCATION_SYMMETRY_GRADE_GIA_1-1"), c.sym1) << c.name;
    }
}

TEST(RoughRecutImport, ARunStopsAfterTwentyItemsAndTheTwentyFirstStartsItAgain) {
    RoughFixture f;
    // 0 is the start key's own value, so each item equals its place in the run: 1 to 20 fill the
    // columns of the same number. 21 is then used up as a new start, and 22, 23 and 24 go to
    // columns 1 to 3, while column 4 keeps its 4.
    std::string text = "DIAMOND_WEIGHT4_TOTAL_CT=0";
    for (int i = 1; i <= 24; ++i) text.append(",").append(std::to_string(i));
    f.t.write("ROUGH_RECUT.txt", text + "\r\nDIAMOND_PRICE_TOTAL=1\r\n");
    LoadRoughSummary(f.program());
    const auto row = f.row("roughdata5");
    EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-20"), "20");
    EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-1"), "22");
    EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-3"), "24");
    EXPECT_EQ(row.at("DIAMOND_WEIGHT4_TOTAL_CT-4"), "4");
}

TEST(RoughRecutImport, RecutPlanFillsRecutRoundAndMarksTheUserRowOfThePolishedImport) {
    RoughFixture f;
    f.connection().execute("INSERT INTO UserData (RID, SHAPE, LOT) VALUES (7, 'Brilliant', 'L-1')");
    // An old plan with the same RID, which must be replaced and not joined by a second row.
    f.connection().execute("INSERT INTO RecutRound1 (RID, STONE_ID) VALUES (101, 'OLD')");
    f.program().app.ctype = "Brilliant";
    f.program().app.CuttingType = "Brilliant";
    f.writeLines("Test.txt", {"[NumericalParameters]", "STONE_ID=P-1"});
    // This has to come before the recut import, which marks the user row only after a polished
    // import, as the next test shows.
    LoadRoundTables(f.program());
    // The first STONE_ID is on the skipped line. "57,5" is cut at the comma, so the second piece
    // replaces the first and TABLE_PC ends as 5.
    f.writeLines("POLISH_RECUT.txt", {"STONE_ID=header", "STONE_ID=C-1", "CULET_PC=", "TABLE_PC=57,5", ""});
    SemiMainRecut(f.program());

    const auto recut = f.row("RecutRound1");
    EXPECT_EQ(recut.at("RID"), "101");
    EXPECT_EQ(recut.at("STONE_ID"), "C-1");
    EXPECT_EQ(recut.at("CULET_PC"), "N/A");
    EXPECT_EQ(recut.at("TABLE_PC"), "5");
    const auto user = f.row("UserData");
    EXPECT_EQ(user.at("RID"), "7");
    EXPECT_EQ(user.at("SHAPE"), "Brilliant");
    EXPECT_EQ(user.at("LOT"), "L-1");
    // The plan is deleted once it is imported, so a later run does not find it again.
    EXPECT_FALSE(f.present("POLISH_RECUT.txt"));
}

TEST(RoughRecutImport, RecutPlanWithoutAPolishedImportLeavesUserDataAlone) {
    RoughFixture f;
    f.connection().execute("INSERT INTO UserData (RID, SHAPE) VALUES (7, 'Oval')");
    f.program().app.CuttingType = "SemiPolish";
    // The name is in upper case here, and the file must be both found and deleted under it.
    f.writeLines("POLISH_RECUT.TXT", {"[Recut]", "STONE_ID=C-2"});
    SemiMainRecut(f.program());
    EXPECT_EQ(f.row("RecutRound1").at("STONE_ID"), "C-2");
    // SemiPolish would stand here if the shape were written without a polished import before it.
    EXPECT_EQ(f.row("UserData").at("SHAPE"), "Oval");
    EXPECT_FALSE(f.present("POLISH_RECUT.TXT"));
}

}  // namespace
}  // namespace facetrix
