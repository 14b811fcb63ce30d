// What the main window shows of an unchanged stone keeps its values, whichever road the
// operator takes that changes no value (a laboratory tab, "Load Reports", "New Reports",
// the actual values); the cut grade takes its own class colour, and "Disable Color"
// leaves every grade and box plain.

#include "app/frmgrading.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/grading_databases.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "forms/color.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "vb/number.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

using Boxes = std::array<std::string, 54>;

Boxes shownBoxes(frmgrading& w) {
    Boxes texts;
    for (int i = 0; i <= 53; ++i) texts[static_cast<std::size_t>(i)] = w.TeBox[i].Text();
    return texts;
}

struct Road {
    const char* name;
    std::function<void(frmgrading&)> run;
};

const Road kRoads[] = {
    {"AGS tab", [](frmgrading& w) { w.TbPic[0].Click(); }},
    {"GIA tab", [](frmgrading& w) { w.TbPic[2].Click(); }},
    {"HRD tab", [](frmgrading& w) { w.TbPic[3].Click(); }},
    {"IGI tab", [](frmgrading& w) { w.TbPic[5].Click(); }},
    {"Load Reports", [](frmgrading& w) { w.loadReportsButton.click(); }},
    {"AGS tab after Load Reports", [](frmgrading& w) { w.TbPic[0].Click(); }},
    {"New Reports", [](frmgrading& w) { w.ToolBar.userClick(24); }},
    {"IIDGR tab after New Reports", [](frmgrading& w) { w.TbPic[7].Click(); }},
    {"GIA tab after Load Reports",
     [](frmgrading& w) {
         w.loadReportsButton.click();
         w.TbPic[2].Click();
     }},
    {"Actual", [](frmgrading& w) { w.MnuActual.click(); }},
};

}  // namespace

TEST(StableDisplay, AnUnchangedStoneKeepsEveryBoxValueOnTheRoadsThatChangeNoValue) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        GradedHome t(sample);
        t.road();
        auto& w = t.window();
        const Boxes atStart = shownBoxes(w);
        const std::string tabs = w.ScLabo[0].Caption() + w.ScLabo[3].Caption() + w.ScLabo[7].Caption();
        for (const Road& road : kRoads) {
            road.run(w);
            const Boxes shown = shownBoxes(w);
            for (int i = 0; i <= 53; ++i) {
                const auto at = static_cast<std::size_t>(i);
                // The same value with its unit; the GIA tab writes the measured value's own
                // text (6.45 where the export wrote 6.450).
                EXPECT_TRUE(facetrix::testing::sameShownValue(shown[at], atStart[at]))
                    << sample << ", box " << i << " after " << road.name << ": " << atStart[at] << " -> " << shown[at];
                // The box shows the value the array holds, the one the laboratories grade.
                if (vb::IsNumeric(t.program.input.StoneParams[at])) {
                    EXPECT_EQ(vb::Val(shown[at]), vb::Val(t.program.input.StoneParams[at]))
                        << sample << ", box " << i << " after " << road.name;
                }
            }
            EXPECT_EQ(w.ScLabo[0].Caption() + w.ScLabo[3].Caption() + w.ScLabo[7].Caption(), tabs)
                << sample << " after " << road.name;
        }
    }
}

// The cut grade label takes GIA's class colour on GIA's tab; the other laboratories'
// tabs leave it as GIA painted it (plain before GIA's tab was ever chosen).
TEST(StableDisplay, TheCutGradeTakesGiasClassColourAndDisableColorLeavesAllPlain) {
    GradedHome good("older_generation.txt");
    good.road();
    GradedHome poor("poor_stone.txt");
    poor.road();
    forms::Color drawn[2];
    int n = 0;
    for (GradedHome* t : {&good, &poor}) {
        auto& w = t->window();
        const auto gia = static_cast<forms::Color>(vb::CLng(t->program.gia.GIAEngine(t->program).result.colour));
        const forms::Color atStart = w.FinalGrade.BackColor();  // the road showed AGS's tab
        ASSERT_NE(atStart, gia);
        struct Step {
            int tab;
            forms::Color drawn;
        };
        // Each tab pressed twice: AGS and AGS Gold before GIA's tab leave the label as it
        // was, every tab after it leaves GIA's colour.
        const Step steps[] = {{0, atStart}, {1, atStart}, {2, gia}, {3, gia}, {4, gia},
                              {5, gia},     {6, gia},     {7, gia}, {0, gia}, {1, gia}};
        for (const Step& step : steps)
            for (int press = 0; press < 2; ++press) {
                w.TbPic[step.tab].Click();
                EXPECT_EQ(w.FinalGrade.BackColor(), step.drawn) << "tab " << step.tab << " " << w.FinalGrade.Caption();
            }
        drawn[n++] = w.FinalGrade.BackColor();
    }
    // The poor stone's grade (GIA-F) is not drawn as the good one's.
    EXPECT_NE(drawn[0], drawn[1]) << poor.window().FinalGrade.Caption();

    auto& w = poor.window();
    w.MnuEnableColor.click();  // "Disable Color"
    const auto plain = [&](const std::string& when) {
        for (int i = 0; i <= 53; ++i) EXPECT_EQ(w.TeBox[i].BackColor(), forms::rgb(255, 255, 255)) << i << " " << when;
        EXPECT_EQ(w.FinalGrade.BackColor(), forms::SystemColors::ButtonFace) << when;
        EXPECT_EQ(w.aSYM.BackColor(), forms::rgb(255, 255, 255)) << when;
    };
    plain("at once");
    for (int tab = 0; tab <= 7; ++tab) {
        w.TbPic[tab].Click();
        plain("tab " + std::to_string(tab));
    }
    w.loadReportsButton.click();
    plain("after Load Reports");
    w.MnuEnableColor.click();
    w.TbPic[2].Click();
    EXPECT_EQ(w.FinalGrade.BackColor(),
              static_cast<forms::Color>(vb::CLng(poor.program.gia.GIAEngine(poor.program).result.colour)));
}

// An edit stays the stone the window shows through the report commands, whose FacetWare
// figures come from the scan's GIA-rounded values.
TEST(StableDisplay, AnEditStaysShownThroughLoadReportsAndNewReports) {
    GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    typeIntoBox(w, 2, "62");
    const std::string agsTab = w.ScLabo[0].Caption();
    ASSERT_EQ(t.program.input.StoneParams[stone::Table], "62");
    for (const Road& road : {kRoads[4], kRoads[6]}) {
        const Boxes edited = shownBoxes(w);
        road.run(w);
        EXPECT_EQ(shownBoxes(w), edited) << road.name;
        EXPECT_EQ(t.program.input.StoneParams[stone::Table], "62") << road.name;
        w.TbPic[0].Click();
        EXPECT_EQ(w.ScLabo[0].Caption(), agsTab) << "the edited stone graded again after " << road.name;
    }
}
