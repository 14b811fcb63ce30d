// Range suggestions from the work table: the better values of one proportion with
// their class names and colours.
#include "engine_fixture.h"
#include "vb/failure.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// A work table for table 57 % with crown rows on pavilion 40.8, pavilion rows on
// crown 34.6 and star rows on 34.6 / 41.0, and 99 crown rows for table 58 %.
void makeWorkTable(const EngineFixture& f, const std::string& name) {
    // Class 0 alone has a green part; the others carry their serial as red, so a colour of "2" in
    // a result row identifies class 2. The crown 34.4 appears twice, with star 50 and star 55, to
    // show whether a search matches the star.
    std::vector<std::string> sql = {
        "CREATE TABLE Class (Serial INTEGER PRIMARY KEY, R INTEGER, G INTEGER, B INTEGER)",
        "INSERT INTO Class VALUES (0, 0, 160, 0), (1, 1, 0, 0), (2, 2, 0, 0), (3, 3, 0, 0)",
        "CREATE TABLE AGS (\"Table\" REAL, Crown REAL, Pavilion REAL, Star REAL, Serial INTEGER)",
        "INSERT INTO AGS VALUES (57, 34.0, 40.8, 50, 0), (57, 34.4, 40.8, 50, 1), (57, 34.8, 40.8, 50, 1), "
        "(57, 35.2, 40.8, 50, 2), (57, 33.6, 40.8, 50, 3), (57, 34.4, 40.8, 55, 0)",
        "INSERT INTO AGS VALUES (57, 34.6, 40.6, 50, 1), (57, 34.6, 41.0, 50, 0), (57, 34.6, 41.2, 50, 2), "
        "(57, 34.6, 41.0, 45, 1), (57, 34.6, 41.0, 60, 0), (57, 34.6, 41.0, 40, 2)",
    };
    // Crowns 30.0 to 39.8 in steps of 0.1, all class 1, so that a full list ends at row 99.
    for (int i = 0; i < 99; ++i)
        sql.push_back("INSERT INTO AGS VALUES (58, " + std::to_string(30 + i * 0.1) + ", 40.8, 50, 1)");
    f.makeDatabase(name, sql);
}

// Column 0 holds the value, 1 the class name and 2 the colour; c is not range-checked.
std::vector<std::string> column(const SuggestionArray& a, size_t c) {
    std::vector<std::string> out;
    for (const auto& row : a.rows) out.push_back(row[c]);
    return out;
}

TEST(RangeSuggestions, ListsTheBetterValuesWorstClassFirst) {
    EngineFixture f;
    makeWorkTable(f, "AGS2006.mdb");
    f.install("Class_name.mdb");
    db::Connection& con = f.open(0);
    // Table 56.6 is snapped to 57. Classes below 3 qualify, so 33.6 drops out, and both 34.4 rows
    // stay because the star is not matched here. Five values and a closing empty row make the last
    // row 5.
    const SuggestionArray a = f.fnc().eGetSuggestion(56.6, 40.8, 34.4, 6.5, 50, 3, 0, con, 1);
    EXPECT_EQ(a.lastRow(), 5);
    EXPECT_EQ(column(a, 0), (std::vector<std::string>{"35.2", "34.8", "34.4", "34.4", "34", ""}));
    EXPECT_EQ(column(a, 1),
              (std::vector<std::string>{"2 Very Good", "1 Excellent", "1 Excellent", "0 Ideal", "0 Ideal", ""}));
    EXPECT_EQ(a.rows[0][2], "2");
    // Green sits in the second byte of the colour, so 160 gives 40960.
    EXPECT_EQ(a.rows[3][2], std::to_string(160 * 256));
    EXPECT_TRUE(f.dbs().SuggestionsFound);
}

