// The azimuth deviation summary of the imported stone tables and the statistics
// over a list of numbers.
#include "classifier/azimuth_summary.h"

#include "classifier_fixture.h"
#include "common/classifier_state.h"
#include "vb/failure.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using AzimuthSummary = testing::ClassifierTest;

TEST_F(AzimuthSummary, LargestDeviationPerFamilyAndGirdleDifference) {
    std::vector<std::pair<std::string, std::string>> round3 = {
        {"CROWN_AZIMUTH_DEV_IDEAL_DEG_1", "0.3"},      {"CROWN_AZIMUTH_DEV_IDEAL_DEG_2", "-1.2"},
        {"CROWN_AZIMUTH_DEV_IDEAL_DEG_3", "0.8"},      {"PAVILION_AZIMUTH_DEV_IDEAL_DEG_1", "N/A"},
        {"PAVILION_AZIMUTH_DEV_IDEAL_DEG_2", "-0.25"}, {"STAR_AZIMUTH_DEV_IDEAL_DEG_1", "0"},
    };
    for (int n = 4; n <= 8; ++n) round3.emplace_back("CROWN_AZIMUTH_DEV_IDEAL_DEG_" + std::to_string(n), "0");
    // Beyond the eight (sixteen) that count, and past the family's slots: passed over,
    // and the other families are still summed and written.
    round3.emplace_back("CROWN_AZIMUTH_DEV_IDEAL_DEG_9", "5");
    round3.emplace_back("CROWN_AZIMUTH_DEV_IDEAL_DEG_10", "6");
    for (int n = 1; n <= 18; ++n)
        round3.emplace_back("HALVES_AZIMUTH_DEV_IDEAL_DEG_" + std::to_string(n), n >= 17 ? "9" : "0.5");
    round3.emplace_back("STAR_AZIMUTH_DEV_IDEAL_DEG_2", "0.75");
    dataTable("Round3", round3);
    dataTable("Round2", {{"GIRDLE_WIDE_BEZEL", "3.1"}, {"GIRDLE_WIDE_BONE", "3.6"}});
    dataTable("Round5", {{"CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", "old"},
                         {"PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV", "old"},
                         {"HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV", "old"},
                         {"STAR_AZIMUTH_DEV_IDEAL_DEG_DEV", "old"},
                         {"GIRDLE_TYPE_DEV", "old"}});  // no upper-half column: only that update fails

    OpticalSym(program);
    db::Recordset rs;
    rs.open(reportDb, "SELECT * FROM Round5");
    EXPECT_EQ(rs.field("CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV").toText(), "1.2");
    EXPECT_EQ(rs.field("PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV").toText(), "0.25");
    EXPECT_EQ(rs.field("HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV").toText(), "0.5");
    EXPECT_EQ(rs.field("STAR_AZIMUTH_DEV_IDEAL_DEG_DEV").toText(), "0.75");
    EXPECT_EQ(rs.field("GIRDLE_TYPE_DEV").toText(), "0.5");
    EXPECT_TRUE(program.classifier.Rec.isOpen());  // left on "Round2"

    // Without rows every family writes 0, and a girdle width without a number reads 0.
    reportDb.execute("DELETE FROM Round3");
    reportDb.execute("UPDATE Round2 SET GIRDLE_WIDE_BEZEL = '3.6', GIRDLE_WIDE_BONE = 'N/A'");
    OpticalSym(program);
    rs.close();
    rs.open(reportDb, "SELECT * FROM Round5");
    EXPECT_EQ(rs.field("CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV").toText(), "0");
    EXPECT_EQ(rs.field("GIRDLE_TYPE_DEV").toText(), "3.6");
}

TEST(ArrayStatistics, ZeroEntriesArePassedOver) {
    struct Case {
        std::vector<double> arr;
        int idx, start;
        double max, min, avg;
    };
    const Case cases[] = {
        {{0, 2, 0, 4}, 4, 0, 4, 0, 3},    {{3, 2, 0, 4}, 4, 0, 4, 2, 3},
        {{0, -2, -5}, 3, 0, 0, -5, -3.5}, {{5, 1, 9}, 2, 1, 5, 1, 1},  // idx ends the range before 9
        {{5, 1, 9}, 0, 2, 5, 9, 0},  // an empty range: the starting value, 0 for the mean
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MAX(c.arr, c.idx), c.max) << c.idx << "," << c.start;
        EXPECT_DOUBLE_EQ(MIN(c.arr, c.idx, c.start), c.min) << c.idx << "," << c.start;
        EXPECT_DOUBLE_EQ(AVG(c.arr, c.idx, c.start), c.avg) << c.idx << "," << c.start;
    }
    EXPECT_THROW(MAX({1, 2}, 3), vb::Failure);
    EXPECT_THROW(MIN({}, 0, 0), vb::Failure);
}

}  // namespace
}  // namespace facetrix
