// What the main window starts with and what a refused step leaves: the step box shows the
// step its spinner and the arrows take, the locks come back at the next start as the grader
// left them and each shows whether it holds, and a diameter that cannot be taken is refused
// with nothing changed.

#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "forms/forms.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/main_window_load.h"
#include "vb/number.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";
constexpr const char* kLockKey = "SOFTWARE\\Brillora\\CheBx";
constexpr int kKeptLocks[] = {stone::Table, stone::CrownAngle, stone::CrownHeight, stone::TotalDepth, stone::Culet};

// A lock box as the grader sees it: its state, its padlock and whether its arrows move.
struct LockShown {
    std::string tag;
    bool closedPadlock = false;
    bool arrowsMove = false;
    bool operator==(const LockShown&) const = default;
};

std::vector<LockShown> locksShown(frmgrading& w) {
    std::vector<LockShown> shown;
    for (int i : kKeptLocks)
        shown.push_back({w.CheBx[i].Tag(), w.CheBx[i].Picture() == w.CheBxPics.Picture(2), w.UpDown[i].Enabled()});
    return shown;
}

}  // namespace

// The step box, the step spinner and the arrows agree from the start, with or without a
// stored choice, and the "Actual" view keeps the step chosen. (With fresh settings the box
// showed 0.100 while the spinner stood at 0.001: its first up gave 0.003; a stored 0.010 was
// shown as 0.100 once a stone was loaded.)
TEST(StartAndStep, TheStepBoxShowsTheStepTheArrowsTake) {
    struct Case {
        const char* stored;  // "LastSteps", or none
        const char *shown, *next;
    };
    const Case cases[] = {{nullptr, "0.100", "0.300"}, {"3", "0.010", "0.030"}, {"0", "0.001", "0.003"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no stored step");
        GradedHome t("older_generation.txt");
        if (c.stored) t.setSetting(kSettings, "LastSteps", c.stored);
        t.road();
        auto& w = t.window();
        const ParamArray& P = t.program.input.StoneParams;
        EXPECT_EQ(w.TeBox[stone::SpinStep].Text(), c.shown);
        EXPECT_EQ(P[stone::SpinStep], c.shown);
        w.UpDown[stone::SpinStep].userStep(true);
        EXPECT_EQ(w.TeBox[stone::SpinStep].Text(), c.next);
        // The mean diameter, kept with three decimals, takes each step.
        const double diameter = vb::Val(P[stone::Diameter]);
        w.UpDown[stone::Diameter].userStep(false);
        EXPECT_NEAR(vb::Val(P[stone::Diameter]), diameter - vb::Val(c.next), 1e-9);
        w.reloadActualButton.click();
        EXPECT_EQ(w.TeBox[stone::SpinStep].Text(), c.next);
        EXPECT_EQ(P[stone::SpinStep], c.next);
    }
}

// The locks a grader leaves are the locks of the next start, each shown as it holds (its
// padlock closed and its arrows still), and a held total depth holds under a step.
// (Each stored lock came back reversed, the partners a click moved not at all, and the
// total depth was held behind an open padlock.)
TEST(StartAndStep, TheLocksComeBackAsTheGraderLeftThem) {
    const std::vector<std::vector<int>> clickings = {
        {stone::Table}, {stone::CrownAngle}, {stone::TotalDepth}, {stone::Table, stone::Culet}, {stone::CrownHeight}};
    for (const auto& clicks : clickings) {
        std::string what = "clicked:";
        for (int i : clicks) what += " " + std::to_string(i);
        SCOPED_TRACE(what);
        std::vector<LockShown> left;
        std::vector<std::pair<std::string, std::string>> stored;
        {
            GradedHome t("older_generation.txt");
            t.road();
            auto& w = t.window();
            for (int i : clicks) w.CheBx[i].Click();
            left = locksShown(w);
            for (int i = 0; i <= 46; ++i) {
                const std::string name = "CB-" + std::to_string(i);
                if (t.program.settings.has(kLockKey, name))
                    stored.emplace_back(name, t.setting(kLockKey, name.c_str()));
            }
        }
        GradedHome next("older_generation.txt");
        for (const auto& [name, value] : stored) next.program.settings.set(kLockKey, name, value);
        next.road();
        auto& w = next.window();
        EXPECT_TRUE(locksShown(w) == left);
        for (const LockShown& lock : locksShown(w)) {
            EXPECT_EQ(lock.closedPadlock, lock.tag == "1");
            EXPECT_EQ(lock.arrowsMove, lock.tag == "0");
        }
        const ParamArray& P = next.program.input.StoneParams;
        const std::string depth = P[stone::TotalDepth];
        w.UpDown[stone::PavilionAngle].userStep(true);
        if (w.CheBx[stone::TotalDepth].Tag() == "1") {
            EXPECT_EQ(vb::Val(P[stone::TotalDepth]), vb::Val(depth));
        }
    }
}

// A mean or largest diameter above the stone's own is refused at Enter in the rule's words,
// and nothing changes: the boxes, the values, the grades and the records stay, and so does a
// tile pressed next. (The typed 6.6 was taken, graded and stored; the next tile put the mean
// back to 6.450 beside largest and smallest diameters of 6.6, and a largest diameter back to
// the stone's own.)
TEST(StartAndStep, ADiameterAboveTheStonesOwnIsRefusedAndChangesNothing) {
    const std::pair<int, const char*> typings[] = {
        {stone::Diameter, "6.6"}, {stone::Diameter, "6.451"}, {stone::DiameterMax, "6.5"}};
    for (const auto& [box, typed] : typings) {
        SCOPED_TRACE(std::to_string(box) + ": " + typed);
        GradedHome t("older_generation.txt");
        t.road();
        auto& w = t.window();
        const ParamArray loaded = t.program.input.StoneParams;
        const auto actual = t.reportRow("YK08_ACTUAL");
        const auto recut = t.reportRow("YK08_RECUT");
        const std::string gia = t.tabClass(lab::GIA);
        t.dialogs.clearCalls();
        typeIntoBox(w, box, typed);
        const auto told = t.dialogs.prompts();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], " You cannot Increase the original diameter");
        w.TbPic[lab::GIA].Click();
        const ParamArray& P = t.program.input.StoneParams;
        EXPECT_TRUE(sameStoneValues(P, loaded));
        for (int i : {stone::Diameter, stone::DiameterMax, stone::DiameterMin})
            EXPECT_TRUE(facetrix::testing::sameShownValue(
                w.TeBox[i].Text(), loaded[static_cast<std::size_t>(i)] + t.program.input.ParamUnits.at(i)))
                << "box " << i << " " << w.TeBox[i].Text();
        EXPECT_EQ(t.tabClass(lab::GIA), gia);
        EXPECT_EQ(t.reportRow("YK08_ACTUAL"), actual);
        EXPECT_EQ(t.reportRow("YK08_RECUT"), recut);
    }
}
