// The result-table map, the shape's data tables and the laboratory lists of the
// class database.
#include "classifier/class_database.h"

#include "classifier_fixture.h"
#include "engines/table_cache.h"
#include "platform/file_stamp.h"
#include "support/temp_folder.h"
#include "vb/failure.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace facetrix {
namespace {

// Checks how a shape name leads to its result table, its data tables, and the laboratory lists and
// ranges of the class database. The first two tests write map text into a temporary folder and ask
// shapeMapAnswer about it, and the third calls shapeTablesFor with a name alone. The last two run
// on the ClassifierTest fixture, adding rows and tables to its small class database. In the final
// test the order of steps matters, because one TableCache is shared by its reads and the StampPass
// in scope decides when an outside change shows.
TEST(ResultTableMap, FirstItemOfTheShapeWins) {
    struct Case {
        const char* map;
        const char* shape;
        const char* table;
    };
    // Items are parted by line breaks or by commas outside quotes, and the first tilde ends the
    // shape name, so Pear~Fancy~Round gives Fancy~Round. A shape without a tilde gives an empty
    // table name.
    const Case cases[] = {
        {"Brilliant~RoundCutSym\r\nOval~FancyRoundCutSym\r\n", "Oval", "FancyRoundCutSym"},
        {"Oval~First\r\nOval~Second\r\n", "Oval", "First"},
        {"brilliant~RoundCutSym\r\n", "Brilliant", "RoundCutSym"},  // names match whatever their case
        {"Oval~FancyRoundCutSym\r\n", "OVAL", "FancyRoundCutSym"},
        {"Brilliant\r\nOval~X\r\n", "Brilliant", ""},
        {"Brilliant~RoundCutSym,Pear~FancyRoundCutSym", "Pear", "FancyRoundCutSym"},
        {"\"Square, Radiant~PrinceCutSym\"\r\n", "Square, Radiant", "PrinceCutSym"},
        {"Pear~Fancy~Round\r\n", "Pear", "Fancy~Round"},
        {"", "Brilliant", ""},
    };
    TempFolder folder;
    // Never opened, so the table name has to come from the map text alone.
    const db::Connection closed;
    for (const auto& c : cases) {
        const auto file = folder.write("Shapes.txt", c.map);
        EXPECT_EQ(shapeMapAnswer(file, c.shape, closed).table, c.table) << c.map << " / " << c.shape;
    }
    // A missing map throws here, while shapeMapAnswer reports it as a fault in its answer.
    EXPECT_THROW(mappedResultTable(folder.path() / "missing.txt", "Brilliant"), vb::Failure);
}

// A map that gives the shape no table the reports database holds says what is wrong
// with it, in the words a damaged file is named with.
TEST(ResultTableMap, SaysWhatIsWrongWithTheMap) {
    TempFolder folder;
    db::Connection reports;
    reports.create(folder.path() / "Reports.mdb");
    reports.execute("CREATE TABLE RoundCutSym (RID INTEGER)");
    const std::string database = reports.connectionText();
    struct Case {
        const char* map;  // nullptr: no map
        std::string table, fault;
    };
    // The table keeps the map's own spelling, and a name the database lacks is still returned
    // beside its fault: RoundCutSim differs by one letter from the only table created.
    const Case cases[] = {
        {"Brilliant~RoundCutSym\r\n", "RoundCutSym", ""},
        {"brilliant~roundcutsym\r\n", "roundcutsym", ""},
        {nullptr, "", "was not found"},
        {"", "", "is empty"},
        {"Oval~FancyRoundCutSym\r\n", "", "names no result table for the shape Brilliant"},
        {"\x01\xfe\x7f garbage", "", "names no result table for the shape Brilliant"},
        {"Brilliant~\r\n", "", "names no result table for the shape Brilliant"},
        {"Brilliant~RoundCutSim\r\n", "RoundCutSim",
         "names the result table RoundCutSim for the shape Brilliant, which " + database + " does not hold"},
    };
    for (const Case& c : cases) {
        const auto file = folder.path() / "Shapes.txt";
        // Clears the map of the case before, or the nullptr case would find that file. An empty
        // string still writes a file, which keeps "is empty" apart from "was not found".
        std::filesystem::remove(file);
        if (c.map) folder.write("Shapes.txt", c.map);
        const ShapeMapAnswer answer = shapeMapAnswer(file, "Brilliant", reports);
        // A null char pointer must not be streamed, hence the substitute text.
        EXPECT_EQ(answer.table, c.table) << (c.map ? c.map : "(no map)");
        EXPECT_EQ(answer.fault, c.fault) << (c.map ? c.map : "(no map)");
    }
}

TEST(ShapeTables, ByShapeNameWhateverItsCase) {
    for (const char* round : {"Brilliant", "brilliant"})
        EXPECT_EQ(shapeTablesFor(round),
                  (std::vector<std::string>{"Round1", "Round2", "Round3", "Round4", "Round5", "Round6", "Round7"}));
    for (const char* fancy : {"Marquise", "Oval", "Pear", "Heart", "oval", "HEART"})
        EXPECT_EQ(shapeTablesFor(fancy),
                  (std::vector<std::string>{"FancyRound1", "FancyRound2", "FancyRound3", "FancyRound4"}));
    // Only a whole name matches: Ovals falls to the Prince tables just as an unknown or empty name
    // does.
    for (const char* other : {"Square Radiant", "Ovals", ""}) {
        const auto tables = shapeTablesFor(other);
        // Stops the test on a wrong size, since front and back of an empty vector are undefined.
        ASSERT_EQ(tables.size(), 11u) << other;
        EXPECT_EQ(tables.front(), "Prince1");
        EXPECT_EQ(tables.back(), "Prince11");
    }
}

using ClassLists = testing::ClassifierTest;

TEST_F(ClassLists, ListsInTableOrderAndPairsByPosition) {
    classDb.execute("CREATE TABLE Cutlab (Lab TEXT, shape TEXT COLLATE NOCASE)");
    // IGI goes in before AGS, so a list sorted by name would fail, and the Oval row must not add a
    // second IGI.
    classDb.execute("INSERT INTO Cutlab VALUES ('IGI','Brilliant'), ('AGS','Brilliant'), ('IGI','Oval')");
    // The pair columns are read by position, whatever they are called.
    classDb.execute("CREATE TABLE MultiData (Shape TEXT, First TEXT, Second TEXT)");
    classDb.execute("INSERT INTO MultiData VALUES ('Brilliant','GIA','GIA'), ('Brilliant','USERLAB','OPT.SYM')");
    EXPECT_EQ(classdb::cutLabs(classDb, "Brilliant"), (std::vector<std::string>{"IGI", "AGS"}));
    const auto pairs = classdb::labPairs(classDb, "Brilliant");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"USERLAB", "OPT.SYM"}));
    EXPECT_THROW(classdb::symLabs(classDb, "Brilliant"), vb::Failure);  // no symlab table here
}

