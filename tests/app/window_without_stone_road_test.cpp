// The main window opened from the report window of an oval ("User Data") shows no stone. Every
// command that acts on the stone shown, by every road to it (menu, key, tool bar, button,
// picture, preset, box, arrow), is refused there: it says that the window shows no stone,
// naming the command, asks nothing else, and changes nothing: no record, no value, no file
// beside the program, no viewer opened.
#include "borderline/border_viewer.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "support/database_dump.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace facetrix;
using facetrix::testing::dumpDatabase;
using facetrix::testing::GradedHome;
namespace fs = std::filesystem;

namespace {

struct Press {
    const char* road;     // how the grader reaches the command
    std::string command;  // as the refusal names it
    std::function<void(GradedHome&)> press;
};

frmgrading& mainWindow(GradedHome& t) { return t.window(); }

void key(GradedHome& t, int code, int shift = 0) { mainWindow(t).keyDown(nullptr, code, shift); }

void toolBar(GradedHome& t, const char* button) {
    auto& bar = mainWindow(t).ToolBar;
    bar.userClick(bar.Buttons(button).Index());
}

void typed(GradedHome& t, int box, const char* text) {
    auto& w = mainWindow(t);
    w.TeBox[box].setText(text);
    w.keyDown(&w.TeBox[box], 13, 0);
}

// Every file beside the program, with its size and the time it was last written.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> folderFiles(GradedHome& t) {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(t.home()))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

const std::vector<Press>& presses() {
    static const std::vector<Press> all = {
        {"File > Save...", "Save...", [](GradedHome& t) { mainWindow(t).MnuSaveYKData.click(); }},
        {"the tool bar's Export/Save Data", "Save...", [](GradedHome& t) { toolBar(t, "ExpYKData"); }},
        {"File > Save As...", "Save As...", [](GradedHome& t) { mainWindow(t).MnuSaveAsYKData.click(); }},
        {"File > Open Out.txt", "Open Out.txt", [](GradedHome& t) { mainWindow(t).mnu_text.click(); }},
        {"File > Save DMC Data...", "Save DMC Data...", [](GradedHome& t) { mainWindow(t).MnuSaveDMCData.click(); }},
        {"File > Export Data...", "Export Data...", [](GradedHome& t) { mainWindow(t).MnuExpData.click(); }},
        {"File > Export DMC Data", "Export DMC Data", [](GradedHome& t) { mainWindow(t).MnuDMC.click(); }},
        {"File > Vuvide Data Export...", "Vuvide Data Export...",
         [](GradedHome& t) { mainWindow(t).MnuStoneDataExport.click(); }},
        {"Data > Actual", "The actual view", [](GradedHome& t) { mainWindow(t).MnuActual.click(); }},
        {"key A", "The actual view", [](GradedHome& t) { key(t, 'A'); }},
        {"the tool bar's Actual Data", "The actual view", [](GradedHome& t) { toolBar(t, "ActData"); }},
        {"RELOAD ACTUAL DATA", "The actual view", [](GradedHome& t) { mainWindow(t).reloadActualButton.click(); }},
        {"Data > Recut", "The recut view", [](GradedHome& t) { mainWindow(t).MnuRecut.click(); }},
        {"key R", "The recut view", [](GradedHome& t) { key(t, 'R'); }},
        {"View > DiamCalc", "DiamCalc", [](GradedHome& t) { mainWindow(t).MnuDiamCalc.click(); }},
        {"the tool bar's Diam-Viewer", "DiamCalc", [](GradedHome& t) { toolBar(t, "DMview"); }},
        {"the DiamCalc picture of the stone as loaded", "The DiamCalc file of the stone as loaded",
         [](GradedHome& t) { mainWindow(t).diamCalcOriginalPicture.Click(); }},
        {"the DiamCalc picture of the recut", "The DiamCalc file of the recut",
         [](GradedHome& t) { mainWindow(t).diamCalcRecutPicture.Click(); }},
        {"View > FacetWare Data Entry Form", "The FacetWare data entry",
         [](GradedHome& t) { mainWindow(t).MnuGiaFacetWareData.click(); }},
        {"the tool bar's FacetWare", "The FacetWare data entry", [](GradedHome& t) { toolBar(t, "GiaFacet"); }},
        {"View > GIA Facetware Symmetry", "The symmetry details",
         [](GradedHome& t) { mainWindow(t).Giasym_entry.click(); }},
        {"D...", "The symmetry details", [](GradedHome& t) { mainWindow(t).BtnDetailsAGS.click(); }},
        {"the border button", "The border check", [](GradedHome& t) { mainWindow(t).Border_line.click(); }},
        {"key B", "The border check", [](GradedHome& t) { key(t, 'B'); }},
        {"the tool bar's border check", "The border check", [](GradedHome& t) { toolBar(t, "ChLmt"); }},
        {"the symmetry border button", "The symmetry border check",
         [](GradedHome& t) { mainWindow(t).Border_line_sym.click(); }},
        {"Remove BorderLine Case", "Remove BorderLine Case",
         [](GradedHome& t) { mainWindow(t).Remove_border.click(); }},
        {"PRINT", "Print", [](GradedHome& t) { mainWindow(t).printButton.click(); }},
        {"Print", "Print", [](GradedHome& t) { mainWindow(t).pttt.click(); }},
        {"key P", "Print", [](GradedHome& t) { key(t, 'P'); }},
        {"Export", "The report export", [](GradedHome& t) { mainWindow(t).Command_exp.click(); }},
        {"the report button F1", "The report key F1", [](GradedHome& t) { mainWindow(t).cmdsd[0].click(); }},
        {"key F3", "The report key F3", [](GradedHome& t) { key(t, 114); }},
        {"the QR button F9", "The report key F9", [](GradedHome& t) { mainWindow(t).cmdsd[8].click(); }},
        {"Ctrl+F1", "The preset CTRL+F1", [](GradedHome& t) { key(t, 112, 2); }},
        {"a left press on CTRL+F2", "The preset CTRL+F2",
         [](GradedHome& t) { mainWindow(t).cmdF[2].MouseDown(1, 0, 0, 0); }},
        {"a right press on CTRL+F1", "The preset CTRL+F1",
         [](GradedHome& t) { mainWindow(t).cmdF[1].MouseDown(2, 0, 0, 0); }},
        {"a laboratory tab's caption", "The laboratory tile", [](GradedHome& t) { mainWindow(t).ScLabo[1].Click(); }},
        {"key L", "Refresh Reports", [](GradedHome& t) { key(t, 'L'); }},
        {"key U", "The recut with the stone's own symmetry", [](GradedHome& t) { key(t, 'U'); }},
        {"Data > Auto Recut with same Symmetry", "The recut with the stone's own symmetry",
         [](GradedHome& t) { mainWindow(t).autoRecutSameSymItem.click(); }},
        {"Data > GPlus", "\"G +\"", [](GradedHome& t) { mainWindow(t).gPlusItem.click(); }},
        {"a table typed", "The edit", [](GradedHome& t) { typed(t, stone::Table, "57"); }},
        {"the table's arrow", "The arrow", [](GradedHome& t) { mainWindow(t).UpDown[stone::Table].userStep(true); }},
        {"the star's arrow of five", "The arrow", [](GradedHome& t) { mainWindow(t).UpDown[47].userStep(true); }},
        {"the lower half's arrow of five", "The arrow",
         [](GradedHome& t) { mainWindow(t).UpDown[48].userStep(false); }},
    };
    return all;
}

}  // namespace

