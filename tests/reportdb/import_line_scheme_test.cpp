// The split of the scanner's KEY=value texts and the line ends of the import files.

#include "reportdb/import_line_scheme.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Checks the helpers beneath the imports: KeyValueSplit, which cuts KEY=value texts and remembers
// the last key, the readers that turn a file into lines or comma-separated items, and
// StoneTableRows, which writes keys into table rows. The splitter carries state from one text to
// the next, so the order of its cases matters. The row writer is used in the order open, begin,
// writeOrNA, save, close.
TEST(ImportLineScheme, SplitsAtTheFirstEqualsAndKeepsTheKeyForPieces) {
    struct Case {
        const char* text;
        // Tells whether a key is in force, not whether this text has an equals sign: " 12:30"
        // gives true because the key of the text before it still holds.
        bool keyed;
        const char* key;
        const char* value;
    };
    // One sequence: each text is split after the ones before it.
    const Case cases[] = {
        {"no key yet", false, "", "no key yet"},
        {"STONE_ID=A=1", true, "STONE_ID", "A=1"},
        {"CULET_PC=", true, "CULET_PC", ""},
        {"CULET_PC= ", true, "CULET_PC", " "},
        {"TABLE_PC =57", true, "TABLE_PC ", "57"},
        {" 12:30", true, "TABLE_PC ", " 12:30"},
        {"", true, "TABLE_PC ", ""},
        {"=orphan", true, "", "orphan"},
    };
    // A single splitter for the whole loop. A new one for each case would lose the key that the
    // pieces rely on.
    KeyValueSplit split;
    for (const auto& c : cases) {
        EXPECT_EQ(split.split(c.text), c.keyed) << c.text;
        EXPECT_EQ(split.key(), c.key) << c.text;
        EXPECT_EQ(split.value(), c.value) << c.text;
    }
}

TEST(ImportLineScheme, ReadsLinesAndItemsAndNothingFromAMissingFile) {
    TempFolder dir;
    // Mixes CR LF, a lone CR and a lone LF, and each must end a line. The quotes do not protect
    // the comma, so the items cut "x,y" in two.
    const auto file = dir.write("x.txt", "[Head]\r\nA=1,2\r\nB=\"x,y\"\rC=3\n");
    EXPECT_EQ(importLines(file), (std::vector<std::string>{"[Head]", "A=1,2", "B=\"x,y\"", "C=3"}));
    EXPECT_EQ(importItems(file), (std::vector<std::string>{"[Head]", "A=1", "2", "B=\"x", "y\"", "C=3"}));
    EXPECT_TRUE(importLines(dir.path() / "missing.txt").empty());
    EXPECT_TRUE(importItems(dir.path() / "missing.txt").empty());
}

TEST(ImportLineScheme, AKeyOfTheFileNeverRewritesTheRowId) {
    TempFolder dir;
    db::Connection con;
    con.create(dir.path() / "r.mdb");
    con.execute("CREATE TABLE Round1 (RID INTEGER, TABLE_PC TEXT)");
    StoneTableRows rows;
    rows.open(con, {"Round1"});
    rows.begin(101);
    // The row already has its id from begin(101). Both spellings of RID must be passed over, and
    // the write after them must still work.
    for (const char* key : {"RID", "rid", "TABLE_PC"}) rows.writeOrNA(key, "5");
    rows.save();
    rows.close();
    db::Recordset rs;
    rs.open(con, "Select * from Round1");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.field("RID").toText(), "101");
    EXPECT_EQ(rs.field("TABLE_PC").toText(), "5");
}

}  // namespace
}  // namespace facetrix
