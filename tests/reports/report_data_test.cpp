// Reading a report's data from the reports database: each reading shows the database as
// it is then, whatever an earlier reading of the same report prepared and kept, and a
// query that cannot run fails in the report's own words.
#include "reports/report_data.h"

#include "reports/report_definition.h"
#include "support/sql_script.h"
#include "support/temp_folder.h"
#include "vb/failure.h"

#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using namespace facetrix::reports;

namespace {

// A reports database in a folder of its own and a report of one text over it.
class ReportData : public ::testing::Test {
protected:
    ReportData() { sqlScript(database_, "create table T (V); insert into T values (1.5);"); }

    void report(const std::string& queries, const std::string& text) {
        definition_ = parseReportDefinition(queries + "section A\ntext 0 0 40 5 \"" + text + "\"\n");
    }
    std::string shownText() const {
        return readContent(definition_, database_, "2026-12-14").sections.at(0).items.at(0).text;
    }

    TempFolder folder_;
    std::filesystem::path database_ = folder_.path() / "Reports.mdb";
    ReportDefinition definition_;
};

}  // namespace

TEST_F(ReportData, EachReadingShowsTheDatabaseAsItIsThen) {
    report("query q \"select fmt(V, '0.00') as X from T\"\nquery all \"select * from T\"\n", "{q.X} {all.V}");
    EXPECT_EQ(shownText(), "1.50 1.5");
    EXPECT_EQ(shownText(), "1.50 1.5");

    // Another program writes a new value, then rebuilds the table with another column first.
    sqlScript(database_, "update T set V = 2.25;");
    EXPECT_EQ(shownText(), "2.25 2.25");
    sqlScript(database_, "drop table T; create table T (W, V); insert into T values ('first', 3);");
    EXPECT_EQ(shownText(), "3.00 3");
}

TEST_F(ReportData, AQueryThatCannotRunFailsInTheReportsWords) {
    report("query stone \"select V from Missing\"\n", "{stone.V}");
    for (int reading = 0; reading < 2; ++reading) {
        try {
            shownText();
            ADD_FAILURE() << "the query ran";
        } catch (const vb::Failure& failure) {
            EXPECT_EQ(failure.description(), "The report's query \"stone\" cannot run: no such table: Missing");
        }
    }
}
