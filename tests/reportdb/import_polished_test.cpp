// The main window's import of the working export into the stone tables of the round,
// fancy and step-cut families.

#include "common/app_state.h"
#include "common/reportdb_state.h"
#include "input/input_state.h"
#include "program.h"
#include "reportdb/import_fixture.h"
#include "reportdb/polished_import.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace facetrix {
namespace {

// Feeds the three polished loaders small exports and checks the stone tables, the user row, the
// cut result row and the values published in the program state. LoadRoundTables does more than the
// other two: it also takes the semi-polished flag and, for a loaded stone, computes proportions
// from StoneParams that replace the export's own in Round5. Program state and file have to be set
// before the loader is called, because it reads both during the call.
const char* const kRoundSchema[] = {
    R"(CREATE TABLE Round1 (RID INTEGER, STONE_ID TEXT, CULET_PC TEXT, TABLE_PC TEXT,
        MODEL_IS_SEMI_POLISHED TEXT, CUTTING_TYPE TEXT, LOT INTEGER))",
    "CREATE TABLE Round2 (RID INTEGER, CULET_PC TEXT, CROWN_ANGLE_DEG TEXT)",
    "CREATE TABLE Round3 (RID INTEGER)",
    "CREATE TABLE Round4 (RID INTEGER, TOTAL_DEPTH_PC TEXT)",
    R"(CREATE TABLE Round5 (RID INTEGER, Calc_Crn TEXT, Calc_Pav TEXT, Calc_Tbl TEXT, Calc_Grd TEXT,
        Calc_Cht TEXT, Calc_Pht TEXT))",
    "CREATE TABLE Round6 (RID INTEGER)",
    "CREATE TABLE Round7 (RID INTEGER)",
    "CREATE TABLE RoundCutSym (RID INTEGER, CUT_LAB TEXT)",
    "CREATE TABLE UserData (RID INTEGER, SHAPE TEXT, LOT TEXT)",
    "CREATE TABLE FancyRound1 (RID INTEGER, STONE_ID TEXT, MODEL_IS_SEMI_POLISHED TEXT)",
    "CREATE TABLE FancyRound4 (RID INTEGER, Calc_Crn TEXT, CULET_PC TEXT)",
    "CREATE TABLE FancyRoundCutSym (RID INTEGER, CUT_LAB TEXT)",
    "CREATE TABLE Prince3 (RID INTEGER, STONE_ID TEXT, TABLE_PC TEXT)",
    "CREATE TABLE Prince11 (RID INTEGER, STONE_ID TEXT)",
    "CREATE TABLE PrinceCutSym (RID INTEGER, CUT_LAB TEXT)",
};

// The schema is an array shared by the tests, so it goes through the fixture's vector constructor,
// as an initializer list cannot be built from it.
struct RoundImport : ImportFixture {
    RoundImport() : ImportFixture(std::vector<const char*>(std::begin(kRoundSchema), std::end(kRoundSchema))) {}
};

TEST(PolishedImport, RoundLinesReachEveryTableThatHasTheKey) {
    RoundImport f;
    // Two old rows with the id of the new stone. Both must go, since row() gives an empty map for
    // several rows and at() would then throw.
    f.connection().execute("INSERT INTO Round1 (RID, STONE_ID) VALUES (101, 'OLD'), (101, 'OLDER')");
    f.connection().execute("INSERT INTO RoundCutSym (RID, CUT_LAB) VALUES (101, 'GIA')");
    // Neither user row has the id of the import. The first must be changed in place, keeping its
    // RID and LOT, and the second left alone.
    f.connection().execute("INSERT INTO UserData (RID, SHAPE, LOT) VALUES (7, 'Oval', 'L-1'), (8, 'Pear', 'L-2')");
    f.program().app.ctype = "Brilliant";
    // The export's keys as every reader takes them: the section's only, the first of equal
    // keys, blanks and quotes removed, comments and lines of text passed over.
    f.writeLines("TEST.TXT",
                 {"CUTTING_TYPE=before the section", "[NumericalParameters]", "STONE_ID=A=1",
                  "CULET_PC=", "TABLE_PC = \"57.0\" ", "TABLE_PC=56.30", "NO_SUCH_KEY=1", "a line without equals",
                  "; CUTTING_TYPE=a comment", "crown_angle_deg=34.5", "LOT=text refused by a number column"});
    LoadRoundTables(f.program());

    const auto r1 = f.row("Round1");
    EXPECT_EQ(r1.at("RID"), "101");
    EXPECT_EQ(r1.at("STONE_ID"), "A=1");
    // A key with an empty value is stored as N/A, while a column whose key never came stays Null.
    EXPECT_EQ(r1.at("CULET_PC"), "N/A");
    // The first of the two TABLE_PC lines counts, without its quotes.
    EXPECT_EQ(r1.at("TABLE_PC"), "57.0");
    // One CUTTING_TYPE stands before the section and the other in a comment, so neither may
    // arrive.
    EXPECT_EQ(r1.at("CUTTING_TYPE"), "<null>");
    // The integer column refuses the text. It stays Null and the rest of the row is saved all the
    // same.
    EXPECT_EQ(r1.at("LOT"), "<null>");
    const auto r2 = f.row("Round2");
    EXPECT_EQ(r2.at("CULET_PC"), "N/A");
    EXPECT_EQ(r2.at("CROWN_ANGLE_DEG"), "34.5");
    // None of these tables has a column for a key of the export, yet each gets its row with the
    // stone's id.
    for (const char* table : {"Round3", "Round4", "Round6", "Round7"})
        EXPECT_EQ(f.row(table).at("RID"), "101") << table;
    // The old result is removed and, unlike in the fancy and step-cut imports, no empty row takes
    // its place.
    EXPECT_TRUE(f.rows("RoundCutSym").empty());

    const auto users = f.rows("UserData");
    // Stops here on a wrong count, because the rows are indexed below.
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].at("RID"), "7");
    EXPECT_EQ(users[0].at("SHAPE"), "Brilliant");
    EXPECT_EQ(users[0].at("LOT"), "L-1");
    EXPECT_EQ(users[1].at("SHAPE"), "Pear");
    EXPECT_TRUE(f.program().reportdb.UserRec.isOpen());
    EXPECT_TRUE(f.program().reportdb.CutSymRec.isOpen());
}

