// The work table "AGS": the rows of one table % of a proportion table, the same whether
// it reads the file's table through its lookup index or a copy of the rows, and the
// file left as it was.
#include "engines/work_table.h"

#include "common/laboratory.h"
#include "engine_fixture.h"
#include "platform/db/recordset.h"
#include "sample_stones.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

std::vector<std::string> rowsOf(db::Connection& con, const std::string& sql, const std::vector<vb::Variant>& params) {
    std::vector<std::string> rows;
    db::Recordset rs;
    rs.open(con, sql, params);
    for (; !rs.isEOF(); rs.moveNext()) {
        std::string row;
        for (int i = 0; i < rs.fieldCount(); ++i) row += rs.field(i).toText() + "|";
        rows.push_back(row);
    }
    return rows;
}

// The copies of a table %'s rows the connection holds.
int rowCopies(db::Connection& con) {
    db::Recordset rs;
    rs.open(con,
            "SELECT count(*) FROM sqlite_temp_master WHERE type='table' AND name LIKE 'AGS\\_rows\\_%' ESCAPE '\\'");
    return static_cast<int>(rs.field(0).toNumber());
}

int temporarySchema(db::Connection& con) {
    db::Recordset rs;
    rs.open(con, "PRAGMA temp.schema_version");
    return static_cast<int>(rs.field(0).toNumber());
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WorkTable, HoldsTheRowsOfTheTablePercentWithOrWithoutTheLookupIndex) {
    struct Layout {
        const char* name;
        const char* tableType;
        const char* index;
        bool copies;
    };
    const Layout layouts[] = {
        {"lookup index", "REAL", "CREATE INDEX P_look ON P (\"Table\", Pavilion, Crown, Serial, Star)", false},
        {"lookup index, no column type", "", "CREATE INDEX P_look ON P (\"table\", pavilion, crown, serial)", false},
        {"index on the table % only", "REAL", "CREATE INDEX P_t ON P (\"Table\")", true},
        {"keys in another order", "REAL", "CREATE INDEX P_o ON P (\"Table\", Crown, Pavilion, Serial)", true},
        {"partial index", "REAL", "CREATE INDEX P_p ON P (\"Table\", Pavilion, Crown, Serial) WHERE Serial > 0", true},
    };
    // Whole numbers, reals, texts (a number's text too) and NULL, against numbers and
    // texts stored; the untyped column keeps a text apart from the number it spells.
    const vb::Variant values[] = {vb::Variant(57.0),
                                  vb::Variant(56.3),
                                  vb::Variant(0.1 + 0.2),
                                  vb::Variant(std::string("57")),
                                  vb::Variant(std::string("it's")),
                                  vb::Variant(std::string("56.3")),
                                  vb::Variant(vb::NullValue{})};
    for (const Layout& layout : layouts) {
        TempFolder folder;
        const auto path = folder.path() / "P.mdb";
        {
            db::Connection con;
            con.create(path);
            con.execute(std::string("CREATE TABLE P (\"Table\" ") + layout.tableType +
                        ", Crown REAL, Pavilion REAL, Star REAL, Serial INTEGER)");
            const vb::Variant stored[] = {vb::Variant(57.0),
                                          vb::Variant(56.3),
                                          vb::Variant(0.1 + 0.2),
                                          vb::Variant(std::string("57")),
                                          vb::Variant(std::string("it's")),
                                          vb::Variant(std::string("56.3"))};
            int serial = 0;
            for (const auto& t : stored)
                for (double crown : {34.5, 35.0})
                    for (double pav : {40.8, 41.0})
                        con.execute("INSERT INTO P VALUES (?, ?, ?, 50, ?)", {t, crown, pav, serial++ % 5});
            con.execute(layout.index);
        }
        const std::string before = fileBytes(path);
        db::Connection con;
        con.open(path);
        refillWorkTable(con, "p", values[0]);
        const int schema = temporarySchema(con);
        for (int pass = 0; pass < 2; ++pass)  // back to a table % seen before
            for (const auto& value : values) {
                refillWorkTable(con, "p", value);
                const std::string what = std::string(layout.name) + " / " + (value.isNull() ? "NULL" : value.toText());
                EXPECT_EQ(rowsOf(con, "SELECT * FROM AGS ORDER BY Serial, Crown, Pavilion", {}),
                          rowsOf(con, "SELECT * FROM P WHERE \"Table\"=? ORDER BY Serial, Crown, Pavilion", {value}))
                    << what;
                EXPECT_EQ(
                    rowsOf(con, "SELECT Serial FROM AGS WHERE Pavilion=? AND Crown=? ORDER BY Serial", {40.8, 34.5}),
                    rowsOf(con, "SELECT Serial FROM P WHERE \"Table\"=? AND Pavilion=? AND Crown=? ORDER BY Serial",
                           {value, 40.8, 34.5}))
                    << what;
            }
        EXPECT_TRUE(hasWorkTable(con));
        EXPECT_EQ(rowCopies(con) > 0, layout.copies) << layout.name;
        // Through the index another table % leaves the schema, and so every statement
        // prepared on the connection, as it was.
        if (!layout.copies) {
            EXPECT_EQ(temporarySchema(con), schema) << layout.name;
        }
        con.close();
        EXPECT_EQ(fileBytes(path), before) << layout.name << ": the file is never written";
    }
}

