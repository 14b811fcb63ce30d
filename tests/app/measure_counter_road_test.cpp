// The measure counter counts scans: a stone read again for a recut is the same measurement,
// whatever the re-measure limit.

#include "common/grading_state.h"
#include "common/result_panel.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "platform/program_end.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

// With the counter on and a limit of 2, the poor stone's scan is measurement 1. The recuts
// in symmetry and the tool bar's recut start again from the stone as loaded (its export
// read again): none is a new measurement, so none makes an archive copy, logs a line,
// marks the stone's number in the recut record or ends the program at the limit (the
// second one ended it, its work lost).
TEST(MeasureCounterRoad, ARecutReadsTheStoneAgainWithoutMeasuringIt) {
    GradedHome t("poor_stone.txt");
    const auto archive = t.home() / "archive";
    std::filesystem::create_directories(archive);
    t.write("Stone_Export.txt", "\".txt\",\"Test.txt\",\"" + archive.string() + "\",\"_\",\"-\"\r\n");
    t.options({{"Stn", "1"}, {"Lmt", "2"}, {"Fast", "0"}, {"Double", "1"}, {"Str", "50.0"}, {"Upr", "80.0"}});
    t.road();
    auto& w = t.window();
    const auto copies = [&] {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(archive)) ++n;
        return n;
    };
    ASSERT_EQ(copies(), 1);
    const std::string id = t.program.input.StoneIdWithCounter;
    ASSERT_EQ(t.program.input.StoneIdCounter, "1");
    const std::string log = t.read("Stone_Name.txt");
    const std::string label = t.program.grading.panel[panelRow::StoneName];

    struct Press {
        const char* name;
        void (*press)(frmgrading&);
    };
    const Press presses[] = {
        {"Recut in [EX] Sym", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }},
        {"Recut in [EX] Sym again", [](frmgrading& w) { w.recutGradeSymButtons[0].click(); }},
        {"Recut in [VG] Sym", [](frmgrading& w) { w.recutGradeSymButtons[1].click(); }},
        {"the tool bar's recut", [](frmgrading& w) { w.ToolBar.userClick(w.ToolBar.Buttons("AutoGRD").Index()); }},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        ASSERT_NO_THROW(p.press(w));
        EXPECT_EQ(copies(), 1);
        EXPECT_EQ(t.read("Stone_Name.txt"), log);
        EXPECT_EQ(t.program.input.StoneIdWithCounter, id);
        EXPECT_EQ(t.program.input.StoneIdCounter, "1");
        EXPECT_EQ(t.program.grading.panel[panelRow::StoneName], label);
        EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_STONE_ID_Cntr"), "1");
        for (const auto& prompt : t.dialogs.prompts()) EXPECT_EQ(prompt.find("not allowed"), std::string::npos);
    }
    t.program.forms.closeDown();
}