// An export with nothing but its section line stores no stone, but the user row is still made and
// takes its shape from ctype. The id of that new row depends on the loader: 100 for round, 101 for
// the other two.
TEST(PolishedImport, EmptyUserDataGetsItsRowAndAFileOfOneLineStoresNoStone) {
    struct Case {
        void (*load)(Program&);
        const char* ctype;
        const char* table;
        const char* userRid;
    };
    const Case cases[] = {
        {LoadRoundTables, "Brilliant", "Round1", "100"},
        {LoadFancyTables, "Oval", "FancyRound1", "101"},
        {LoadPrinceTables, "Emerald", "Prince3", "101"},
    };
    for (const auto& c : cases) {
        RoundImport f;
        f.program().app.ctype = c.ctype;
        f.writeLines("Test.txt", {"[NumericalParameters]"});
        c.load(f.program());
        EXPECT_TRUE(f.rows(c.table).empty()) << c.ctype;
        const auto user = f.row("UserData");
        EXPECT_EQ(user.at("RID"), c.userRid) << c.ctype;
        EXPECT_EQ(user.at("SHAPE"), c.ctype) << c.ctype;
    }
}

TEST(PolishedImport, OnlyTheRoundImportTakesTheSemiPolishedFlag) {
    struct Case {
        void (*load)(Program&);
        const char* line;
        int16_t before, after;
    };
    // The value is rounded with ties to even, so 2.5 gives 2. A text, or a number beyond the
    // 16-bit range such as 40000, leaves the flag as it was; those cases start at 1 so that a
    // reset to 0 would show.
    const Case cases[] = {
        {LoadRoundTables, "MODEL_IS_SEMI_POLISHED=1", 0, 1},   {LoadRoundTables, "MODEL_IS_SEMI_POLISHED=0", 1, 0},
        {LoadRoundTables, "MODEL_IS_SEMI_POLISHED=2.5", 0, 2}, {LoadRoundTables, "MODEL_IS_SEMI_POLISHED= 1 ", 0, 1},
        {LoadRoundTables, "MODEL_IS_SEMI_POLISHED=yes", 1, 1}, {LoadRoundTables, "MODEL_IS_SEMI_POLISHED=40000", 1, 1},
        {LoadRoundTables, "model_is_semi_polished=1", 0, 1},   {LoadFancyTables, "MODEL_IS_SEMI_POLISHED=1", 0, 0},
        {LoadPrinceTables, "MODEL_IS_SEMI_POLISHED=1", 0, 0},
    };
    for (const auto& c : cases) {
        RoundImport f;
        f.program().input.SemiPolishedFlag = c.before;
        f.writeLines("Test.txt", {"[NumericalParameters]", c.line});
        c.load(f.program());
        EXPECT_EQ(f.program().input.SemiPolishedFlag, c.after) << c.line;
    }
    // The flag's key in lower case must also reach its upper-case column, besides setting the
    // flag.
    RoundImport f;
    f.writeLines("Test.txt", {"[NumericalParameters]", "model_is_semi_polished=1"});
    LoadRoundTables(f.program());
    EXPECT_EQ(f.row("Round1").at("MODEL_IS_SEMI_POLISHED"), "1");
}