// One connection, the view moved between two indexed tables and a copied one, and back.
TEST(WorkTable, FollowsItsSourceTableAcrossTheLayouts) {
    TempFolder folder;
    db::Connection con;
    con.create(folder.path() / "P.mdb");
    for (const char* name : {"P", "Q", "R"}) {
        con.execute(std::string("CREATE TABLE ") + name +
                    " (\"Table\" REAL, Crown REAL, Pavilion REAL, Serial INTEGER)");
        for (int t : {56, 57})
            con.execute(std::string("INSERT INTO ") + name + " VALUES (?, 34.5, 40.8, ?)", {t, t * 10 + name[0] - 'P'});
    }
    con.execute("CREATE INDEX P_look ON P (\"Table\", Pavilion, Crown, Serial)");
    con.execute("CREATE INDEX Q_look ON Q (\"Table\", Pavilion, Crown, Serial)");
    const std::pair<const char*, int> steps[] = {{"P", 57}, {"Q", 57}, {"Q", 56}, {"R", 56}, {"P", 56}, {"Q", 57}};
    for (const auto& [source, table] : steps) {
        refillWorkTable(con, source, vb::Variant(static_cast<double>(table)));
        EXPECT_EQ(rowsOf(con, "SELECT Serial FROM AGS", {}),
                  std::vector<std::string>{std::to_string(table * 10 + source[0] - 'P') + "|"})
            << source << " " << table;
    }
}

// The filter's row alone is no work table: with the view dropped, the next table % makes
// the view again over the same indexed table.
TEST(WorkTable, MakesItsViewAgainWhereOnlyTheFilterIsLeft) {
    TempFolder folder;
    db::Connection con;
    con.create(folder.path() / "P.mdb");
    con.execute("CREATE TABLE P (\"Table\" REAL, Crown REAL, Pavilion REAL, Serial INTEGER)");
    for (int t : {56, 57}) con.execute("INSERT INTO P VALUES (?, 34.5, 40.8, ?)", {t, t});
    con.execute("CREATE INDEX P_look ON P (\"Table\", Pavilion, Crown, Serial)");
    refillWorkTable(con, "P", vb::Variant(56.0));
    con.execute("DROP VIEW temp.AGS");
    EXPECT_FALSE(hasWorkTable(con));
    refillWorkTable(con, "P", vb::Variant(57.0));
    EXPECT_TRUE(hasWorkTable(con));
    EXPECT_EQ(rowsOf(con, "SELECT Serial FROM AGS", {}), std::vector<std::string>{"57|"});
}