// The ranges of one laboratory, parameter and shape are picked from the kept rows once; a
// change of the class database, this program's at once and another program's at the next
// pass, gives the ranges as the changed table holds them.
TEST_F(ClassLists, KeptRangesFollowEveryChangeOfTheClassDatabase) {
    // Serials go in as 2, 1, 3 and must come back ascending. The AGS row has serial 0, so it would
    // show up if the laboratory were not matched.
    range("Cut", "IGI", "TABLE", 2, "VG", 50, 60);
    range("Cut", "IGI", "TABLE", 1, "EX", 55, 57);
    range("Cut", "AGS", "TABLE", 0, "ID", 53, 58);
    range("Cut", "igi", "table", 3, "G", 40, 70);  // letter case aside
    TableCache tables;
    const auto serials = [&] {
        std::vector<int> out;
        const auto kept = classdb::keptRanges(tables, classDb, "Cut", "IGI", "TABLE", "Brilliant");
        for (const auto* row : kept.rows) out.push_back(static_cast<int>(kept.field(row, "Serial").toNumber()));
        return out;
    };
    // Writes through a second SQLite connection to the same file, so classDb takes no part in the
    // change.
    const auto otherProgramRuns = [&](const char* sql) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(classDb.connectionText().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    };
    {
        // The braces end this pass before the next one starts; the outside delete stays unseen
        // until then.
        const platform::StampPass road;
        EXPECT_EQ(serials(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(serials(), (std::vector<int>{1, 2, 3})) << "picked again from the same rows";
        range("Cut", "IGI", "TABLE", 0, "ID", 56, 56);
        EXPECT_EQ(serials(), (std::vector<int>{0, 1, 2, 3})) << "this program's own write is seen at once";
        otherProgramRuns("DELETE FROM CutData WHERE Serial = 2");
        EXPECT_EQ(serials(), (std::vector<int>{0, 1, 2, 3})) << "another program's change waits for the next pass";
    }
    const platform::StampPass next;
    // Serial 2 is gone now, while serial 0, written during the first pass, remains.
    EXPECT_EQ(serials(), (std::vector<int>{0, 1, 3}));
}

}  // namespace
}  // namespace facetrix