TEST(PolishedImport, RoundImportPublishesAndStoresTheComputedProportions) {
    struct Case {
        const char *table, *crown, *pavilion, *total;
        const char *crn, *pav, *tbl, *grd, *cht, *pht;  // "" when not computed
    };
    // The girdle is the total less crown and pavilion: 61.5 - 15 - 43 = 3.5. The crown angle comes
    // from the crown height over half of 100 less the table, 15 / 21.5 in the first case. An exact
    // arctangent would give 34.90, so take these figures as the import's own and do not recompute
    // them. A dash as table counts as 0 for the angle (15 / 50 gives 16.69) but publishes no
    // table. A table of 100 leaves no width to divide by, so no crown angle is computed.
    const Case cases[] = {
        {"57", "15", "43", "61.5", "34.89", "40.68", "57", "3.5", "15", "43"},
        {"56.30", "14.50", "43.07", "61.49", "33.56", "40.73", "56.3", "3.92", "14.5", "43.07"},
        {"-", "15", "43", "-", "16.69", "40.68", "", "", "15", "43"},
        {"100", "15", "-", "61.5", "", "0", "100", "", "15", "0"},
    };
    for (const auto& c : cases) {
        RoundImport f;
        // Without this flag the import computes nothing, whatever StoneParams holds.
        f.program().input.StoneLoaded = true;
        auto& p = f.program().input.StoneParams;
        p[stone::Table] = c.table;
        p[stone::CrownHeight] = c.crown;
        p[stone::PavilionDepth] = c.pavilion;
        p[stone::TotalDepth] = c.total;
        // These three columns are the ones that some case leaves uncomputed. The text from the
        // line shows whether a computed value replaced it or it was rightly kept.
        f.writeLines("Test.txt", {"[NumericalParameters]", "Calc_Crn=from the line", "Calc_Tbl=from the line",
                                  "Calc_Grd=from the line"});
        LoadRoundTables(f.program());

        const auto& s = f.program().reportdb;
        EXPECT_EQ(s.Calc_Crn.toText(), c.crn) << c.table;
        EXPECT_EQ(s.Calc_Pav.toText(), c.pav) << c.table;
        EXPECT_EQ(s.Calc_Tbl.toText(), c.tbl) << c.table;
        // The girdle is a plain number, not a Variant, so uncomputed shows as 0 here and as an
        // empty text for the others.
        EXPECT_EQ(vb::CStr(s.Calc_Grd), *c.grd ? c.grd : "0") << c.table;
        const auto r5 = f.row("Round5");
        // Gives the expected content of a column: the computed value if there is one, otherwise
        // what the export's line put there.
        auto stored = [](const char* computed, const char* line) { return *computed ? computed : line; };
        EXPECT_EQ(r5.at("Calc_Crn"), stored(c.crn, "from the line")) << c.table;
        EXPECT_EQ(r5.at("Calc_Pav"), c.pav) << c.table;
        EXPECT_EQ(r5.at("Calc_Tbl"), stored(c.tbl, "from the line")) << c.table;
        EXPECT_EQ(r5.at("Calc_Grd"), stored(c.grd, "from the line")) << c.table;
        EXPECT_EQ(r5.at("Calc_Cht"), c.cht) << c.table;
        EXPECT_EQ(r5.at("Calc_Pht"), c.pht) << c.table;
    }
}

// The rough recut's import loads no stone on the main window: the values left there (none,
// or an earlier stone's) give no proportions, and Round5 keeps what the export's lines gave.
TEST(PolishedImport, RoundImportWithoutALoadedStoneComputesNoProportions) {
    // Once with blank parameters and once with usable numbers, so it is the missing loaded flag
    // and not bad input that stops the computation.
    for (const char* left : {"", "57"}) {
        RoundImport f;
        auto& p = f.program().input.StoneParams;
        for (int i : {stone::Table, stone::CrownHeight, stone::PavilionDepth, stone::TotalDepth}) p[i] = left;
        auto& s = f.program().reportdb;
        // Stands for values published by an earlier stone. The import must clear them, or they
        // would be taken for the new stone's.
        s.Calc_Crn = 34.89;
        s.Calc_Grd = 3.5f;
        f.writeLines("Test.txt", {"[NumericalParameters]", "Calc_Crn=from the line", "Calc_Cht=from the line"});
        LoadRoundTables(f.program());

        EXPECT_TRUE(s.Calc_Crn.isEmpty() && s.Calc_Pav.isEmpty() && s.Calc_Tbl.isEmpty()) << left;
        EXPECT_EQ(s.Calc_Grd, 0) << left;
        const auto r5 = f.row("Round5");
        EXPECT_EQ(r5.at("Calc_Crn"), "from the line") << left;
        EXPECT_EQ(r5.at("Calc_Cht"), "from the line") << left;
        // Columns with neither a computed value nor a line in the export stay Null and are not
        // filled with 0.
        for (const char* column : {"Calc_Pav", "Calc_Tbl", "Calc_Grd", "Calc_Pht"})
            EXPECT_EQ(r5.at(column), "<null>") << column << ", " << left;
    }
}

