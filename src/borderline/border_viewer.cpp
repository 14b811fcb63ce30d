// The border-line viewers: their design, the header rows their loads write, the
// editing of the allowances, the SAVE, OK, help and extensive-check commands.

#include "borderline/border_viewer.h"

#include "borderline/border_check.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/main_api.h"
#include "forms/forms.h"
#include "grading/grading_dispatch.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

// Both viewers use this as their background; the paler colour below sets off the message labels of
// the cut viewer.
constexpr forms::Color kViewerBack = forms::rgb(109, 230, 233);
constexpr forms::Color kLabelBack = forms::rgb(192, 255, 255);

// Rows 0 and 1 of a result grid in bold, cell by cell.
void boldHeaderRows(forms::Grid& grid) {
    // The grid must already have its final column count here, since Cols() bounds the loop: a
    // column added later would keep a plain heading.
    for (int r = 0; r <= 1; ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            // The bold setting acts on the current cell alone, so row and column are selected
            // first. The selection is left on the last cell of row 1.
            grid.setRow(r);
            grid.setCol(c);
            grid.setCellFontBold(true);
        }
}

// Sets a flag for as long as a command runs, also when it fails.
class Running {
public:
    // Holds a reference, so the flag must outlive this object. The old value is not remembered:
    // the destructor clears the flag whatever it was, which is why each command tests it and
    // returns before it creates a Running.
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    // A copy would clear the flag at its own end, while the command that set it was still running.
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
};

}  // namespace

// The grid has no edit box of its own here, so each key press rebuilds the whole cell text. The
// text is not checked as a number at this point; for the cut allowances LoadCutLimits does that
// later, when it reads the stored text through Val.
void editLimitCell(Program& program, forms::Grid& grid, int& keyAscii, bool lettersAllowed) {
    if (grid.Col() != 1) return;
    if (keyAscii == forms::KeyCodes::Back) {
        const std::string& text = grid.Text();
        // An empty cell stays empty: without the test above, size() - 1 would wrap round to a huge
        // length.
        if (!text.empty()) grid.setText(text.substr(0, text.size() - 1));
        return;
    }
    const bool digitOrPoint = keyAscii == '.' || (keyAscii >= '0' && keyAscii <= '9');
    // Codes 45 to 57 are the minus sign, the point, the slash and the digits. The cut viewer
    // passes true and so accepts "-0.5"; the symmetry viewer passes false, and there the minus is
    // refused and only "0.5" can be typed.
    const bool accepted = lettersAllowed ? (keyAscii >= 45 && keyAscii <= 57) || (keyAscii >= 'A' && keyAscii <= 'Z') ||
                                               (keyAscii >= 'a' && keyAscii <= 'z')
                                         : digitOrPoint;
    if (accepted) {
        grid.setText(grid.Text() + static_cast<char>(keyAscii));
        return;
    }
    // keyAscii is a reference, so setting it to 0 tells the caller that the key was swallowed.
    // Accepted keys and Backspace leave it as it came.
    keyAscii = 0;
    program.forms.host().beep();
}

// ==== Border Line Viewer ==========================================================

