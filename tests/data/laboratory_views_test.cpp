// The views of the installed reports database that name the laboratories' grades for the
// reports: "LabSubgrades" (one row per graded part, a column per laboratory) and
// "LabGrades" (one row per laboratory of a result table), read from stored rows.
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A copy of the installed reports database, opened.
class LabViews : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(fs::path(FACETRIX_BUILT_HOME) / "Reports.mdb", folder.path() / "Reports.mdb");
        ASSERT_EQ(sqlite3_open((folder.path() / "Reports.mdb").c_str(), &db), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(db); }

    void exec(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
    }
    // The rows of a query, each as its values joined by "|" ("<null>" for Null).
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                if (i) row += "|";
                const auto* text = sqlite3_column_text(st, i);
                row += text ? reinterpret_cast<const char*>(text) : "<null>";
            }
            out.push_back(row);
        }
        sqlite3_finalize(st);
        return out;
    }
    // The length of the program SQLite makes of a query: what preparing it costs grows with it.
    int programLength(const std::string& sql) { return static_cast<int>(rows("EXPLAIN " + sql).size()); }

    facetrix::TempFolder folder;
    sqlite3* db = nullptr;
};

TEST_F(LabViews, SubgradesShowTheFirstRowOfEachLaboratoryPartByPart) {
    struct Case {
        const char* stored;              // rows written into the emptied tables
        std::vector<std::string> shown;  // LabSubgrades, in its own order
    };
    const Case cases[] = {
        {"", {}},
        // A value shows in its laboratory's column, "-" in the others; "" is no value.
        {"INSERT INTO YK08_AGS (RID, A_TPC, A_STAR) VALUES (101, 'Ideal', '');"
         "INSERT INTO YK08_IGI (RID, A_TABLE) VALUES (101, 'Excellent');",
         {"1|Proportions (table, crown and pavilion together)|Ideal|-|-|-|-|-|-|-", "2|Table|-|-|-|-|-|Excellent|-|-"}},
        // The girdle's thickness from its thinnest and its bezel descriptions, letter case aside.
        {"INSERT INTO YK08_HA (RID, A_GIRDLE_NARROW_DESCRIPTION, A_GIRDLE_BEZEL_DESCRIPTION) VALUES (101, 'Thin', "
         "'Medium');"
         "INSERT INTO YK08_HRD09 (RID, A_GIRDLE_NARROW_DESCRIPTION, A_GIRDLE_BEZEL_DESCRIPTION) "
         "VALUES (101, 'medium', 'MEDIUM');",
         {"15|Girdle thickness|-|-|-|Thin - Medium|MEDIUM|-|-|-"}},
        {"INSERT INTO YK08_HA (RID, A_GIRDLE_NARROW_DESCRIPTION, A_GIRDLE_BEZEL_DESCRIPTION) VALUES (101, 'Thin', '');"
         "INSERT INTO YK08_HRD09 (RID, A_GIRDLE_NARROW_DESCRIPTION) VALUES (101, 'Thick');",
         {"15|Girdle thickness|-|-|-|Thin|Thick|-|-|-"}},
        // The user laboratory's LGM with its spread, only when it has a class.
        {"INSERT INTO YK08_USERLAB (RID, A_LGM_Class, A_LGM_DEV_Class, A_STAR) VALUES (101, 'Good', 'Fair', 'Poor');",
         {"8|LGM and its spread|-|-|-|-|-|-|Good / Fair|-", "9|Star|-|-|-|-|-|-|Poor|-"}},
        {"INSERT INTO YK08_USERLAB (RID, A_LGM_Class, A_LGM_DEV_Class) VALUES (101, '', 'Fair');", {}},
        // Of two rows, the first. The pattern grade the GIA and IIDGR tables keep is no
        // sub-grade of theirs: the view leaves it out.
        {"INSERT INTO YK08_GIA (RID, A_STRICT, A_DEDUCTION) VALUES (101, 'Ideal', NULL);"
         "INSERT INTO YK08_GIA (RID, A_STRICT, A_DEDUCTION) VALUES (102, 'Poor', 'Good');"
         "INSERT INTO YK08_IIDGR (RID, A_STRICT, A_DEDUCTION) VALUES (101, 'Ideal', '-');",
         {"27|Spread|-|-|-|-|-|-|-|-"}},
    };
    const char* const tables[] = {"YK08_AGS",   "YK08_AGSGOLD", "YK08_GIA",     "YK08_HA",
                                  "YK08_HRD09", "YK08_IGI",     "YK08_USERLAB", "YK08_IIDGR"};
    for (const Case& c : cases) {
        for (const char* table : tables) exec(std::string("DELETE FROM ") + table);
        exec(c.stored);
        EXPECT_EQ(rows("SELECT * FROM LabSubgrades"), c.shown) << c.stored;
    }
}