TEST(RangeSuggestions, HeartsAndArrowsAlsoMatchesTheStarAndListsBestFirst) {
    EngineFixture f;
    makeWorkTable(f, "HA2008.mdb");
    f.install("Class_name.mdb");
    db::Connection& con = f.open(3);
    // Star 50 removes the second 34.4. The crown list still ends with the class 0 value, 34; the
    // pavilion and star lists below begin with theirs.
    EXPECT_EQ(column(f.fnc().eGetSuggestion(57, 40.8, 34.4, 0, 50, 2, 3, con, 1), 0),
              (std::vector<std::string>{"34.8", "34.4", "34", ""}));
    EXPECT_EQ(column(f.fnc().eGetSuggestion(57, 40.8, 34.6, 0, 50, 3, 3, con, 2), 0),
              (std::vector<std::string>{"41", "40.6", "41.2", ""}));
    // The star is the searched value here, so it is not matched: 60 and 50 are class 0, then 45 is
    // class 1 and 40 class 2.
    EXPECT_EQ(column(f.fnc().eGetSuggestion(57, 41.0, 34.6, 0, 50, 3, 3, con, 3), 0),
              (std::vector<std::string>{"60", "50", "45", "40", ""}));
}

TEST(RangeSuggestions, NothingBetterGivesTheHundredEmptyRows) {
    EngineFixture f;
    makeWorkTable(f, "AGS2006.mdb");
    f.install("Class_name.mdb");
    db::Connection& con = f.open(0);
    // Raised beforehand so that the first case proves an empty search clears it.
    f.dbs().SuggestionsFound = true;
    struct Case {
        int16_t grade;
        int16_t lab;
        int16_t field;
    };
    // In turn: no class is better than 0, laboratory 0 lists no stars, and laboratories 4 and 7
    // list nothing, even on a connection that holds better crowns.
    for (const Case c : {Case{0, 0, 1}, Case{3, 0, 3}, Case{3, 4, 1}, Case{3, 7, 2}}) {
        const SuggestionArray a = f.fnc().eGetSuggestion(57, 40.8, 34.4, 0, 50, c.grade, c.lab, con, c.field);
        EXPECT_EQ(a.lastRow(), 99) << c.grade << " " << c.lab << " " << c.field;
        EXPECT_EQ(a.rows[0][0], "");
        EXPECT_FALSE(f.dbs().SuggestionsFound);
    }
    // Table 57.5 snaps to 58. Its 99 values fill rows 0 to 98 before the empty one, so only
    // SuggestionsFound separates this list from an empty one.
    const SuggestionArray full = f.fnc().eGetSuggestion(57.5, 40.8, 34.4, 0, 50, 3, 0, con, 1);
    EXPECT_EQ(full.lastRow(), 99) << "ninety-nine values end at the same row as nothing";
    EXPECT_EQ(full.rows[98][1], "1 Excellent");
    EXPECT_TRUE(f.dbs().SuggestionsFound);
}

TEST(RangeSuggestions, TheEngineSnapsForTheCallersLaboratory) {
    EngineFixture f;
    makeWorkTable(f, "AGSGOLD.mdb");
    makeWorkTable(f, "AGS2006.mdb");
    f.install("Class_name.mdb");
    // The engine's own search takes no connection, so the laboratory's database has to be open
    // before the call.
    f.open(0);
    f.open(1);
    // Laboratory 1 snaps the pavilion 40.75 onto 40.8 and searches the AGS Gold database.
    const SuggestionArray a = f.state.AGSEngine().eGetSuggestion(56.6, 40.75, 34.4, 0, 50, 2, 1, 1);
    EXPECT_EQ(column(a, 0), (std::vector<std::string>{"34.8", "34.4", "34.4", "34", ""}));
    EXPECT_EQ(a.rows[0][1], "1 Excellent") << "named under the AGS Gold key";
    f.dbs().LabConnections[3].reset();
    EXPECT_THROW(f.state.HAEngine().eGetSuggestion(57, 40.8, 34.5, 0, 50, 2, 3, 1), vb::Failure)
        << "a search before the engine's first grading fails at the open";
}

}  // namespace
}  // namespace facetrix
