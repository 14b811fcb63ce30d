// The border-line report tables: which mark each cell of BorderLine keeps over the
// seven scenarios, the symmetry marks in column order, and the guards.

#include "borderline/border_report_tables.h"

#include "borderline/border_fixture.h"
#include "common/common_state.h"
#include "input/borderline_state.h"
#include "platform/db/recordset.h"
#include "reportdb/reports_connection.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::BorderFixture;

// Saves border marks to the report tables and reads them back to see which mark lands in which
// column. writtenRow puts its marks into the program's two arrays, saves and returns the single
// BorderLine row, so a second call on the same fixture builds on the marks already there. After
// the record number, grid row r has its minus mark in column 1 + 2 * (r - 2) and its plus mark in
// the next one. The symmetry table uses the same pairs, but has no scenarios and leaves
// BorderChecked at 0.
struct Mark {
    int scenario;
    int row;
    bool minus;
    const char* mark;
};

// The BorderLine row after a write of the given marks, as texts ("null" for none).
std::vector<std::string> writtenRow(BorderFixture& f, const std::vector<Mark>& marks) {
    for (const Mark& m : marks) {
        auto& side = m.minus ? f.program.borderline.BorderMarksMinus : f.program.borderline.BorderMarksPlus;
        // Ten marks to a scenario, counted from grid row 2: row 11 in scenario 2 is 11 - 2 + 20 =
        // 29. The checked access throws if a case names a place outside the array.
        side.at(static_cast<std::size_t>(m.row - 2 + 10 * m.scenario)) = m.mark;
    }
    SaveBorderLineData(f.program);
    db::Recordset rs;
    rs.open(f.program.common.ReportConnection, "Select * from BorderLine");
    // Holds after a second save too, so the writer has to replace the row and not append one.
    EXPECT_EQ(rs.recordCount(), 1);
    std::vector<std::string> cells;
    for (int c = 0; c < rs.fieldCount(); ++c)
        cells.push_back(rs.field(c).isNull() ? std::string("null") : rs.field(c).toText());
    return cells;
}

TEST(BorderLineTable, KeepsThePlainMarkElseTheLastTaggedOne) {
    struct Case {
        const char* what;
        std::vector<Mark> marks;
        int column;
        const char* cell;
    };
    // A mark of scenario 0 is stored bare and beats the others. Without one the highest marked
    // scenario wins and its shift is added in brackets: -u in scenario 3 and -d in scenario 5 give
    // -d[Crn:-]. The minus and plus sides of a row are settled apart.
    const Case cases[] = {
        {"no mark", {}, 1, "null"},
        {"plain mark wins", {{0, 2, true, "-d"}, {3, 2, true, "-u"}}, 1, "-d"},
        {"last scenario's tagged mark", {{3, 2, true, "-u"}, {5, 2, true, "-d"}}, 1, "-d[Crn:-]"},
        {"sides apart: plain plus", {{0, 3, false, "+uu"}, {1, 3, false, "+d"}, {1, 3, true, "-d"}}, 4, "+uu"},
        {"sides apart: tagged minus", {{0, 3, false, "+uu"}, {1, 3, false, "+d"}, {1, 3, true, "-d"}}, 3, "-d[Tbl:-]"},
        {"painting plus, table up", {{2, 11, false, "+dd"}}, 20, "+dd[Tbl:+]"},
        {"pavilion shifts", {{4, 4, true, "-u"}, {3, 5, false, "+d"}}, 5, "-u[Pav:+]"},
    };
    for (const auto& c : cases) {
        BorderFixture f;
        const auto row = writtenRow(f, c.marks);
        // One record number, 10 rows * 2 sides and one closing text make 22. It must stop the
        // test, because the indexes below would run past a shorter row.
        ASSERT_EQ(row.size(), 22u);
        EXPECT_EQ(row[0], "101") << c.what;
        EXPECT_EQ(row[21], "Stone") << c.what;
        EXPECT_EQ(row[static_cast<std::size_t>(c.column)], c.cell) << c.what;
        EXPECT_EQ(f.program.borderline.BorderChecked, 1) << c.what;
        EXPECT_FALSE(f.program.recordWriters.Rec.isOpen()) << c.what;
    }
}