TEST(WindowWithoutStone, EveryCommandOnTheStoneShownIsRefusedAndChangesNothing) {
    GradedHome t("oval.txt");
    t.road();
    auto& report = t.program.forms.get<ReportForm>(t.program);
    ASSERT_TRUE(report.isLoaded());
    t.program.forms.runUserRoad([&] { report.cmdsd[9].click(); });
    ASSERT_TRUE(mainWindow(t).Visible());
    // The grader closes the User Information frame the button opened beside it.
    mainWindow(t).frmUserData.setVisible(false);
    mainWindow(t).UserDataOpen = false;
    t.write("out.txt", t.read("Test.txt"));
    t.write("Funcs 2.txt", "40.8\n34.5\n57\n3\n2.5\n3.5\n3\n2.5\n3.5\n3\n2.5\n3.5\n78\n50\n78\n");
    const auto records = dumpDatabase(t.home() / "Reports.mdb").rows;
    const auto files = folderFiles(t);
    const ParamArray values = t.program.input.StoneParams;
    for (const Press& press : presses()) {
        SCOPED_TRACE(press.road);
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad([&] { press.press(t); });
        const auto prompts = t.dialogs.prompts();
        ASSERT_EQ(t.dialogs.calls().size(), 1u) << "one message, no other dialog";
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].rfind("The main window shows no stone: " + press.command + " needs one", 0), 0u)
            << prompts[0];
        EXPECT_EQ(dumpDatabase(t.home() / "Reports.mdb").rows, records) << "no record changed";
        EXPECT_EQ(folderFiles(t), files) << "no file written beside the program";
        EXPECT_EQ(t.program.input.StoneParams, values) << "no value changed";
        const auto* viewer = t.program.forms.find<FrmLimit>();
        EXPECT_FALSE(viewer && viewer->Visible()) << "no border viewer";
    }
}