FrmLimit::FrmLimit(Program& program) : Form("FrmLimit"), program_(program) {
    setCaption("Border Line Viewer");
    setBackColor(kViewerBack);
    Move(0, 0, 11625, 5370);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);

    MSF.Move(0, 0, 6555, 4275);
    // Rows 0 and 1 hold the headings, so the layouts put their first parameter in row 2.
    MSF.setFixedRows(2);
    // The limits grid holds its names and limits whole, without scrolling sideways.
    ssGrid.Move(6630, 0, 4935, 4275);
    ssGrid.setToolTipText("Use Backspace to edit this value");
    // With no fixed rows the headings of this grid are ordinary cells, and its rows keep the same
    // numbers as those of MSF.
    ssGrid.setFixedRows(0);
    ssGrid.KeyPress = [this](int& keyAscii) { editLimitCell(program_, ssGrid, keyAscii, true); };

    extensiveCheckButton.setCaption("&Extensive Border Check");
    extensiveCheckButton.setToolTipText("Do Extensive Border Checking");
    extensiveCheckButton.Move(7800, 4320, 2925, 525);
    extensiveCheckButton.Click = [this] { Command1_Click(); };
    BtnSetLimit.setCaption("&SAVE");
    BtnSetLimit.setToolTipText("Save Parameters");
    BtnSetLimit.Move(9360, 4920, 1365, 405);
    BtnSetLimit.Click = [this] { BtnSetLimit_Click(); };
    BtnOK.setCaption("&OK");
    BtnOK.setToolTipText("OK and Exit");
    BtnOK.Move(7830, 4920, 1365, 405);
    BtnOK.Click = [this] { BtnOK_Click(); };

    // Shown only around a running check: Command1_Click and Border_line_Click switch it on before
    // the check and off after it.
    refreshingLabel.setCaption("Refreshing Data ..Please wait");
    refreshingLabel.Move(120, 4320, 7575, 250);
    refreshingLabel.setBackColor(kLabelBack);
    downgradeNote.setCaption(
        "***  Digging / Painting / Girdle Descriptions and Diamond Cut Symmetry and Polish Symmetry may "
        "reduces the Overall grade");
    downgradeNote.Move(120, 4920, 7575, 405);
    downgradeNote.setWordWrap(true);
    downgradeNote.setBackColor(kLabelBack);
    downgradeNote.setForeColor(forms::rgb(255, 0, 0));
    downgradeNote.setFontBold(true);

    // The legend, left to right: legendLabels(4), then legendLabels(0) to legendLabels(3).
    struct Legend {
        int index;
        const char* text;
        forms::Color back;
        const char* tip;
    };
    const Legend legend[] = {
        {4, "Borders", forms::rgb(192, 192, 255), "Very Close Border Degrade"},
        {0, "Very Close", forms::rgb(255, 0, 0), "Very Close Border Degrade"},
        {1, " Close", forms::rgb(255, 128, 128), " Close Border Degrade"},
        {2, "Very Close", forms::rgb(0, 255, 0), "Very Close Border Upgrade"},
        {3, "Close", forms::rgb(192, 255, 192), "Very Close Border Upgrade"},
    };
    // The step equals the label width, so the five labels join without a gap: they start at 120,
    // 1575, 3030, 4485 and 5940. The order on screen is that of the array, while index only picks
    // the control.
    double left = 120;
    for (const Legend& item : legend) {
        forms::Label& label = legendLabels[item.index];
        label.setCaption(item.text);
        label.setBackColor(item.back);
        label.setToolTipText(item.tip);
        label.setFontBold(true);
        label.Move(left, 4600, 1455, 300);
        left += 1455;
    }
    legendLabels[4].setForeColor(forms::rgb(0, 0, 255));

    helpMenu.setCaption("&Help");
    helpMenu.Click = [this] { hk1_Click(); };
}

// Every statement with errors ignored.
void FrmLimit::Form_Load() {
    using vb::step;
    // Two columns for caption and value, then three for each of seven scenarios: 2 + 3 * 7 = 23.
    // Scenario s takes columns 2 + 3 * s to 4 + 3 * s, so scenario 6 ends in column 22, the last
    // one.
    step([&] { MSF.setCols(23); });
    step([&] { MSF.setTextMatrix(1, 0, "GIA_VALUES"); });
    step([&] { MSF.setTextMatrix(1, 1, "VUVIDE"); });
    for (int s = 0; s <= 6; ++s) {
        step([&] { MSF.setTextMatrix(1, 2 + 3 * s, "-"); });
        step([&] { MSF.setTextMatrix(1, 3 + 3 * s, ""); });
        step([&] { MSF.setTextMatrix(1, 4 + 3 * s, "+"); });
    }
    for (int c = 2; c <= 4; ++c) step([&] { MSF.setTextMatrix(0, c, "Fixed"); });
    // The scenario groups: the shifted proportion and the direction of its shift.
    const char* prefixes[] = {"Tbl :  ", "Tbl :  ", "Pav :  ", "Pav :  ", "Crn :  ", "Crn :  "};
    // Odd scenarios shift down and even ones up. Scenario 3, for example, gets "Pav :  -" over
    // columns 11 to 13, and scenario 4 gets "Pav :  +" over columns 14 to 16.
    for (int s = 1; s <= 6; ++s) {
        const std::string caption = std::string(prefixes[s - 1]) + (s % 2 == 1 ? "-" : "+");
        for (int c = 2 + 3 * s; c <= 4 + 3 * s; ++c) step([&] { MSF.setTextMatrix(0, c, caption); });
    }
    // Free merging joins neighbouring cells with equal text, which turns the three equal captions
    // of a scenario into one wide heading. It is switched on for row 0 alone, so the minus and
    // plus signs of row 1 stay apart.
    step([&] { MSF.setMergeCells(forms::GridMerge::Free); });
    step([&] { MSF.setMergeRow(0, true); });
    step([&] { boldHeaderRows(MSF); });
    step([&] { MSF.setColWidth(0, 2500); });
    step([&] { MSF.setColWidth(22, 1000); });

    step([&] { ssGrid.setColWidth(0, 3000); });
    step([&] { ssGrid.setColWidth(1, 1200); });
    step([&] { ssGrid.setTextMatrix(0, 0, "PARAMETERS"); });
    step([&] { ssGrid.setTextMatrix(0, 1, "LIMITS"); });
    step([&] { ssGrid.setTextMatrix(1, 0, ""); });
    step([&] { ssGrid.setTextMatrix(1, 1, ""); });
}

