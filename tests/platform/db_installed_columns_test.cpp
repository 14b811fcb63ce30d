// A database of the installation that an earlier version made, its table without a column
// this version declares: opened for writing, the table takes the column with its declaration
// and keeps its rows; a file that cannot be written is refused by name and left as it was.
#include "platform/db/connection.h"
#include "platform/db/installed_tables.h"
#include "platform/plain_file.h"
#include "support/temp_folder.h"
#include "support/unwritable_file.h"
#include "vb/failure.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix::db {
namespace {

namespace fs = std::filesystem;

// The installation's reports file copied into the folder, its border-line table as the
// earlier version made it (no CHECKED_STONE column) and holding one row.
fs::path earlierReportsFile(const fs::path& folder) {
    const fs::path file = folder / "Reports.mdb";
    fs::copy_file(fs::path(FACETRIX_BUILT_HOME) / "Reports.mdb", file);
    Connection con;
    con.open(file);
    con.execute("ALTER TABLE BorderLine DROP COLUMN CHECKED_STONE");
    con.execute("INSERT INTO BorderLine (RID, TABLE_MINUS, PAVILION_PLUS) VALUES (101, '-dd', '+d[Tbl:+]')");
    con.close();
    return file;
}

std::string fileText(const fs::path& file) { return platform::readPlainFile(file); }

// Each table of each installed database: the columns its CREATE text declares are those the
// built file's table has, in order.
TEST(InstalledColumns, TheDeclarationsOfEveryInstalledTableNameItsColumns) {
    for (const auto& entry : fs::directory_iterator(FACETRIX_BUILT_HOME)) {
        const std::string name = entry.path().filename().string();
        const auto tables = installedTableTexts(name);
        if (tables.empty()) continue;
        Connection con;
        con.openForReading(entry.path());
        for (const InstalledTable& table : tables) {
            std::vector<std::string> declared;
            for (const ColumnDeclaration& column : columnDeclarations(table.create)) declared.push_back(column.name);
            EXPECT_EQ(declared, con.columnNames(table.name)) << name << " " << table.name;
        }
    }
}

TEST(InstalledColumns, DeclarationsKeepTheirQuotesAndLeaveCommentsAndConstraints) {
    const auto columns = columnDeclarations(
        "CREATE TABLE \"a(b\" (\n  \"R\"\"ID\" INTEGER NOT NULL, -- the key, (kept)\n  [x y] TEXT COLLATE NOCASE "
        "DEFAULT 'a, b',\n  /* none */ z REAL CHECK (z BETWEEN 0 AND 1),\n  PRIMARY KEY (\"R\"\"ID\")) STRICT");
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].name, "R\"ID");
    EXPECT_EQ(columns[0].declaration, "\"R\"\"ID\" INTEGER NOT NULL");
    EXPECT_EQ(columns[1].name, "x y");
    EXPECT_EQ(columns[1].declaration, "[x y] TEXT COLLATE NOCASE DEFAULT 'a, b'");
    EXPECT_EQ(columns[2].name, "z");
    EXPECT_EQ(columns[2].declaration, "z REAL CHECK (z BETWEEN 0 AND 1)");
}

TEST(InstalledColumns, AnEarlierFileTakesTheLackedColumnAndKeepsItsRows) {
    TempFolder folder;
    const fs::path file = earlierReportsFile(folder.path());
    Connection con;
    con.open(file);
    const auto names = con.columnNames("BorderLine");
    ASSERT_EQ(names.back(), "CHECKED_STONE");
    const auto whole = con.readWhole("BorderLine");
    ASSERT_EQ(whole.rows.size(), 1u);
    const auto value = [&](const char* column) {
        for (std::size_t i = 0; i < whole.names.size(); ++i)
            if (whole.names[i] == column) return whole.rows[0][i].toText();
        return std::string("<none>");
    };
    EXPECT_EQ(value("RID"), "101");
    EXPECT_EQ(value("TABLE_MINUS"), "-dd");
    EXPECT_EQ(value("PAVILION_PLUS"), "+d[Tbl:+]");
    EXPECT_TRUE(whole.rows[0].back().isNull());
    // Declared as the installation declares it: a strict text, letter case aside.
    con.execute("UPDATE BorderLine SET CHECKED_STONE = 'Stone'");
    EXPECT_EQ(con.execute("UPDATE BorderLine SET RID = 102 WHERE CHECKED_STONE = 'STONE'"), 1);
    EXPECT_THROW(con.execute("UPDATE BorderLine SET CHECKED_STONE = x'00'"), vb::Failure);
    con.close();
    // Opened again, nothing is left to add.
    con.open(file);
    EXPECT_EQ(con.columnNames("BorderLine"), names);
}

TEST(InstalledColumns, AnEarlierFileThatCannotBeWrittenIsRefusedByNameAndLeftAsItWas) {
    TempFolder folder;
    const fs::path file = earlierReportsFile(folder.path());
    const std::string before = fileText(file);
    const facetrix::testing::Unwritable unwritable(file);
    ASSERT_TRUE(unwritable.made());
    Connection con;
    try {
        con.open(file);
        ADD_FAILURE() << "opened";
    } catch (const vb::Failure& failure) {
        const std::string message = failure.what();
        EXPECT_NE(message.find("lacks its column BorderLine.CHECKED_STONE"), std::string::npos) << message;
        EXPECT_NE(message.find(unwritable.cause()), std::string::npos) << message;
    }
    EXPECT_FALSE(con.isOpen());
    EXPECT_EQ(fileText(file), before);
    // Read only, it is read as it stands.
    con.openForReading(file);
    EXPECT_EQ(con.columnNames("BorderLine").back(), "PAINTING_PLUS");
}

}  // namespace
}  // namespace facetrix::db
