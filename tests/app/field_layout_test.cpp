/*
 * Checks which labels and icons of the result panel FieldOnOff::ShowLabFields leaves visible for a
 * laboratory index, and which captions and tooltips it sets. Each test builds an AppHome, puts
 * some controls or the borderline state in a known condition, makes the call and reads the
 * window's controls back. Order matters inside a test: what a call does not set stays as an
 * earlier call left it, and some tests rest on that.
 */
#include "grading/field_layout.h"

#include "app_home.h"
#include "input/borderline_state.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

// The labels and icons of the result panel, as the window names them.
const char* const kPanel[] = {
    "Table",      "Crown",       "CrownHgt",       "Pavilion",  "PavilionDpt",  "Star",       "Lower",
    "TotalHgt",   "GiaTotalHgt", "BZavg",          "BZavgDesc", "BZmin",        "BZminDesc",  "BZmax",
    "BZmaxDesc",  "BNavg",       "BNavgDesc",      "BNmin",     "BNminDesc",    "BNmax",      "BNmaxDesc",
    "NRavg",      "NRavgDesc",   "NRmin",          "NRminDesc", "NRmax",        "NRmaxDesc",  "Girdle",
    "GirdleDesc", "GirdleType",  "GirdleTypeDesc", "Culet",     "CuletDesc",    "Culetact",   "CuletactDesc",
    "Deduction",  "FishEye",     "Kozibe",         "SsTable",   "SsCrown",      "SsPavilion", "SsStar",
    "SsLower",    "SsBZavg",     "SsBZmin",        "SsBZmax",   "SsBNavg",      "SsBNmin",    "SsBNmax",
    "SsNRavg",    "SsNRmin",     "SsNRmax",        "ssGirdle",  "SsGirdleType", "SsTotalHgt", "SsCulet",
    "SsCuletAct", "SsDeduction", "SsFishEye",      "SsKozibe"};

// The result of findControl is used unchecked, so kPanel may hold only names the window knows.
// Controls outside kPanel, such as ScSumAB or FWTht, never appear in the set and need checks of
// their own.
std::set<std::string> shownFields(frmgrading& w) {
    std::set<std::string> shown;
    for (const char* name : kPanel)
        if (w.findControl(name)->Visible()) shown.insert(name);
    return shown;
}

}  // namespace