// Limits typed since the last SAVE are dropped with the window: they live in the grid only until
// BtnSetLimit_Click writes them to the registry.
void FrmLimit::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == forms::KeyCodes::Escape) Unload();
}

// Hidden first; the unload goes on, so the next use loads the window afresh.
void FrmLimit::Form_Unload(int& /*cancel*/) { Hide(); }

void FrmLimit::Command1_Click() {
    // The flag is shared with BtnSetLimit_Click, so neither command can start while the other, or
    // itself, is still running.
    if (commandRunning_) return;
    Running running(commandRunning_);
    // SaveBorderLineData writes nothing while this is 1, so it is cleared to let the new marks
    // replace the row of the earlier check.
    program_.borderline.BorderChecked = 0;
    refreshingLabel.setVisible(true);
    // Repaints at once, so that the waiting message is on screen before the check occupies the
    // program.
    Refresh();
    // The command sweeps the shifted scenarios this once: the option stays as the grader set
    // it, so the next stone, the settings window and the options file it writes keep it.
    checkCutBorderOfKind(program_, -1, true);
    refreshingLabel.setVisible(false);
    Refresh();
    storeCheckedBorder(program_);
}

void FrmLimit::BtnSetLimit_Click() {
    if (commandRunning_) return;
    Running running(commandRunning_);
    // The laboratory's own branch, and the same path LoadCutLimits reads; the two must be changed
    // together.
    const std::string key = "SOFTWARE\\Brillora\\Limits\\" + program_.borderline.LabRegKey;
    for (int i = 0; i < ssGrid.Rows(); ++i) {
        // The value name is the first 17 characters of the caption without outer spaces.
        // LoadCutLimits cuts it the same way, so a different length on one side would lose the
        // stored allowances.
        const std::string name = vb::Trim(vb::Left(ssGrid.TextMatrix(i, 0), 17));
        program_.common.SettingsApi.RegMakeKey(name, ssGrid.TextMatrix(i, 1), HKEY_CURRENT_USER, key);
    }
    // Checked after the loop has written every row, because LoadCutLimits takes the allowances
    // from the registry and not from what was typed.
    checkCutBorderOfStoneShown(program_, -1);
    storeCheckedBorder(program_);
}

void FrmLimit::hk1_Click() {
    // The step swallows an error of the help call, so a failing help leaves the viewer open and
    // usable.
    vb::step([&] { platform::runHookOrSay(program_.folder, program_.dialogs(), "Gia_Cut_help.bat", "The help"); });
}

// ==== Border Line Symmetry Viewer ===================================================

frmlimit_sym::frmlimit_sym(Program& program) : Form("frmlimit_sym"), program_(program) {
    setCaption("Border Line Symmetry Viewer");
    setBackColor(kViewerBack);
    Move(0, 0, 12120, 6945);
    setBorderStyle(forms::FormBorder::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);

    MSF.Move(0, 0, 6915, 6195);
    MSF.setFixedRows(2);
    ssGrid.Move(6990, 0, 4935, 6195);
    ssGrid.setToolTipText("Use Backspace to edit this value");
    ssGrid.setFixedRows(0);
    // The last argument is false: this grid takes digits and the point only, so a negative
    // allowance cannot be typed.
    ssGrid.KeyPress = [this](int& keyAscii) { editLimitCell(program_, ssGrid, keyAscii, false); };

    BtnSetLimit.setCaption("SAVE");
    BtnSetLimit.Move(10680, 6390, 1245, 405);
    BtnSetLimit.Click = [this] { BtnSetLimit_Click(); };
    BtnOK.setCaption("OK");
    BtnOK.Move(5670, 6390, 1245, 405);
    BtnOK.Click = [this] { BtnOK_Click(); };
    helpMenu.setCaption("Help");
    helpMenu.Click = [this] { hlpp1_Click(); };
}

