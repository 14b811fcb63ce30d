// Box edits driven through the parameter boxes' own events on a stone loaded by the
// start-up road, with the lock boxes on and off: what the derivation makes of each
// edit and that every laboratory is graded again.

#include "app/app_home.h"
#include "app/startup_road.h"
#include "common/grading_state.h"
#include "input/input_state.h"
#include "platform/program_end.h"
#include "vb/number.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

constexpr double kDegrees = 57.27272727272727;  // the program's factor for angles from arctangents

double tanDeg(double angle) { return std::tan(angle * 3.14159265358979 / 180); }
double round2(double value) { return std::round(value * 100) / 100; }

// The installed program folder after the start-up road on the sample stone, the
// main window left open as after an attended start.
struct LoadedStone : AppHome {
    LoadedStone() : AppHome(false) {
        for (const auto& item : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
            install(item.path().filename());
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {}
    }
    frmgrading& w() { return window(); }
    double v(int i) { return vb::Val(program.input.StoneParams.at(static_cast<size_t>(i))); }
    std::string P(int i) { return program.input.StoneParams.at(static_cast<size_t>(i)); }
    // Locks box i of the table, crown-angle and crown-height group by a click when it is free.
    void lock(int i) {
        if (w().CheBx[i].Tag() != "1") w().CheBx[i].Click();
    }
    // The operator's road: focus, type, Enter.
    void type(int box, const std::string& text) {
        w().focusMoved(&w().TeBox[box]);
        w().TeBox[box].userEdit(text, static_cast<int>(text.size()));
        w().keyDown(&w().TeBox[box], 13, 0);
    }
    // The key A as the operator presses it outside the boxes: back to the stone as loaded.
    void actualKey() {
        w().focusMoved(nullptr);
        w().keyDown(nullptr, 65, 0);
    }
    std::string captions() {
        std::string all;
        for (const auto& text : program.grading.tabTexts) all += text + "|";
        return all;
    }
};

}  // namespace

TEST(BoxEdits, ACommitReachesTheManualDerivationWithItsLocks) {
    struct Case {
        int lock;
        int box;
        const char* typed;
    };
    const Case cases[] = {
        {7, 2, "57"},   {8, 2, "57"},   {2, 7, "35"},  {8, 7, "35"},  {7, 8, "15.5"}, {2, 8, "15.5"},
        {2, 4, "41.2"}, {2, 12, "3.8"}, {2, 31, "62"}, {2, 11, "55"}, {2, 10, "80"},
    };
    LoadedStone t;
    ASSERT_TRUE(t.program.input.StoneLoaded);
    for (const auto& c : cases) {
        t.lock(c.lock);
        const std::string depthLock = t.w().CheBx[31].Tag();
        t.type(c.box, c.typed);
        EXPECT_EQ(t.program.grading.ChangedParamIndex.toNumber(), c.box) << c.box;
        EXPECT_EQ(t.w().Manual_entry.Value(), 1);
        EXPECT_EQ(t.w().CheBx[c.lock].Tag(), "1") << c.box;
        // The typed value went past the total-depth lock; after it the lock is as its box shows.
        EXPECT_EQ(t.w().CheBx[31].Tag(), depthLock) << c.box;
        EXPECT_FALSE(t.program.input.ScanValuesMode);
        t.actualKey();
        EXPECT_TRUE(t.program.input.ScanValuesMode);
    }
}