// Every engine object of a laboratory shares the one view of its connection: another engine
// that grades another stone, or a change of the view or of its record behind the engine's
// back, leaves the crown angles the engine lists for its stone, and its next grading of it,
// as they were.
TEST(WorkTable, AnEngineGradesItsStoneWhereverTheViewWasLeft) {
    // The crowns better than class 9 an engine lists for the well-cut stone, then its grade;
    // the engine has graded the stone once before.
    const auto listAndGrade = [](auto& engine, int lab) {
        if (engine.result.serial.empty()) grade(engine, kWellCut);
        std::string said;
        const SuggestionArray list = engine.eGetSuggestion(56.3, 40.8, 34.5, 6.45, 50.1, 9, lab, 1);
        if (list.lastRow() == SuggestionArray::kNothingFound) said = "nothing, ";
        for (int i = 0; i < list.lastRow() && list.lastRow() != SuggestionArray::kNothingFound; ++i)
            said += list.rows[static_cast<size_t>(i)][0] + " " + list.rows[static_cast<size_t>(i)][1] + ", ";
        return said + "grade " + grade(engine, kWellCut);
    };
    struct Lab {
        int lab;
        const char* source;
        std::function<std::string(EngineState&)> wellCut;
        std::function<void(EngineState&)> poorByANewEngine;
    };
    const Lab labs[] = {
        {lab::AGS, "AGSDATA", [&](EngineState& e) { return listAndGrade(e.AGSEngine(), lab::AGS); },
         [](EngineState& e) {
             MainAGS other(e.databases());
             grade(other, kPoor);
         }},
        {lab::AGSGold, "AGSGOLD", [&](EngineState& e) { return listAndGrade(e.AGSGoldEngine(), lab::AGSGold); },
         [](EngineState& e) {
             MainAGSGOLD other(e.databases());
             grade(other, kPoor);
         }},
        {lab::HRDHeartsArrows, "HA", [&](EngineState& e) { return listAndGrade(e.HAEngine(), lab::HRDHeartsArrows); },
         [](EngineState& e) {
             MainHA other(e.databases());
             grade(other, kPoor);
         }},
    };
    struct Mutation {
        const char* name;
        std::function<void(EngineState&, const Lab&)> apply;
    };
    const Mutation mutations[] = {
        {"another engine grades the poor stone (table 68)",
         [](EngineState& e, const Lab& l) { l.poorByANewEngine(e); }},
        {"the view pointed at table 60",
         [](EngineState& e, const Lab& l) {
             refillWorkTable(e.databases().labConnection(l.lab), l.source, vb::Variant(60.0));
         }},
        {"its record's table % set to 60",
         [](EngineState& e, const Lab& l) {
             e.databases().labConnection(l.lab).execute("UPDATE temp.AGS_filter SET t=60");
         }},
        {"the view dropped",
         [](EngineState& e, const Lab& l) { e.databases().labConnection(l.lab).execute("DROP VIEW temp.AGS"); }},
    };
    for (const Lab& l : labs) {
        std::string fresh;
        {
            EngineFixture f;
            f.installAll();
            fresh = l.wellCut(f.state);
        }
        ASSERT_NE(fresh.find(", grade "), std::string::npos) << l.source << ": a list and a grade";
        for (const Mutation& m : mutations) {
            EngineFixture f;
            f.installAll();
            l.wellCut(f.state);
            m.apply(f.state, l);
            EXPECT_EQ(l.wellCut(f.state), fresh) << l.source << ", " << m.name;
        }
    }
}

// A view that cannot be pointed at the rows asked for holds no other rows after it: a
// reader finds none rather than another stone's.
TEST(WorkTable, FailsForAnUnknownSourceTableAndHoldsNoOtherRows) {
    TempFolder folder;
    db::Connection con;
    con.create(folder.path() / "P.mdb");
    EXPECT_ANY_THROW(refillWorkTable(con, "Missing", vb::Variant(57.0)));
    EXPECT_FALSE(hasWorkTable(con));
    con.execute("CREATE TABLE P (\"Table\" REAL, Crown REAL, Pavilion REAL, Serial INTEGER)");
    con.execute("INSERT INTO P VALUES (56, 34.5, 40.8, 1)");
    refillWorkTable(con, "P", vb::Variant(56.0));
    EXPECT_EQ(rowsOf(con, "SELECT Serial FROM AGS", {}), std::vector<std::string>{"1|"});
    EXPECT_ANY_THROW(refillWorkTable(con, "Missing", vb::Variant(56.0)));
    EXPECT_FALSE(hasWorkTable(con));
}

}  // namespace
}  // namespace facetrix
