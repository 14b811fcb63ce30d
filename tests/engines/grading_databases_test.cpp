// Opening the grading databases, band lookups, descriptions, class names and colours.
#include "engine_fixture.h"
#include "engines/lab_database_password.h"
#include "engines/main_fnc.h"
#include "input/stone_params.h"
#include "vb/failure.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace facetrix {
namespace {

// A small AGS database: classes 0 to 3 and a few band and description tables.
void makeSmallAgs(const EngineFixture& f) {
    // The rows are picked for their edge cases. BANDS stores serial 2 before serial 1, so a lookup
    // has to sort; GAPPED leaves a hole from 2 to 2.1; class 2 has a red of 300, beyond a colour
    // byte. The two GirdleThickness rows overlap from 0 to 5, so there the row order decides.
    // Class ends at serial 3, which the lookups below expect as the worst class; adding a higher
    // class would change those results.
    f.makeDatabase("AGS2006.mdb",
                   {
                       "CREATE TABLE Class (Serial INTEGER PRIMARY KEY, R INTEGER, G INTEGER, B INTEGER)",
                       "INSERT INTO Class VALUES (0, 0, 160, 0), (1, 10, 20, 30), (2, 300, 0, 1), (3, 210, 20, 20)",
                       "CREATE TABLE BANDS (Serial INTEGER, Min REAL, Max REAL)",
                       "INSERT INTO BANDS VALUES (2, 2, 3), (1, 1, 2)",
                       "CREATE TABLE GAPPED (Serial INTEGER, Min REAL, Max REAL)",
                       "INSERT INTO GAPPED VALUES (1, 1, 2), (2, 2.1, 3)",
                       "CREATE TABLE ONEBAND (Serial INTEGER, Min REAL, Max REAL)",
                       "INSERT INTO ONEBAND VALUES (1, 1, 2)",
                       "CREATE TABLE NULLBAND (Serial INTEGER, Min REAL, Max REAL)",
                       "INSERT INTO NULLBAND VALUES (0, 10, 11), (1, NULL, 2), (2, 0, 5)",
                       "CREATE TABLE GirdleThickness (ID TEXT, Description TEXT, Serial INTEGER, Min REAL, Max REAL, R "
                       "INTEGER, G INTEGER, B INTEGER)",
                       "INSERT INTO GirdleThickness VALUES ('7', 'Table word', 0, 0, 5, 1, 2, 3), ('8', 'Second', 1, "
                       "0, 9, 4, 5, 6)",
                       "CREATE TABLE PAIRS (ThinID INTEGER, ThikID INTEGER, Grade INTEGER)",
                       "INSERT INTO PAIRS VALUES (1, 2, 4), (3, 5, 6)",
                   });
}

TEST(GradingDatabases, OpeningNamesTheFileWhatIsWrongAndWhatTheRunDid) {
    struct Case {
        float lab;
        const char* file;     // written first when content is not null
        const char* content;  // "" for an empty file
        const char* message;  // after "The database <folder>/<file>"
    };
    // The lab number picks the file name, and a number with no name of its own gives a bare ".mdb"
    // (lab 11). The "SQLite format 2" text is one digit off the real SQLite header, so it reaches
    // the header check and not the check for an empty file.
    const Case cases[] = {
        {0, "AGS2006.mdb", nullptr, " was not found: AGS is not graded."},
        {4, "hrd_2020.enc", nullptr, " was not found: HRD 2009 is not graded."},
        {4, "hrd_2020.enc", "", " is damaged: it is empty: HRD 2009 is not graded."},
        {7, "IIDGR2016.mdb", "SQLite format 2\n",
         " is damaged: it is no database (it does not begin as one): IIDGR "
         "is not graded."},
        {5, "CLASS.mdb", nullptr, " was not found: IGI and the user laboratory are not graded."},
        {11, ".mdb", nullptr, " was not found: laboratory 11 is not graded."},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case keeps the folder and the message list free of the case
        // before, so the comparison below also proves that exactly one message was shown.
        EngineFixture f;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the open. With "" the stream still creates the file, which separates an empty
        // file from a missing one.
        if (c.content) std::ofstream(f.home.path() / c.file, std::ios::binary) << c.content;
        f.fnc().OpenConnection(c.lab);
        EXPECT_EQ(f.host->messages,
                  std::vector<std::string>{"The database " + (f.home.path() / c.file).string() + c.message})
            << "lab " << c.lab;
    }
}

TEST(GradingDatabases, OpeningReopensTheSlotOnTheFileWhateverItsCase) {
    EngineFixture f;
    // The name differs in case from the "AGS2006.mdb" that lab 0 asks for, so on a case-sensitive
    // file system an exact name match would not find it.
    f.makeDatabase("ags2006.MDB", {"CREATE TABLE Class (Serial INTEGER, R INTEGER, G INTEGER, B INTEGER)"});
    db::Connection& con = f.open(0);
    EXPECT_TRUE(con.isOpen());
    EXPECT_TRUE(f.host->messages.empty());
    db::Recordset rs;
    // An open recordset serves as the probe: the connection is open before and after the second
    // call, so only the closed recordset shows that it was closed in between.
    rs.open(con, "SELECT * FROM Class");
    f.fnc().OpenConnection(0);
    EXPECT_TRUE(con.isOpen());
    EXPECT_FALSE(rs.isOpen()) << "the reopen closed the connection first";
}

TEST(GradingDatabases, BandLookupTakesTheFirstBandBySerialElseTheWorstClass) {
    EngineFixture f;
    makeSmallAgs(f);
    db::Connection& con = f.open(0);
    struct Case {
        double value;
        const char* table;
        int16_t serial;
    };
    // The value 2 lies in both BANDS rows, and serial 1 wins although it is stored second. In
    // GAPPED, 2.09 falls between the bands and gets 3, the worst class, not the nearer band's
    // serial.
    const Case cases[] = {
        {2, "BANDS", 1},       {1, "BANDS", 1},         {2.5, "BANDS", 2},   {3.5, "BANDS", 3},
        {0.5, "bands", 3},     {1.5, "NULLBAND", 1},     // an empty bound ends the walk as a match
        {10.5, "NULLBAND", 0}, {1, "NO_SUCH_TABLE", 0},  // a table that cannot be read gives 0
        {0.99, "GAPPED", 3},   {1, "GAPPED", 1},         // both ends inside, a hundredth beyond outside
        {2, "GAPPED", 1},      {2.01, "GAPPED", 3},     {2.09, "GAPPED", 3}, {2.1, "GAPPED", 2},
        {3, "GAPPED", 2},      {3.01, "GAPPED", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.fnc().eGetData(c.value, c.table, con), c.serial) << c.table << " " << c.value;

    // Unlike eGetData, this lookup still places 2.5 in the band from 1 to 2, and only 2.51 falls
    // through to the worst class.
    EXPECT_EQ(f.fnc().EeGetData(2.5, "ONEBAND", con), 1);
    EXPECT_EQ(f.fnc().EeGetData(2.51, "ONEBAND", con), 3);
    // The two lookups also differ on a table that cannot be read: this one throws where eGetData
    // gives 0, so swapping them changes how a caller fails.
    EXPECT_THROW(f.fnc().EeGetData(1, "NO_SUCH_TABLE", con), vb::Failure);
}

TEST(GradingDatabases, EveryLookupSeesTheTableAsItIsNow) {
    EngineFixture f;
    makeSmallAgs(f);
    f.install("Class_name.mdb");
    db::Connection& con = f.open(0);
    EXPECT_EQ(f.fnc().eGetData(2.5, "BANDS", con), 2);
    // A colour is packed as red + 256 * green + 65536 * blue, so class 1 with 10, 20, 30 gives 10
    // + 5120 + 1966080 = 1971210.
    EXPECT_EQ(f.fnc().eClassColor(1, con), vb::Variant(10 + 256 * 20 + 65536 * 30));
    EXPECT_EQ(f.fnc().eClassName(1, con), "1 Excellent");
    // Changed through another connection, at once and without changing the file's size.
    db::Connection other;
    other.open(f.home.path() / "AGS2006.mdb");
    // With band 2 now starting at 2.6 and band 1 ending at 2, the value 2.5 lies in no band, so
    // the answer moves from 2 to 3.
    other.execute("UPDATE BANDS SET Min = 2.6 WHERE Serial = 2");
    other.execute("UPDATE Class SET R = 11 WHERE Serial = 1");
    EXPECT_EQ(f.fnc().eGetData(2.5, "BANDS", con), 3);
    EXPECT_EQ(f.fnc().eClassColor(1, con), vb::Variant(11 + 256 * 20 + 65536 * 30));
    // The grading's own connection only reads: a write of this program goes through another.
    EXPECT_THROW(con.execute("UPDATE BANDS SET Min = 2 WHERE Serial = 2"), vb::Failure);
    other.execute("UPDATE BANDS SET Min = 2 WHERE Serial = 2");
    EXPECT_EQ(f.fnc().eGetData(2.5, "BANDS", con), 2);
    db::Connection names;
    names.open(f.home.path() / "Class_name.mdb");
    // The names live in a database of their own, keyed by serial and by the grading file's name
    // without its extension, so this change leaves the grading file untouched.
    names.execute("UPDATE cut SET Class = 'One' WHERE Serial = 1 AND lab = 'AGS2006'");
    EXPECT_EQ(f.fnc().eClassName(1, con), "One");
    con.close();
    EXPECT_EQ(f.fnc().eGetData(2.5, "BANDS", con), 0) << "a closed connection reads nothing";
    // A closed connection is not handled alike everywhere: the band lookup gives 0, while the
    // colour lookup throws.
    EXPECT_THROW(f.fnc().eClassColor(1, con), vb::Failure);
}

// Once the file's last change is older than its times can tell apart, a lookup takes the
// file's unchanged stamp for unchanged content; every later change still shows.
TEST(GradingDatabases, LookupsOfASettledFileStillSeeEveryChange) {
    EngineFixture f;
    makeSmallAgs(f);
    const auto path = f.home.path() / "AGS2006.mdb";
    const auto copy = f.home.path() / "copy.mdb";
    // The copy is taken while band 2 still starts at 2, then gets its own start of 2.8. Copied
    // back later, it replaces the content underneath a connection that is already open.
    std::filesystem::copy_file(path, copy);
    {
        db::Connection changed;
        changed.open(copy);
        changed.execute("UPDATE BANDS SET Min = 2.8 WHERE Serial = 2");
    }
    db::Connection& con = f.open(0);
    db::Connection other;
    other.open(path);
    // The cases build on each other and must stay in this order. Band 2 starts at 2, 2.8, 2.4 and
    // 2.6 in turn, so the lookup of 2.5 alternates between 2 and 3, and an answer left over from
    // the previous case is always wrong.
    const struct {
        const char* what;
        std::function<void()> change;
        int16_t serial;
    } cases[] = {
        {"nothing changed", [] {}, 2},
        {"copied over",
         [&] { std::filesystem::copy_file(copy, path, std::filesystem::copy_options::overwrite_existing); }, 3},
        {"another connection, same size", [&] { other.execute("UPDATE BANDS SET Min = 2.4 WHERE Serial = 2"); }, 2},
        {"another connection, again", [&] { other.execute("UPDATE BANDS SET Min = 2.6 WHERE Serial = 2"); }, 3},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(f.fnc().eGetData(2.5, "BANDS", con), c.serial) << "at once: " << c.what;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the file settles
        EXPECT_EQ(f.fnc().eGetData(2.5, "BANDS", con), c.serial) << "settled: " << c.what;
        // The repeat matters because the lookup before it is the first one on the settled file;
        // this one can rest on what that one found.
        EXPECT_EQ(f.fnc().eGetData(2.5, "BANDS", con), c.serial) << "settled, again: " << c.what;
    }
}

TEST(GradingDatabases, OneGradingNamesEachSerialOnce) {
    EngineFixture f;
    makeSmallAgs(f);
    f.install("Class_name.mdb");
    db::Connection& con = f.open(0);
    db::Connection names;
    names.open(f.home.path() / "Class_name.mdb");
    {
        const KeptClassNames grading(f.dbs());
        // The name has to be looked up once before the update, since only a serial already asked
        // for is kept. Serial 2 is first asked for after its update and so shows "Two".
        EXPECT_EQ(f.fnc().eClassName(1, con), "1 Excellent");
        names.execute("UPDATE cut SET Class = 'One' WHERE Serial = 1 AND lab = 'AGS2006'");
        names.execute("UPDATE cut SET Class = 'Two' WHERE Serial = 2 AND lab = 'AGS2006'");
        {
            // Gradings can nest. The end of the inner scope must not drop the names, or the outer
            // grading would see a class change its name halfway.
            const KeptClassNames inner(f.dbs());
            EXPECT_EQ(f.fnc().eClassName(1, con), "1 Excellent") << "kept while the grading runs";
        }
        EXPECT_EQ(f.fnc().eClassName(1, con), "1 Excellent") << "kept until the outermost one ends";
        EXPECT_EQ(f.fnc().eClassName(2, con), "Two") << "another serial is read as it is now";
    }
    EXPECT_EQ(f.fnc().eClassName(1, con), "One") << "the next grading reads the table again";
}

TEST(GradingDatabases, PaintingClassesComeFromTheBuiltInBands) {
    struct Case {
        const char* crown;
        const char* pavilion;
        int16_t crn;
        int16_t pav;
    };
    // Crown and pavilion painting are judged as a pair: a crown of 2.0 is class 2 beside a
    // pavilion of 4.3, and a crown of 0 is class 3 beside -6.3. The sign does not exempt a value
    // (-3.25 gives 2), and "-" counts as no painting.
    const Case cases[] = {
        {"4.24", "0", 1, 1}, {"4.25", "0", 2, 1}, {"-3.25", "0", 2, 1}, {"2.0", "4.3", 2, 2}, {"-", "-", 1, 1},
        {"9.8", "0", 4, 3},  {"100", "0", 5, 1},  {"0", "-6.3", 3, 4},  {"-99.5", "0", 5, 1},
    };
    for (const auto& c : cases) {
        EngineFixture f;
        f.host->params[stone::CrownPainting] = c.crown;
        f.host->params[stone::PavilionPainting] = c.pavilion;
        db::Connection unopened;
        // The value passed is 0 throughout, as the input comes from the host's stone parameters;
        // the unopened connection shows that no table is read.
        EXPECT_EQ(f.fnc().eGetData(0, "DIG_PAINT_CRN", unopened), c.crn) << c.crown << " / " << c.pavilion;
        EXPECT_EQ(f.fnc().eGetData(0, "DIG_PAINT_PAV", unopened), c.pav) << c.crown << " / " << c.pavilion;
    }
}

TEST(GradingDatabases, BuiltInGirdleAndCuletWordsSetTheBandNumber) {
    EngineFixture f;
    db::Connection unopened;
    struct Case {
        double value;
        const char* table;
        const char* word;
        int16_t id;
    };
    // The number does not identify the word: both "NON" and "SML" set 1.
    const Case cases[] = {
        {0.095, "GirdleThickness", "Very Thin(VTN)", 2},
        {2.049, "GirdleThickness", "Slightly Thick(STK)", 5},
        {0.05, "GirdleThickness", "Extr.Thin(ETN)", 1},
        {6.2, "GirdleThickness", "Extremely Thick(ETK)", 8},
        {1.3, "CULET_DESCRIPTION", "SML", 1},
        {6, "CULET_DESCRIPTION", "LGE", 3},
        {0.2, "CULET_DESCRIPTION", "NON", 1},
        {20, "CULET_DESCRIPTION", "ELG", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.fnc().eDescription(c.value, c.table, unopened), c.word) << c.value;
        EXPECT_EQ(f.dbs().LastDescriptionId, c.id) << c.value;
    }
    // This relies on the loop's last case, "ELG", having left 5 behind; reordering the cases would
    // break the check after the next lookup.
    EXPECT_EQ(f.fnc().eDescription(999, "GirdleThickness", unopened), "");
    EXPECT_EQ(f.fnc().eDescription(-1, "CULET_DESCRIPTION", unopened), "");
    EXPECT_EQ(f.dbs().LastDescriptionId, 5) << "a value in no band leaves the number as it was";
}

TEST(GradingDatabases, DescriptionTablesAnswerInRowOrder) {
    EngineFixture f;
    makeSmallAgs(f);
    // Any built-in words would hide the table's own, so the cutting is changed before the first
    // lookup.
    f.host->cutting = "Rough";
    db::Connection& con = f.open(0);
    EXPECT_EQ(f.fnc().eDescription(2.004, "GirdleThickness", con), "Table word")
        << "no built-in words off the brilliant";
    // 7 is past the first row's end of 5 but inside the second row's 0 to 9; values up to 5 fit
    // both rows and take the first.
    EXPECT_EQ(f.fnc().eDescription(7, "GirdleThickness", con), "Second");
    EXPECT_EQ(f.fnc().eDescription(10, "GirdleThickness", con), "");
    EXPECT_EQ(f.fnc().eDescriptionID(3, "GirdleThickness", con), "7");
    EXPECT_EQ(f.fnc().eDescriptionID(30, "GirdleThickness", con), "");
    EXPECT_EQ(f.fnc().eDescriptionColor(6, "GirdleThickness", con), vb::Variant(4 + 256 * 5 + 65536 * 6));
    // Two failures stay distinguishable: a value in no band gives an empty text, an unreadable
    // table gives an empty Variant.
    EXPECT_EQ(f.fnc().eDescriptionColor(30, "GirdleThickness", con), vb::Variant(""));
    EXPECT_TRUE(f.fnc().eDescriptionColor(3, "NO_SUCH_TABLE", con).isEmpty());
    // The thin ID comes first and the thick ID second, so 3, 5 finds grade 6 while the swapped
    // pair matches no row and gives 0.
    EXPECT_EQ(f.fnc().eDescription_ID(3, 5, "PAIRS", con), 6);
    EXPECT_EQ(f.fnc().eDescription_ID(5, 3, "PAIRS", con), 0);
}

TEST(GradingDatabases, ClassNamesComeByTheLabKeyOfTheConnection) {
    EngineFixture f;
    makeSmallAgs(f);
    f.install("Class_name.mdb");
    db::Connection& con = f.open(0);
    EXPECT_EQ(f.fnc().eClassName(0, con), "0 Ideal");
    EXPECT_EQ(f.fnc().eClassName(7, con), "7 Fair");
    EXPECT_EQ(f.fnc().eClassName(14, con), "10 Poor") << "a serial beyond the scale names the worst class";
    EXPECT_TRUE(f.dbs().ClassNameConnection->isOpen());

    f.makeDatabase("other.txt", {"CREATE TABLE Class (Serial INTEGER)"});
    db::Connection other;
    other.open(f.home.path() / "other.txt");
    EXPECT_EQ(f.fnc().eClassName(0, other), "") << "no .mdb or .enc: no lab key";
}

TEST(GradingDatabases, ClassColoursFallBackToTheWorstClass) {
    EngineFixture f;
    makeSmallAgs(f);
    db::Connection& con = f.open(0);
    EXPECT_EQ(f.fnc().eClassColor(1, con), vb::Variant(10 + 256 * 20 + 65536 * 30));
    // The red of 300 is capped before packing: 255 + 0 + 65536 = 65791. Uncapped, the excess would
    // spill into the green byte.
    EXPECT_EQ(f.fnc().eClassColor(2, con), vb::Variant(255 + 65536 * 1)) << "a component above 255 counts as 255";
    // Serial 9 has no row, so the colour is that of class 3, the highest serial in the table.
    EXPECT_EQ(f.fnc().eClassColor(9, con), vb::Variant(210 + 256 * 20 + 65536 * 20));
    db::Connection unopened;
    EXPECT_THROW(f.fnc().eClassColor(1, unopened), vb::Failure);
}

TEST(GradingDatabases, TheDatabasePasswordIsASetting) {
    TempFolder folder;
    platform::SettingsStore settings(folder.path() / "settings.ini");
    EXPECT_EQ(labDatabasePassword(settings), "Qpk4706r");
    // Before this the store holds no such entry, so the first check sees the built-in default. The
    // same store then returns the new value, so the password is looked up on each call.
    settings.set(kLabDatabasePasswordKey, kLabDatabasePasswordName, "other");
    EXPECT_EQ(labDatabasePassword(settings), "other");
}

}  // namespace
}  // namespace facetrix