TEST(PolishedImport, FancyAndStepCutImportsLeaveOneEmptyResultRowAndThePublishedValues) {
    struct Case {
        void (*load)(Program&);
        const char* result;
    };
    const Case cases[] = {{LoadFancyTables, "FancyRoundCutSym"}, {LoadPrinceTables, "PrinceCutSym"}};
    for (const auto& c : cases) {
        RoundImport f;
        // A result of the same id from an earlier import. One row must remain, with its lab gone.
        f.connection().execute(std::string("INSERT INTO ") + c.result + " (RID, CUT_LAB) VALUES (101, 'AGS')");
        auto& s = f.program().reportdb;
        s.Calc_Crn = 34.89;
        f.writeLines("Test.txt", {"[NumericalParameters]", "STONE_ID=F-7", "CULET_PC=", "Calc_Crn=1"});
        c.load(f.program());
        const auto result = f.row(c.result);
        EXPECT_EQ(result.at("RID"), "101") << c.result;
        EXPECT_EQ(result.at("CUT_LAB"), "<null>") << c.result;
        // Neither the Calc_Crn line nor the import itself may touch the published value. Only the
        // round import resets and computes it.
        EXPECT_EQ(s.Calc_Crn.toText(), "34.89") << c.result;
        EXPECT_TRUE(s.CutSymRec.isOpen()) << c.result;
    }
    // The earlier cases look at the result row; this part looks at the stone tables. Calc_Crn is
    // absent from this export, so the Null in FancyRound4 shows that the fancy import computes
    // none.
    RoundImport f;
    f.writeLines("Test.txt", {"[NumericalParameters]", "STONE_ID=F-7", "CULET_PC="});
    LoadFancyTables(f.program());
    EXPECT_EQ(f.row("FancyRound1").at("STONE_ID"), "F-7");
    EXPECT_EQ(f.row("FancyRound4").at("CULET_PC"), "N/A");
    EXPECT_EQ(f.row("FancyRound4").at("Calc_Crn"), "<null>");

    // Runs on the same folder and file as the fancy import before it, which therefore must have
    // left Test.txt in place. The stone id has to reach both step-cut tables that have the column.
    LoadPrinceTables(f.program());
    EXPECT_EQ(f.row("Prince3").at("STONE_ID"), "F-7");
    EXPECT_EQ(f.row("Prince11").at("STONE_ID"), "F-7");
}

TEST(PolishedImport, StepCutImportTakesTheKeysOfItsSectionOnly) {
    struct Case {
        const char* first;
        const char* stoneId;
    };
    // Text after the closing bracket is ignored but still opens the section: S-1 is lost while
    // TABLE_PC arrives. The texts with a CR LF inside become two lines of the file, which puts the
    // stone id once after the header and once before it.
    const Case cases[] = {
        {"[NumericalParameters]", "<null>"},
        {"[NumericalParameters],STONE_ID=S-1", "<null>"},
        {"[NumericalParameters]\r\nSTONE_ID=S-2", "S-2"},
        {"STONE_ID=S-3\r\n[NumericalParameters]", "<null>"},
    };
    for (const auto& c : cases) {
        RoundImport f;
        f.writeLines("Test.txt", {c.first, "TABLE_PC=61"});
        LoadPrinceTables(f.program());
        // Reading a Null needs the row to exist, so this also shows that the stone was stored
        // without its id.
        EXPECT_EQ(f.row("Prince11").at("STONE_ID"), c.stoneId) << c.first;
        EXPECT_EQ(f.row("Prince3").at("TABLE_PC"), "61") << c.first;
    }
}

TEST(PolishedImport, WithTheConnectionClosedTheFileIsStillReadAndTheValuesComputed) {
    RoundImport f;
    // With no database to write to, the loader must return without throwing and still do the work
    // that needs only the file and the program state.
    f.connection().close();
    f.program().input.StoneLoaded = true;
    f.program().input.StoneParams[stone::Table] = "57";
    f.program().input.StoneParams[stone::CrownHeight] = "15";
    f.writeLines("Test.txt", {"[NumericalParameters]", "MODEL_IS_SEMI_POLISHED=1"});
    LoadRoundTables(f.program());
    EXPECT_EQ(f.program().input.SemiPolishedFlag, 1);
    // The same figure as with an open connection: table 57 and crown height 15 are enough for it,
    // although pavilion depth and total depth are not set.
    EXPECT_EQ(f.program().reportdb.Calc_Crn.toText(), "34.89");
}

}  // namespace
}  // namespace facetrix
