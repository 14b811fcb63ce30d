// The report window's optical-symmetry deviations and its small statistics.

#include "multigrade/multigrade_fixture.h"

namespace facetrix::testing {
namespace {

// Runs the report window's OpticalSym on azimuth columns chosen per case and checks the three
// deviations it leaves in Round5. The scan method rebuilds Round3, sets the girdle widths in
// Round2 and marks the Round5 cells, and family numbers the column names it is given. Because the
// cells are read after failing runs as well, they tell how far a run got. The window's averages
// and extremes are checked apart, without a database.
class ReportOpticalSymTest : public MultigradeTest {
protected:
    // Round3 with the given azimuth columns (name, value; "NULL" for Null) and Round2's
    // widths, made on the report window's own connection, which then knows the new table.
    void scan(const std::vector<std::pair<std::string, std::string>>& azimuths, const char* bezel, const char* bone) {
        db::Connection& own = reportWindow().OwnReportConnection;
        own.execute("DROP TABLE Round3");
        std::string columns = "RID INTEGER", names = "RID", marks = "?";
        std::vector<vb::Variant> values{101};
        // Columns, names, marks and values grow in step, so that the nth mark binds the value of
        // the nth column. Names cannot be bound in SQL and go into the text itself.
        for (const auto& a : azimuths) {
            columns += ", " + a.first + " TEXT";
            names += ", " + a.first;
            marks += ", ?";
            if (a.second == "NULL")
                values.emplace_back(vb::NullValue{});
            else
                values.emplace_back(a.second);
        }
        own.execute("CREATE TABLE Round3 (" + columns + ")");
        own.execute("INSERT INTO Round3 (" + names + ") VALUES (" + marks + ")", values);
        // A null pointer stands for a Null cell, while other text is stored as it is.
        auto text = [](const char* v) { return v ? vb::Variant(v) : vb::Variant(vb::NullValue{}); };
        reports.execute("UPDATE Round2 SET GIRDLE_WIDE_BEZEL = ?, GIRDLE_WIDE_BONE = ?", {text(bezel), text(bone)});
        // The marker tells a cell that was not written from one that was written as 0.
        reports.execute(
            "UPDATE Round5 SET CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV = 'old', HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV = "
            "'old', GIRDLE_TYPE_DEV = 'old'");
    }
    static std::vector<std::pair<std::string, std::string>> family(const std::string& prefix,
                                                                   const std::vector<std::string>& values) {
        std::vector<std::pair<std::string, std::string>> out;
        for (size_t i = 0; i < values.size(); ++i) out.emplace_back(prefix + "_" + std::to_string(i + 1), values[i]);
        return out;
    }
};

TEST_F(ReportOpticalSymTest, EachFamilyGivesItsLargestDeviationAndTheGirdleItsDifference) {
    using Cells = std::vector<std::pair<std::string, std::string>>;
    auto join = [](Cells a, const Cells& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> crown = {"-0.4", "0.2", "0", "0", "0", "0", "0", "0"};
    struct Case {
        const char* name;
        Cells azimuths;
        const char* bezel;
        const char* bone;
        bool fails;
        const char* crown;   // CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV afterwards
        const char* halves;  // HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV
        const char* girdle;  // GIRDLE_TYPE_DEV
    };
    // One and two columns past the eight crown values compared: the ninth is ignored, the tenth
    // makes the run fail. The halves have the same two steps after sixteen, at the seventeenth and
    // eighteenth.
    std::vector<std::string> nine = crown, ten = crown;
    nine.push_back("5");
    ten.insert(ten.end(), {"5", "6"});
    std::vector<std::string> seventeen(16, "0.5"), eighteen;
    seventeen.push_back("9");
    eighteen = seventeen;
    eighteen.push_back("9");
    // In the first case the crown values -0.4 and 0.2 become 0.4 and 0.2, giving 0.4; the halves
    // have no columns and give 0; the girdle gives 3.4 - 3.1 = 0.3. With a Null bone width the
    // girdle is 3.4 - 0 = 3.4.
    const Case cases[] = {
        {"values made absolute before the maximum", family("CROWN_AZIMUTH_DEV_IDEAL_DEG", crown), "3.4", "3.1", false,
         "0.4", "0", "0.3"},
        {"a ninth crown value is not compared", family("CROWN_AZIMUTH_DEV_IDEAL_DEG", nine), "3.4", "3.1", false, "0.4",
         "0", "0.3"},
        {"a seventeenth halves value is not compared", family("HALVES_AZIMUTH_DEV_IDEAL_DEG", seventeen), "3.4", "3.1",
         false, "0", "0.5", "0.3"},
        {"an eighteenth halves column ends it before any update", family("HALVES_AZIMUTH_DEV_IDEAL_DEG", eighteen),
         "3.4", "3.1", true, "old", "old", "old"},
        {"a Null value counts as 0 and a Null bone width as 0",
         join(family("CROWN_AZIMUTH_DEV_IDEAL_DEG", {"NULL", "0.3"}), family("HALVES_AZIMUTH_DEV_IDEAL_DEG", {"1.25"})),
         "3.4", nullptr, false, "0.3", "1.25", "3.4"},
        {"a tenth crown column ends it before any update", family("CROWN_AZIMUTH_DEV_IDEAL_DEG", ten), "3.4", "3.1",
         true, "old", "old", "old"},
        {"a value that is no number ends it", family("CROWN_AZIMUTH_DEV_IDEAL_DEG", {"0.2", "N/A"}), "3.4", "3.1", true,
         "old", "old", "old"},
        {"an empty bezel width ends it after the azimuths", family("CROWN_AZIMUTH_DEV_IDEAL_DEG", {"0.2"}), "", "3.1",
         true, "0.2", "0", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scan(c.azimuths, c.bezel, c.bone);
        ReportForm& form = reportWindow();
        if (c.fails)
            EXPECT_THROW(form.OpticalSym(), vb::Failure);
        else
            EXPECT_NO_THROW(form.OpticalSym());
        // Checked after a failure too: a bad bezel width leaves the azimuth results written and
        // the girdle cell still marked.
        EXPECT_EQ(cell("CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", 101, "Round5"), c.crown);
        EXPECT_EQ(cell("HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV", 101, "Round5"), c.halves);
        EXPECT_EQ(cell("GIRDLE_TYPE_DEV", 101, "Round5"), c.girdle);
    }
}

TEST(ReportWindowStatistics, ZeroEntriesArePassedOver) {
    const std::vector<double> v = {0, 2, 4};
    // The zero counts neither in the sum nor in the divisor: (2 + 4) / 2 = 3, where a plain mean
    // would be 2.
    EXPECT_DOUBLE_EQ(ReportForm::AVG(v, 3, 0), 3);
    EXPECT_DOUBLE_EQ(ReportForm::MIN(v, 3, 0), 0);
    EXPECT_DOUBLE_EQ(ReportForm::MIN(v, 3, 1), 2);
    EXPECT_DOUBLE_EQ(ReportForm::MAX(v, 3), 4);
    // With no entry above zero the result stays 0, not the largest negative entry, -1.
    EXPECT_DOUBLE_EQ(ReportForm::MAX({0, -1, -2}, 3), 0);
    // A count beyond the four-entry reach of the list, here 4 for three values, is a failure and
    // not a read past the end.
    EXPECT_THROW(ReportForm::MAX(v, 4), vb::Failure);
}

}  // namespace
}  // namespace facetrix::testing