TEST_F(LabViews, GradesNameEachLaboratoryOfAResultTableWithTheSymmetryOfItsFirstPair) {
    exec("DELETE FROM RoundCutSym; DELETE FROM FancyRoundCutSym; DELETE FROM PrinceCutSym;");
    for (const char* table :
         {"YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_HA", "YK08_HRD09", "YK08_IGI", "YK08_USERLAB", "YK08_IIDGR"})
        exec(std::string("DELETE FROM ") + table);
    exec(
        "INSERT INTO YK08_AGS (RID, A_OVERALL) VALUES (101, '0 Ideal');"
        "INSERT INTO YK08_GIA (RID, A_OVERALL) VALUES (101, '-');"
        "INSERT INTO YK08_USERLAB (RID, A_OVERALL) VALUES (101, 'Good');"
        // Pairs out of RID order: an alias, a rule-table laboratory, two other laboratories.
        "INSERT INTO RoundCutSym (RID, CUT_LAB, CUT_OVER, SYM_LAB, SYM_OVER) VALUES"
        " (7, 'XLAB', 'Fair', 'GIA', 'GIA-V'), (3, 'AGS', '0 Ideal', 'GIA', 'GIA-E'),"
        " (5, 'MYRULES', 'Good', 'OPT.SYM', ''), (2, 'AGS GOLD', 'Poor', NULL, 'x'),"
        " (4, 'AGS', '1 Excellent', 'IGI', 'Fair'), (6, 'OTHER', '', 'NOLAB', '-');"
        "INSERT INTO PrinceCutSym (RID, CUT_LAB, CUT_OVER, SYM_LAB, SYM_OVER) VALUES (1, 'GIA', 'GIA-G', 'GIA', "
        "'GIA-G');");
    const std::vector<std::string> expected = {
        "RoundCutSym|1|AGS|AGS (American Gem Society)|0 Ideal|GIA-E|GIA (Gemological Institute of America, with "
        "FacetWare)|GIA",
        "RoundCutSym|3|GIA|GIA (Gemological Institute of America, with FacetWare)|not graded|-|-|-",
        "RoundCutSym|7|MYRULES|MYRULES|Good|not graded|Optical symmetry (OPT.SYM, from the stone's picture)|OPT.SYM",
        "FancyRoundCutSym|1|AGS|AGS (American Gem Society)|0 Ideal|-|-|-",
        "FancyRoundCutSym|3|GIA|GIA (Gemological Institute of America, with FacetWare)|not graded|-|-|-",
        "FancyRoundCutSym|7|USERLAB|User laboratory (USERLAB)|Good|-|-|-",
        "PrinceCutSym|1|AGS|AGS (American Gem Society)|0 Ideal|-|-|-",
        "PrinceCutSym|3|GIA|GIA (Gemological Institute of America, with FacetWare)|not graded|GIA-G|GIA (Gemological "
        "Institute of America, with FacetWare)|GIA",
        "PrinceCutSym|7|USERLAB|User laboratory (USERLAB)|Good|-|-|-",
        "RoundCutSym|102|AGSGOLD|AGS Gold|Poor|x|-|-",
        "RoundCutSym|106|OTHER|OTHER|not graded|not graded|NOLAB|NOLAB",
        "RoundCutSym|107|XLAB|XLAB|Fair|GIA-V|GIA (Gemological Institute of America, with FacetWare)|GIA",
    };
    EXPECT_EQ(rows("SELECT * FROM LabGrades"), expected);
    EXPECT_EQ(rows("SELECT Code FROM LabKey WHERE Tbl = 'RoundCutSym' ORDER BY Ord"),
              (std::vector<std::string>{"AGS", "AGSGOLD", "GIA", "IGI", "OPT.SYM"}));
}

// Every report open, print, recut and edit prepares these views again. A view that names a
// table once per value it shows made programs of thousands of steps (LabSubgrades 4,844,
// LabGrades 1,213 with the first pairs looked up at each use).
TEST_F(LabViews, AreSmallProgramsThatReadEachResultTableOnce) {
    EXPECT_LT(programLength("SELECT * FROM LabSubgrades"), 1500);
    EXPECT_LT(programLength("SELECT * FROM LabGrades"), 800);
    int scans = 0;
    for (const std::string& step : rows("EXPLAIN QUERY PLAN SELECT * FROM LabGrades"))
        if (step.find("SCAN RoundCutSym") != std::string::npos || step.find("SCAN Roundcutsym") != std::string::npos)
            ++scans;
    EXPECT_EQ(scans, 1);
}

}  // namespace