// Unlike the cut viewer's load, no statement here is shielded, so an error ends the load and
// reaches the caller.
void frmlimit_sym::Form_Load() {
    MSF.setCols(6);
    const char* headings[] = {"PARAMETERS", "Border", "X-", "X", "X+", "Abbr"};
    for (int c = 0; c <= 5; ++c) MSF.setTextMatrix(1, c, headings[c]);
    MSF.setTextMatrix(0, 0, "");
    MSF.setTextMatrix(0, 1, "");
    // The same name in columns 2 to 5 merges into one heading over the four, so LabDisplayName has
    // to be set before this window loads.
    for (int c = 2; c <= 5; ++c) MSF.setTextMatrix(0, c, program_.borderline.LabDisplayName);
    MSF.setMergeCells(forms::GridMerge::Free);
    MSF.setMergeRow(0, true);
    boldHeaderRows(MSF);
    const double widths[] = {2500, 1000, 800, 800, 800, 800};
    for (int c = 0; c <= 5; ++c) MSF.setColWidth(c, widths[c]);

    ssGrid.setColWidth(0, 3000);
    ssGrid.setColWidth(1, 1200);
    ssGrid.setTextMatrix(0, 0, "PARAMETERS");
    ssGrid.setTextMatrix(0, 1, "          LIMITS");
    ssGrid.setTextMatrix(1, 1, "");
}

void frmlimit_sym::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == forms::KeyCodes::Escape) Unload();
}

void frmlimit_sym::BtnSetLimit_Click() {
    // A branch apart from the cut allowances, so a symmetry limit cannot overwrite a cut limit of
    // the same name.
    const std::string key = "SOFTWARE\\Brillora\\Limits_sym\\" + program_.borderline.LabRegKey;
    for (int i = 0; i < ssGrid.Rows(); ++i) {
        // Spaces become underscores first and plus signs go afterwards, so "A + B" is stored as
        // "A__B", with both underscores kept. Whatever reads these allowances has to build the
        // name in the same way.
        const std::string name = vb::Replace(vb::Replace(ssGrid.TextMatrix(i, 0), " ", "_"), "+", "");
        program_.common.SettingsApi.RegMakeKey(name, ssGrid.TextMatrix(i, 1), HKEY_CURRENT_USER, key);
    }
    // Only after the loop, which still reads the names and limits from this window's grid.
    Unload();
    // The GIA symmetry calculated again with the new allowances, then checked and shown;
    // what the check found is what the records and the report shown say.
    refreshGiaSymmetry(program_);
    // Also regrades every laboratory, so the store that follows sees the new marks and the new
    // grades together.
    Border_line_Sym_Click(program_);
    storeCheckedBorder(program_);
}

void frmlimit_sym::hlpp1_Click() {
    vb::step([&] { platform::runHookOrSay(program_.folder, program_.dialogs(), "Gia_sym_help.bat", "The help"); });
}

// The main window's "SAFE CUT BORDER" and "SAFE SYM BORDER" buttons.
void Border_line_Click(Program& program) {
    auto& viewer = program.forms.get<FrmLimit>(program);
    // Shown before the check so that the waiting message can be seen; the check itself fills the
    // window.
    viewer.Show();
    viewer.refreshingLabel.setVisible(true);
    viewer.Refresh();
    // The result is kept until the window is back in front; when no check was made, nothing is
    // stored and the earlier records stay.
    const bool checked = checkCutBorderOfStoneShown(program, -1);
    viewer.refreshingLabel.setVisible(false);
    viewer.Show();
    viewer.SetFocus();
    viewer.BtnOK.SetFocus();
    program.app.windowViews->startSafeCutTimer();
    // What a check found is what the records and the report shown say, as the button does.
    if (checked) storeCheckedBorder(program);
}

// The marks are made first and the regrading follows. Nothing is stored here: the symmetry
// viewer's SAVE calls storeCheckedBorder itself after this returns.
void Border_line_Sym_Click(Program& program) {
    CheckSymBorder(program, -1);
    FindClass(program, -1);
}

}  // namespace facetrix