TEST(BoxEdits, DerivedValuesFollowTheChangeRules) {
    LoadedStone t;
    ASSERT_TRUE(t.program.input.StoneLoaded);
    // Each case: the lock, the box and its text, and a check of the linked values
    // taken from the values before the edit (b) and after it (t.v).
    struct Case {
        int lock;
        int box;
        const char* typed;
        void (*check)(LoadedStone& t, const std::vector<double>& b);
    };
    const Case cases[] = {
        {7, 2, "57",
         [](LoadedStone& t, const std::vector<double>& b) {  // crown angle kept: crown height follows
             EXPECT_EQ(t.P(stone::Table), "57");
             EXPECT_NEAR(t.v(stone::CrownHeight), round2(21.5 * tanDeg(b[7])), 0.005);
         }},
        {8, 2, "57",
         [](LoadedStone& t, const std::vector<double>& b) {  // crown height kept: crown angle follows
             EXPECT_NEAR(t.v(stone::CrownHeight), b[8], 0.005);
             EXPECT_NEAR(t.v(stone::CrownAngle), std::atan(b[8] / 21.5) * kDegrees, 0.006);
         }},
        {2, 7, "35",
         [](LoadedStone& t, const std::vector<double>& b) {  // table kept: crown rises
             EXPECT_NEAR(t.v(stone::Table), b[2], 0.005);
             EXPECT_GT(t.v(stone::CrownAngle), b[7]);
             EXPECT_GT(t.v(stone::CrownHeight), b[8]);
         }},
        {8, 7, "35",
         [](LoadedStone& t, const std::vector<double>&) {  // table moves with crown angle and height
             EXPECT_NEAR(t.v(stone::CrownAngle), 35, 0.005);
             EXPECT_NEAR(t.v(stone::Table), 100 - 2 * t.v(stone::CrownHeight) / tanDeg(35), 0.011);
         }},
        {7, 8, "15.5",
         [](LoadedStone& t, const std::vector<double>& b) {  // crown angle kept: table follows
             EXPECT_NEAR(t.v(stone::CrownHeight), 15.5, 0.005);
             EXPECT_NEAR(t.v(stone::CrownAngle), b[7], 0.005);
             EXPECT_NEAR(t.v(stone::Table), 100 - 2 * 15.5 / tanDeg(b[7]), 0.011);
         }},
        {2, 8, "15.5",
         [](LoadedStone& t, const std::vector<double>& b) {  // table kept: crown angle follows
             EXPECT_NEAR(t.v(stone::Table), b[2], 0.005);
             EXPECT_NEAR(t.v(stone::CrownAngle), std::atan(15.5 / ((100 - b[2]) / 2)) * kDegrees, 0.006);
         }},
        {2, 4, "41.2",
         [](LoadedStone& t, const std::vector<double>& b) {        // pavilion depth from the angle, less
             EXPECT_NEAR(t.v(stone::PavilionAngle), 41.2, 0.005);  // the culet's share of its %
             EXPECT_NEAR(t.v(stone::PavilionDepth), round2(50 * tanDeg(41.2)) - b[33] / 2, 0.006);
         }},
        {2, 12, "3.8",
         [](LoadedStone& t, const std::vector<double>&) {  // the girdle set follows the bezel girdle
             for (int i : {stone::GirdleBezel, stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBoneMin,
                           stone::GirdleBoneMax})
                 EXPECT_NEAR(t.v(i), 3.8, 0.005) << i;
         }},
        {2, 31, "62", [](LoadedStone&, const std::vector<double>&) {}},
        {2, 11, "55", [](LoadedStone& t, const std::vector<double>&) { EXPECT_NEAR(t.v(stone::Star), 55, 0.005); }},
        {2, 10, "80",
         [](LoadedStone& t, const std::vector<double>&) { EXPECT_NEAR(t.v(stone::LowerGirdleDepth), 80, 0.005); }},
    };
    for (const auto& c : cases) {
        t.lock(c.lock);
        std::vector<double> before;
        for (int i = 0; i <= 53; ++i) before.push_back(t.v(i));
        t.type(c.box, c.typed);
        c.check(t, before);
        // After a manual edit the total depth is the sum of its parts, and the stone was
        // graded as it now stands.
        EXPECT_NEAR(t.v(stone::TotalDepth),
                    t.v(stone::CrownHeight) + t.v(stone::PavilionDepth) + t.v(stone::GirdleBezel), 0.011)
            << c.box << " " << c.typed;
        EXPECT_EQ(t.program.input.GradedParams, t.program.input.StoneParams) << c.box;
        t.actualKey();
    }
}

TEST(BoxEdits, AFarCrownAngleRegradesEveryLaboratory) {
    LoadedStone t;
    const std::string before = t.captions();
    t.lock(2);
    t.type(7, "37.5");
    for (int i = 0; i <= 7; ++i) EXPECT_NE(t.program.grading.tabTexts[i].find('\r'), std::string::npos) << i;
    EXPECT_NE(t.program.grading.tabTexts[0], before.substr(0, before.find('|')));
    EXPECT_NE(t.captions(), before);
    // "Actual" brings the stone as loaded and its grades back.
    t.actualKey();
    EXPECT_EQ(t.captions(), before);
}
