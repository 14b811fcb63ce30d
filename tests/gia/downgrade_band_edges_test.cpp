// The band edges of the downgrade rules the GIA and IIDGR cut grades share: the
// digging/painting bands (one decimal) on and one tenth beyond every edge, the shown
// painting classes that copy them, and the culet words (two decimals) as the cut grade
// reads them.

#include "engines/builtin_bands.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

using test::GiaTestProgram;

constexpr const char* kGiaNames[] = {"GIA-E", "GIA-V", "GIA-G", "GIA-F", "GIA-P"};
constexpr const char* kIidgrNames[] = {"Excellent", "Very Good", "Good", "Fair", "Poor"};

// Classes 0 to 2 end on an edge (both ends inclusive), the next tenth opens the next
// class; class 3 ends at 99 either way, and beyond it the class stays the one the rule
// started from.
TEST(PaintingBands, EveryEdgeBelongsToTheBetterClass) {
    struct Part {
        const char* name;
        double positive[3], positiveBeyond[3], negative[3], negativeBeyond[3];
    };
    const Part parts[] = {
        {"crown", {4.2, 7.7, 9.7}, {4.3, 7.8, 9.8}, {-3.2, -5.2, -7.7}, {-3.3, -5.3, -7.8}},
        {"pavilion", {3.2, 5.2, 6.7}, {3.3, 5.3, 6.8}, {-3.2, -4.7, -6.2}, {-3.3, -4.8, -6.3}},
        {"sum", {6.2, 9.7, 12.2}, {6.3, 9.8, 12.3}, {-4.2, -6.2, -9.2}, {-4.3, -6.3, -9.3}},
    };
    constexpr int16_t start = 7;
    for (int which = 0; which < 3; ++which) {
        const Part& p = parts[which];
        auto classOf = [&](double v) { return giaPaintClass(v, which, start); };
        for (int16_t k = 0; k < 3; ++k) {
            EXPECT_EQ(classOf(p.positive[k]), k) << p.name << " " << p.positive[k];
            EXPECT_EQ(classOf(p.positiveBeyond[k]), k + 1) << p.name << " " << p.positiveBeyond[k];
            EXPECT_EQ(classOf(p.negative[k]), k) << p.name << " " << p.negative[k];
            EXPECT_EQ(classOf(p.negativeBeyond[k]), k + 1) << p.name << " " << p.negativeBeyond[k];
        }
        EXPECT_EQ(classOf(0), 0) << p.name;
        EXPECT_EQ(classOf(-0.1), 0) << p.name;
        EXPECT_EQ(classOf(99), 3) << p.name;
        EXPECT_EQ(classOf(-99), 3) << p.name;
        EXPECT_EQ(classOf(99.1), start) << p.name;
        EXPECT_EQ(classOf(-99.1), start) << p.name;
    }
}

// The shown classes of crown and pavilion (1 to 5) are the rule's classes one higher, on
// every tenth. The other angle is the opposite value, so the sum (class 1) cannot hide the
// part's own class; the sum's own class shows with a crown of 0, and a sum beyond 99 has
// none.
TEST(PaintingBands, ShownClassesAreTheRulesClassesOneHigher) {
    for (int tenths = -999; tenths <= 999; ++tenths) {
        char text[16], opposite[16];
        std::snprintf(text, sizeof text, "%.1f", tenths / 10.0);
        std::snprintf(opposite, sizeof opposite, "%.1f", -tenths / 10.0);
        const double v = std::stod(text);
        const bool beyond = v > 99 || v < -99;
        EXPECT_EQ(paintingClass(true, text, opposite), beyond ? 5 : giaPaintClass(v, 0, 0) + 1) << "crown " << text;
        EXPECT_EQ(paintingClass(false, opposite, text), beyond ? 5 : giaPaintClass(v, 1, 0) + 1) << "pavilion " << text;
        EXPECT_EQ(paintingClass(true, "0", text), beyond ? 1 : giaPaintClass(v, 2, 0) + 1) << "sum " << text;
    }
}

// The painting and culet edges as both laboratories' cut grades meet them: one value on
// the edge, one a step beyond, on the sample stone that grades best otherwise.
TEST(CutDowngradeEdges, PaintingAndCuletEdgesReachTheCutGradeOfBothLaboratories) {
    struct Case {
        const char* crown;
        const char* pavilion;
        const char* culet;
        int16_t serial;
    };
    const Case cases[] = {
        {"4.2", "0", "0.20", 0},   {"4.3", "0", "0.20", 1},   {"4.25", "0", "0.20", 1},  // crown, rounded
        {"-3.2", "0", "0.20", 0},  {"-3.3", "0", "0.20", 1},                             //
        {"0", "3.2", "0.20", 0},   {"0", "3.3", "0.20", 1},                              // pavilion
        {"0", "-4.7", "0.20", 1},  {"0", "-4.8", "0.20", 2},                             //
        {"3.1", "3.1", "0.20", 0}, {"3.1", "3.2", "0.20", 1},                            // sum
        {"0", "0", "2.24", 0},     {"0", "0", "2.25", 1},                                // culet
        {"0", "0", "3.74", 1},     {"0", "0", "3.75", 2},                                //
        {"0", "0", "8.74", 2},     {"0", "0", "8.75", 3},                                //
        {"0", "0", "13.74", 3},    {"0", "0", "13.75", 4},                               //
    };
    GiaTestProgram t;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    for (const auto& c : cases) {
        t.param(stone::CrownPainting) = c.crown;
        t.param(stone::PavilionPainting) = c.pavilion;
        t.param(stone::Culet) = c.culet;
        const std::string what = std::string(c.crown) + " / " + c.pavilion + ", culet " + c.culet;
        EXPECT_EQ(t.grade(gia), kGiaNames[c.serial]) << what;
        EXPECT_EQ(t.grade(iidgr), kIidgrNames[c.serial]) << what;
    }
}

}  // namespace
}  // namespace facetrix