TEST(BorderLineTable, ReplacesTheEarlierRowAndStopsOnceChecked) {
    BorderFixture f;
    writtenRow(f, {{0, 2, true, "-d"}});
    // The first save set this to 1, and the next one would write nothing without the reset.
    f.program.borderline.BorderChecked = 0;
    f.program.borderline.BorderMarksMinus[0].clear();
    EXPECT_EQ(writtenRow(f, {{0, 2, false, "+u"}})[1], "null");

    f.program.borderline.BorderMarksPlus[0] = "+d";
    EXPECT_EQ(writtenRow(f, {})[2], "+u");  // BorderChecked is 1: untouched
    EXPECT_EQ(f.program.borderline.BorderChecked, 1);
}

TEST(BorderLineTable, AMissingTableOrConnectionIsPassedOver) {
    BorderFixture f;
    f.program.common.ReportConnection.execute("DROP TABLE BorderLine");
    f.program.borderline.BorderMarksMinus[0] = "-d";
    EXPECT_NO_THROW(SaveBorderLineData(f.program));
    // The flag is set even though nothing could be written, so the save is not tried again while
    // it stands.
    EXPECT_EQ(f.program.borderline.BorderChecked, 1);

    BorderFixture closed;
    closed.program.common.ReportConnection.close();
    EXPECT_NO_THROW(SaveBorderLineData(closed.program));
    EXPECT_NO_THROW(SaveBorderLineData_Sym(closed.program));
}

TEST(BorderLineSymTable, WritesTheMarksInIndexOrderForTheColumnsThereAre) {
    struct Case {
        int columns;
        std::vector<std::pair<int, const char*>> expected;
    };
    // Index i has its minus mark in column 2 * i + 1 and its plus mark in the next: plus 16 gives
    // 34, minus 22 gives 45. With 40 columns the last one, 39, takes the minus side of index 19
    // and the plus side has no place, so the writer must be able to stop inside a pair.
    const Case cases[] = {
        {47, {{1, "-d"}, {2, ""}, {34, "+u"}, {37, "-u"}, {38, "+d"}, {45, "-d"}, {46, ""}}},
        {39, {{37, "-u"}, {38, "+d"}}},
        {40, {{38, "+d"}, {39, ""}}},
    };
    for (const auto& c : cases) {
        BorderFixture f;
        auto& con = f.program.common.ReportConnection;
        if (c.columns != 47) {
            std::string sql = "CREATE TABLE BorderLine_Sym (RID INTEGER";
            for (int i = 1; i < c.columns; ++i) sql += ", c" + std::to_string(i) + " TEXT";
            con.execute("DROP TABLE BorderLine_Sym");
            con.execute(sql + ")");
        }
        auto& b = f.program.borderline;
        b.SymBorderMarksMinus[0] = "-d";
        b.SymBorderMarksPlus[16] = "+u";
        b.SymBorderMarksMinus[18] = "-u";
        b.SymBorderMarksPlus[18] = "+d";
        b.SymBorderMarksMinus[22] = "-d";
        // A row under another record number: afterwards a single row is left, and it carries 101.
        con.execute("INSERT INTO BorderLine_Sym (RID) VALUES (5)");
        SaveBorderLineData_Sym(f.program);
        db::Recordset rs;
        rs.open(con, "Select * from BorderLine_Sym");
        ASSERT_EQ(rs.recordCount(), 1) << c.columns;
        EXPECT_EQ(rs.field(0).toNumber(), 101) << c.columns;
        for (const auto& e : c.expected) EXPECT_EQ(rs.field(e.first).toText(), e.second) << c.columns << " " << e.first;
        EXPECT_EQ(f.program.borderline.BorderChecked, 0);
    }
}

}  // namespace
}  // namespace facetrix
