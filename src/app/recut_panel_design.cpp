// The main window's frame "AutoRecut": the grid of result columns (EX, VG, GD, FR by
// weight, weight loss, diameter loss and height loss), the recut commands and their
// progress bar, the "G +" label; and the events of the recut commands, the "Data"
// menu's recut entries and the buttons of the DNA and master-stone checks.

#include "app/frmgrading.h"
#include "app/recut_commands.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "export/dna_check.h"
#include "export/master_stone_check.h"
#include "grading/stone_edit.h"
#include "program.h"
#include "recut/recut_columns.h"
#include "recut/recut_search.h"
#include "vb/step.h"

namespace facetrix {

void frmgrading::designRecutControls() {
    Program& program = this->program();
    // A failure of a double-click ends it quietly; the window stays.
    const auto quietly = [](auto&& body, vb::Place where = vb::Place::here()) { vb::firstFailureEnds(body, where); };

    // The frame keeps the place the window shell gives it and grows to hold the grid.
    autoRecutFrame.setWidth(8220);
    autoRecutFrame.setHeight(1800);
    const int columnLeft[] = {4020, 4965, 5910, 6855};
    const forms::Color columnColour[] = {forms::rgb(180, 255, 211), forms::rgb(250, 255, 177),
                                         forms::rgb(255, 230, 187), forms::rgb(255, 205, 201)};
    const int rowTop[] = {600, 945, 1200, 1440};
    const int rowHeight[] = {300, 225, 225, 225};
    const int headerTop[] = {600, 960, 1200, 1440};
    for (auto& header : recutColumnHeaders) {
        const int i = header.Index();
        header.setContainer(autoRecutFrame);
        header.setAlignment(2);
        if (i < 4) {
            header.Move(columnLeft[i], 240, 930, 285);
            header.setBackColor(columnColour[i]);
        } else {
            header.Move(7800, headerTop[i - 4], 315, 225);
            header.setBackColor(forms::rgb(224, 224, 224));
        }
    }
    for (auto& cell : Rct) {
        const int i = cell.Index();
        if (i >= recutCell::kGridCount) {  // outside the grid
            cell.setVisible(false);
            continue;
        }
        cell.setContainer(autoRecutFrame);
        cell.setAlignment(2);
        cell.Move(columnLeft[i % 4], rowTop[i / 4], 930, rowHeight[i / 4]);
        cell.setBackColor(columnColour[i % 4]);
    }
    // The panel's texts as a new window shows them: the headers' names, "-" in the grid
    // and as the recut weight and column.
    showRecutPanel(program.recut.panel = RecutPanel{}, *this);

    // The recut commands in two columns left of the grid.
    recutOriginalSymButton.setContainer(autoRecutFrame);
    recutOriginalSymButton.Move(120, 240, 1890, 330);
    for (auto& button : recutGradeSymButtons) {
        const int i = button.Index();
        button.setContainer(autoRecutFrame);
        button.Move(i < 2 ? 120 : 2070, i < 2 ? 600 + i * 360 : 240 + (i - 2) * 360, 1890, 330);
    }
    ProgressBar_sol.setContainer(autoRecutFrame);
    ProgressBar_sol.Move(2070, 960, 1890, 330);
    Gplus.setCaption("G +");
    Semi_Polish.setCaption("SEMI POLISH");
    CheBxPics.setVisible(false);

    Rct.on(&forms::Label::DblClick,
           [&program, quietly](int index) { quietly([&] { Rct_DblClick(program, static_cast<int16_t>(index)); }); });
    recutColumnHeaders.on(&forms::Label::DblClick, [&program, quietly](int index) {
        quietly([&] { Rct1_DblClick(program, static_cast<int16_t>(index)); });
    });
    recutGradeSymButtons.on(&forms::CommandButton::Click, [&program](int index) {
        int16_t i = static_cast<int16_t>(index);
        Command11_Click(program, i);
    });
    recutOriginalSymButton.Click = [&program] { Command1_Click(program); };
    autoRecutSameSymItem.Click = [&program] { AutoG1_Click(program); };
    autoRecutExcellentSymItem.Click = [&program] { Autog2_Click(program); };
    // A better stone that "G +" keeps is the grader's edit of the stone shown.
    Gplus.Click = [&program] { editedWhenChanged(program, [&] { gPlusOnStoneShown(program, Gplus_Click); }); };
    gPlusItem.Click = [&program] { editedWhenChanged(program, [&] { gPlusOnStoneShown(program, Gpl1_Click); }); };
    cmd_DNA.Click = [&program] { cmd_DNA_Click(program); };
    cmdMaster.Click = [&program] { cmdMaster_Click(program); };
}

}  // namespace facetrix
