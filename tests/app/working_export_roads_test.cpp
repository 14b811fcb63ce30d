// The working export replaced beside the program after its stone was graded (the scanner
// writes a new one for every stone) is read again by the window's commands: each of them
// checks it as the start-up road does, and one the program cannot grade is refused with
// the same reason, before anything of it is imported, graded or stored.
#include "forms/windows/main_window_controls.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/database_dump.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The sample with TABLE_PC removed, emptied, written "-" or with its name garbled.
std::string withoutTable(std::string text, const char* value) {
    const auto at = text.find("\nTABLE_PC=") + 1;
    const auto end = text.find('\n', at) + 1;
    if (!value)
        text.erase(at, end - at);
    else if (std::string(value) == "garbled")
        text[at] = 'Q';
    else
        text.replace(at, end - at, std::string("TABLE_PC=") + value + "\r\n");
    return text;
}

int entryOf(const forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return i;
    ADD_FAILURE() << "no entry " << text;
    return -1;
}

struct Road {
    const char* name;
    std::function<void(GradedHome&)> press;
};

const Road kRoads[] = {
    {"Load Reports", [](GradedHome& t) { t.window().loadReportsButton.click(); }},
    {"the cut laboratory list",
     [](GradedHome& t) {
         auto& w = t.window();
         w.cboCutLab.userChoose(entryOf(w.cboCutLab, w.cboCutLab.Text() == "AGS" ? "GIA" : "AGS"));
     }},
    {"New Reports", [](GradedHome& t) { t.window().ToolBar.userClick(24); }},
    {"Refresh Reports", [](GradedHome& t) { t.window().refreshReportsButton.click(); }},
    {"Recut in [EX] Sym", [](GradedHome& t) { t.window().recutGradeSymButtons[0].click(); }},
    {"the stone-data export", [](GradedHome& t) { t.exportStoneData(); }},
};

}  // namespace

TEST(WorkingExportRoads, AnExportTheProgramCannotGradeIsReadByNoCommand) {
    GradedHome t("older_generation.txt");
    t.road();
    ASSERT_TRUE(t.program.input.StoneLoaded);
    const std::string sample = t.read("Test.txt");
    t.write("images.txt", "Photo.jpg\r\n");
    for (const char* value : {static_cast<const char*>(nullptr), "", "-", "garbled"}) {
        const std::string changed = withoutTable(sample, value);
        t.write("Test.txt", changed);
        for (const Road& road : kRoads) {
            SCOPED_TRACE(std::string(road.name) + ", TABLE_PC " + (value ? value : "removed"));
            const auto records = facetrix::testing::dumpDatabase(t.home() / "Reports.mdb").rows;
            const auto prompts = t.dialogs.prompts().size();
            road.press(t);
            const auto shown = t.dialogs.prompts();
            ASSERT_EQ(shown.size(), prompts + 1);
            EXPECT_NE(shown.back().find("The scan export \"Test.txt\" has no readable TABLE_PC: a round brilliant is "
                                        "not graded without it."),
                      std::string::npos)
                << shown.back();
            EXPECT_NE(shown.back().find("Nothing of it was read, graded or stored"), std::string::npos);
            EXPECT_EQ(facetrix::testing::dumpDatabase(t.home() / "Reports.mdb").rows, records);
            EXPECT_EQ(t.read("Test.txt"), changed) << "nothing appended to the export";
            EXPECT_EQ(t.program.forms.find<ReportForm>(), nullptr) << "no report window of the export";
            EXPECT_FALSE(std::filesystem::exists(t.home() / "OvLog.txt")) << "no photo exported";
        }
    }

    // The sample back: the same commands read it again.
    t.write("Test.txt", sample);
    const auto prompts = t.dialogs.prompts().size();
    t.window().loadReportsButton.click();
    t.window().ToolBar.userClick(24);
    EXPECT_EQ(t.dialogs.prompts().size(), prompts);
    ASSERT_NE(t.program.forms.find<ReportForm>(), nullptr);
    EXPECT_TRUE(t.program.forms.find<ReportForm>()->isLoaded());
}
