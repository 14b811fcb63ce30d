// The main window's report controls: the report list and its buttons, the print timer,
// the User Information frame's lists, and the events they raise.

#include "app/frmgrading.h"
#include "app/report_commands.h"
#include "app/report_pictures_and_menus.h"
#include "app/stone_commands.h"
#include "forms/tab_order.h"
#include "program.h"
#include "reports/report_file_export.h"

namespace facetrix {

// Sets up the report part of the main window in one pass: captions, tooltips, the print timer, the
// User Information frame, then the event handlers. One table of ten fields drives the frame, so
// caption, position and tab place of a field come from the same row. The handlers hold no logic of
// their own; they pass the program on to the report commands, and those for export and print go
// through runOnStone with the command to run. They keep a reference to the program, which must
// therefore outlive these controls.
void frmgrading::designReportControls() {
    Program& program = this->program();
    selectReportButton.setCaption("&Select ");
    refreshReportsButton.setCaption("&Refresh Reports");
    loadReportsButton.setCaption("Load Reports");
    printTimer.setInterval(5000);
    // Off from the start, so no tick can reach Timer2_Timer until something enables the timer.
    printTimer.setEnabled(false);
    for (auto& button : cmdsd) {
        const int i = button.Index();
        // Button 12 is tested before the general case, which would call it 13. The general case
        // turns the zero-based index into a key number: index 8 gives 9, index 11 gives 12.
        button.setToolTipText(i < 7    ? "Define Function Keys and use this shortcut keys"
                              : i == 7 ? "Define Function Keys --10 and use this as QR CODE"
                              : i == 12
                                  ? "User Data Box"
                                  : "Define Function Keys --" + std::to_string(i + 1) + " and use this as QR CODE");
    }
    cmdsd(8).setCaption("F9 Qrcode");
    cmdsd(9).setCaption("F10 Qrcode");
    cmdsd(10).setCaption("F11 Qrcode");
    cmdsd(11).setCaption("F12 QrCode");

    // The User Information frame: two columns, Symmetry the last field.
    frmUserData.setToolTipText("Double Click to Hide/UnHide this window");
    // The frame opens in the place of the report display ("winpos.txt"): in front of it.
    frmUserData.ZOrder(0);
    // The order of the rows is the tab order: down column 0, then down column 1. UserBox[2] has no
    // row, as the Operator field is a combo box.
    const struct {
        const char* caption;
        forms::Control* control;
        int column, row;
    } fields[] = {{"Lot ID", &UserBox[0], 0, 0},        {"Kapan No", &UserBox[1], 0, 1},
                  {"Operator", &UserComboOpt[0], 0, 2}, {"Machine", &UserBox[3], 0, 3},
                  {"Company", &UserBox[4], 0, 4},       {"Color", &UserComboOpt[1], 1, 0},
                  {"Clarity", &UserComboOpt[2], 1, 1},  {"Weight (M)", &UserBox[5], 1, 2},
                  {"Polish", &UserComboOpt[3], 1, 3},   {"Symmetry ", &UserComboOpt[4], 1, 4}};
    // The ten fields follow one another in the window's tab order from the first one's place.
    const int firstPlace = UserBox[0].TabIndex();
    // Counts the caption labels and the tab places together, so it may rise only in the loop's
    // last statement, after the label was picked. Symmetry, the tenth field, gets firstPlace + 9.
    int tab = 0;
    for (const auto& f : fields) {
        auto& label = userDataCaptions[tab];
        label.setContainer(frmUserData);
        label.setCaption(f.caption);
        label.Move(120 + f.column * 3840, 360 + f.row * 540, 1200, 300);
        f.control->setContainer(frmUserData);
        // Columns are 3840 apart and rows 540. Symmetry (column 1, row 4) lands at left 5190, top
        // 2490.
        f.control->Move(1350 + f.column * 3840, 330 + f.row * 540, 2220, 315);
        forms::placeInTabOrder(*f.control, firstPlace + tab++);
    }
    UserBox[2].setVisible(false);
    addOperatorButton.setContainer(frmUserData);
    addOperatorButton.setCaption("...");
    // On the Operator row, just right of its box: that box ends at 1350 + 2220 = 3570, and the
    // button fills 3600 to 3900, short of the second column's captions at 3960.
    addOperatorButton.Move(3600, 330 + 2 * 540, 300, 315);

    openReportsPicture.setToolTipText("Open Reports");

    cboReportName.Click = [&program] { cboReportName_Click(program); };
    refreshReportsButton.Click = [&program] { refreshReportsCommand(program); };
    showReportAgainButton.Click = [&program] { Command3_Click(program); };
    loadReportsButton.Click = [&program] { loadReportsCommand(program); };
    selectReportButton.Click = [&program] { Command8_Click(program); };
    Command_exp.Click = [&program] { runOnStone(program, stoneCommand::reportExport); };
    printTimer.Tick = [&program] { Timer2_Timer(program); };
    pttt.Click = [&program] { runOnStone(program, stoneCommand::print); };
    cmdsd.on(&forms::CommandButton::MouseMove,
             [&program](int i, int, int, double, double) { cmdsd_MouseMove(program, static_cast<int16_t>(i)); });
    cboCutLab.Click = [&program] { cboLab_Click(program); };
    cboSymLab.Click = [&program] { cboLab_Click(program); };
    // Entering a box selects its text from the start, so that typing replaces the old value.
    UserBox.on(&forms::TextBox::GotFocus, [this](int i) {
        UserBox[i].setSelStart(0);
        UserBox[i].setSelLength(static_cast<int>(UserBox[i].Text().size()));
    });
    UserComboOpt.on(&forms::ComboBox::LostFocus,
                    [&program](int i) { UserComboOpt_LostFocus(program, static_cast<int16_t>(i)); });
    addOperatorButton.Click = [&program] { Command7_Click(program); };
    Image_act.Click = [&program] { showReportPicture(program, ReportPicture::Simple); };
    simpleReportPicture.Click = [&program] { showReportPicture(program, ReportPicture::Simple); };
    Image_grd_act.Click = [&program] { showReportPicture(program, ReportPicture::Diameter); };
    openReportsPicture.Click = [&program] { Image6_Click(program); };
    ToolBar.ButtonMenuClick = [&program](forms::ToolbarButton& button, int entry) {
        ToolBar_ButtonMenuClick(program, button, entry);
    };
}

}  // namespace facetrix
