// The installed grading databases grade a well-cut stone near the top and a poor
// one low under every table-lookup laboratory.
#include "engine_fixture.h"
#include "sample_stones.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// The overloads of grade pick each engine's own FindGrade arguments and return the overall grade
// text, while the sub-grades stay behind in that engine's result.
TEST(LaboratoryData, WellCutStoneGetsATopGradePoorStoneALowOne) {
    EngineFixture f;
    f.installAll();
    auto& ags = f.state.AGSEngine();
    auto& gold = f.state.AGSGoldEngine();
    auto& ha = f.state.HAEngine();
    auto& hrd = f.state.HRD2009Engine();

    EXPECT_EQ(grade(ags, kWellCut), "0 Ideal");
    EXPECT_EQ(grade(gold, kWellCut), "0 Ideal");
    EXPECT_EQ(grade(ha, kWellCut), "Excellent");
    EXPECT_EQ(grade(hrd, kWellCut), "Excellent");
    // These words are read while each engine still holds the well-cut stone, so the checks must
    // stay ahead of the poor-stone gradings below.
    EXPECT_EQ(ags.result[gradeItem::FinalGirdle].word, "THIN - SLIGHTLY THICK");
    EXPECT_EQ(ha.result[gradeItem::GirdleBezel].word, "MEDIUM");
    EXPECT_EQ(hrd.result[gradeItem::GirdleBezel].word, "MEDIUM");
    EXPECT_TRUE(f.host->messages.empty());

    EXPECT_EQ(grade(ags, kPoor), "10 Poor");
    EXPECT_EQ(grade(gold, kPoor), "10 Poor");
    EXPECT_EQ(grade(ha, kPoor), "Unusual");
    EXPECT_EQ(grade(hrd, kPoor), "Unusual");
}

TEST(LaboratoryData, EveryLaboratoryNamesAndColoursItsWholeScale) {
    EngineFixture f;
    f.installAll();
    struct Lab {
        int number;
        int worst;
    };
    // The worst serial differs by laboratory: 0 and 1 run from 0 to 10, 3 and 4 from 0 to 3.
    for (const Lab lab : {Lab{0, 10}, Lab{1, 10}, Lab{3, 3}, Lab{4, 3}}) {
        db::Connection& con = f.open(lab.number);
        std::string previous;
        for (int16_t serial = 0; serial <= lab.worst; ++serial) {
            EXPECT_NE(f.fnc().eClassName(serial, con), "") << lab.number << " serial " << serial;
            EXPECT_TRUE(f.fnc().eClassColor(serial, con).isNumber()) << lab.number << " serial " << serial;
        }
        // A serial past the end is clamped, not refused: 15 must be named like 10, and 8 like 3.
        // The cast is needed because the sum is an int.
        EXPECT_EQ(f.fnc().eClassName(static_cast<int16_t>(lab.worst + 5), con),
                  f.fnc().eClassName(static_cast<int16_t>(lab.worst), con))
            << "beyond the scale is the worst class, lab " << lab.number;
    }
}

}  // namespace
}  // namespace facetrix