// Whole sets are compared, so a field shown too many fails a case just as a missing one does.
TEST(FieldLayout, EachLaboratoryShowsItsOwnFields) {
    struct Case {
        int16_t lab;
        std::set<std::string> shown;
    };
    // An icon need not go with its label: index 2 shows SsBZmax and BZmaxDesc but not BZmax. The
    // indices 8 and -1 expect an empty panel.
    const Case cases[] = {
        {1,
         {"Pavilion", "Star", "Lower", "BZmax", "BNmax", "NRmin", "Culet", "CuletDesc", "Deduction", "SsPavilion",
          "SsStar", "SsLower", "SsBZmax", "SsBNmax", "SsNRmin", "SsCulet"}},
        {2, {"Table",      "Pavilion",   "BZminDesc", "BZmaxDesc", "BNminDesc",  "BNmaxDesc",  "NRmaxDesc", "Girdle",
             "GirdleDesc", "GirdleType", "Culet",     "CuletDesc", "Deduction",  "SsPavilion", "SsStar",    "SsLower",
             "SsBZmax",    "SsBNmax",    "SsNRmin",   "ssGirdle",  "SsTotalHgt", "SsCulet"}},
        {7, {"Table",      "Crown",     "CrownHgt",  "Pavilion",   "Star",      "Lower",      "TotalHgt",  "BZavg",
             "BZminDesc",  "BZmaxDesc", "BNminDesc", "BNmax",      "BNmaxDesc", "NRmin",      "NRminDesc", "NRmaxDesc",
             "GirdleDesc", "Culet",     "CuletDesc", "SsTable",    "SsCrown",   "SsPavilion", "SsStar",    "SsLower",
             "SsBZavg",    "SsBNavg",   "SsNRavg",   "SsTotalHgt", "SsCulet"}},
        {8, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        // A new window for each case, so fields shown for one index cannot pass for those of the
        // next.
        AppHome t;
        auto& w = t.window();
        // Set away from the values expected below, so that the checks prove the call reset them,
        // for 8 and -1 too.
        w.Remove_border.setVisible(true);
        w.Border_line.setCaption("CUT-Degrades Border-Line");
        FieldOnOff::ShowLabFields(t.program, c.lab);
        EXPECT_EQ(shownFields(w), c.shown) << c.lab;
        EXPECT_EQ(w.Border_line.Caption(), "SAFE CUT Border");
        EXPECT_EQ(w.Border_line_sym.BackColor(), forms::rgb(220, 220, 220));
        EXPECT_FALSE(w.Remove_border.Visible());
        EXPECT_EQ(w.Crown.Caption(), "") << c.lab;  // captions cleared for the grading to fill
    }
}

TEST(FieldLayout, OutOfRangeIndexLeavesTheSumGroupAndDefaultTips) {
    AppHome t;
    auto& w = t.window();
    // Index 4 brings up the sum group first; without it the visibility check after index 8 would
    // not show that the group was left alone.
    FieldOnOff::ShowLabFields(t.program, 4);
    FieldOnOff::ShowLabFields(t.program, 8);
    EXPECT_TRUE(w.ScSumAB.Visible());  // untouched by the reset
    EXPECT_EQ(w.Table.ToolTipText(), "Table Grade -YK08_RECUT_ACT_TPC");
    EXPECT_EQ(w.Pavilion.ToolTipText(), "Pavilion Grade -YK08_RECUT_ACT_PAV");
    EXPECT_EQ(w.Girdle.ToolTipText(), " YK08_userlab->LGM_Class");
    EXPECT_EQ(w.BZavg.ToolTipText(), " Girdle Grade -YK08_RECUT_ACT_GIRDLE");
}

// The same index 2 is called twice on one window: with BorderChecked at 1 it shows no field and
// leaves the default tips, and at 0 it sets its own, so the flag must be read at each call.
TEST(FieldLayout, GiaAfterABorderCheckShowsNothing) {
    AppHome t;
    auto& w = t.window();
    t.program.borderline.BorderChecked = 1;
    FieldOnOff::ShowLabFields(t.program, 2);
    EXPECT_TRUE(shownFields(w).empty());
    EXPECT_EQ(w.Table.ToolTipText(), "Table Grade -YK08_RECUT_ACT_TPC");
    t.program.borderline.BorderChecked = 0;
    FieldOnOff::ShowLabFields(t.program, 2);
    EXPECT_EQ(w.Table.ToolTipText(), " Combination -Phase-1 Class");
    EXPECT_EQ(w.Girdle.ToolTipText(), " Girdle - Phase-3 Class");
}

TEST(FieldLayout, TheSumGroupKeepsTheTextsLastSet) {
    AppHome t;
    auto& w = t.window();
    FieldOnOff::ShowLabFields(t.program, 6);
    // The group is hidden, yet its captions are filled and TxtSumAB keeps a visibility of its own.
    EXPECT_FALSE(w.ScSumAB.Visible());
    EXPECT_EQ(w.ScSumAB.Caption(), "LGM");
    EXPECT_EQ(w.CapSumAB.Caption(), "Td-Pd");
    EXPECT_TRUE(w.TxtSumAB.Visible());
    FieldOnOff::ShowLabFields(t.program, 4);
    EXPECT_TRUE(w.ScSumAB.Visible());
    EXPECT_EQ(w.ScSumAB.Caption(), "SUM");
    EXPECT_EQ(w.CapSumAB.Caption(), "A + B");
    EXPECT_EQ(w.TxtSumAB.ToolTipText(), "LGM-> Use data YK08_UserLab");
    // Tips are compared exactly: this one differs from the default after index 8 by its missing
    // leading space and the lower-case k.
    EXPECT_EQ(w.Girdle.ToolTipText(), "Yk08_userlab->LGM_Class");
}

TEST(FieldLayout, GiaLeavesTheFacetWareBoxesAsTheyWere) {
    // Both starting states are tried, since a call that always hid the boxes, or always showed
    // them, would pass with one of them.
    for (bool shown : {false, true}) {
        AppHome t;
        auto& w = t.window();
        w.FWTht.setVisible(shown);
        w.FWGrd.setVisible(shown);
        FieldOnOff::ShowLabFields(t.program, 2);
        EXPECT_EQ(w.FWTht.Visible(), shown);
        EXPECT_EQ(w.FWGrd.Visible(), shown);
        // Index 0 does hide FWTht; only the round that began with it shown proves this.
        FieldOnOff::ShowLabFields(t.program, 0);
        EXPECT_FALSE(w.FWTht.Visible());
    }
}
