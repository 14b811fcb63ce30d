// The design of the main window's shell: captions, places and wiring of the timers,
// indicators, laboratory tabs, result fields, lock boxes and spinners, buttons, the
// tool bar and the menu bar.

#include "app/commands_on_stone_shown.h"
#include "app/frmgrading.h"
#include "app/main_window_shell.h"
#include "app/recut_commands.h"
#include "app/report_commands.h"
#include "app/scan_export_open.h"
#include "app/stone_commands.h"
#include "app/stone_file_open.h"
#include "borderline/border_check.h"
#include "borderline/border_viewer.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/progress_display.h"
#include "engines/gia/facetware_entry.h"
#include "engines/grade_range_icons.h"
#include "engines/suggestion_panel.h"
#include "export/stone_data_window.h"
#include "forms/windows/small_windows.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "grading/stone_edit.h"
#include "input/stone_files.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/export_refusal.h"

#include <filesystem>
#include <initializer_list>
#include <utility>

namespace facetrix {

namespace {

using Command = void (*)(Program&);

// A command button of the shell: its caption, its command here (none: it has none, or
// another design step gives it one), and whether it starts hidden or disabled.
struct ButtonDesign {
    // The loop in designButtons dereferences this pointer unchecked, so each row must name a
    // control of the window.
    forms::CommandButton* button;
    // Null leaves the button's caption untouched, as the two border buttons need.
    const char* caption;
    // Null leaves the button's Click unassigned, so a handler from another step is neither
    // replaced nor cleared by this table.
    Command click = nullptr;
    // Rows are filled by position: to disable a button without hiding it, a row must spell out
    // both the null command and hidden, as verifyDatabaseButton does with "nullptr, false, true".
    bool hidden = false, disabled = false;
};

// A control that raises a command of the program when clicked.
template <typename C>
struct ClickDesign {
    // C must have a Click member that accepts a callable without arguments. The control must
    // outlive the wiring call, as only its Click is written, not a copy of it.
    C* control;
    Command click;
};

// Callers have to name C, as in wireClicks<forms::Menu>, because the nested braces of the list
// give the compiler nothing to deduce it from. Each entry replaces the Click its control had
// before.
template <typename C>
void wireClicks(Program& program, std::initializer_list<ClickDesign<C>> entries) {
    for (const auto& entry : entries) {
        // The function pointer is copied out because the list's entries are gone once the call
        // returns, while the handler runs much later. Program is captured by reference and must
        // therefore outlive the controls.
        Command handler = entry.click;
        entry.control->Click = [&program, handler] { handler(program); };
    }
}

// A control that raises a command on the stone shown when clicked.
void wireStoneClicks(Program& program, std::initializer_list<std::pair<forms::Control*, const StoneCommand*>> entries) {
    // The command is captured as a pointer, so the StoneCommand it names must live as long as the
    // control can be clicked. Writing "command = command" makes a proper variable of the
    // structured binding, which could not be captured by name before C++20. Which command to run
    // is fixed here; runOnStone is reached only on the click.
    for (const auto& [control, command] : entries)
        control->Click = [&program, command = command] { runOnStone(program, *command); };
}

// The one-second clock; safeCutBorderTimer, started by "SAFE CUT BORDER", does nothing when it ticks.
void designTimers(frmgrading& w, Program& program) {
    w.clockTimer.setInterval(1000);
    w.clockTimer.Tick = [&program] { Timer4_Timer(program); };
    w.safeCutBorderTimer.setInterval(1000);
    // Disabled at design, so it does not run until something enables it; clockTimer's enabled
    // state is left as the control has it.
    w.safeCutBorderTimer.setEnabled(false);
}

// The shell's command buttons, in the order of the window: border, dust, symmetry detail,
// the commands under the grid, the recut frame, and the first button row's commands.
void designButtons(frmgrading& w, Program& program) {
    // The border checks and the removal grade the stone shown with its export's measurements.
    const ButtonDesign buttons[] = {
        {&w.Border_line, nullptr},  // the captions are the result panel's
        {&w.Border_line_sym, nullptr},
        {&w.Remove_border, "Remove BorderLine Case", nullptr, true},
        {&w.DUST, "DUST FOUND-CLEAN && RE-SCAN", nullptr, true},
        {&w.BtnDetailsAGS, "D..."},
        {&w.reloadActualButton, "RELOAD ACTUAL DATA"},
        {&w.resizeWindowButton, "Resize Window", Command14_Click},
        {&w.unusedHiddenButton, "Command10", nullptr, true},
        {&w.verifyDatabaseButton, "&Verify Database", nullptr, false, true},  // no command: shown disabled
        {&w.recutOriginalSymButton, "Recut in [ORG] Sym"},
        {&w.cmd_DNA, "DNA Check"},
        {&w.defaultSettingsButton, "&Default Settings", Command4_Click},
        {&w.exportDataButton, "&EXPORT DATA", Command6_Click},
        {&w.hpSecureButton, "HP  Secure", Command16_Click},
        {&w.giaFacetWareButton, "GIA &FW", Command15_Click},
        {&w.multiGradeButton, "MULTI &GRADE"},
        {&w.btnRecut, "RE&CUT"},
        {&w.printButton, "&PRINT"},
        {&w.showReportAgainButton, "Refresh &Reports"},
        {&w.Command_exp, "Export"},
        {&w.cmdMaster, "Master Stone"},
    };
    // Each column acts only when it is set. The row of verifyDatabaseButton, for example, gets its
    // caption, skips the hiding, is disabled and receives no Click; the row of resizeWindowButton
    // gets its caption and Command14_Click and stays visible and enabled.
    for (const ButtonDesign& b : buttons) {
        if (b.caption) b.button->setCaption(b.caption);
        if (b.hidden) b.button->setVisible(false);
        if (b.disabled) b.button->setEnabled(false);
        // The pointer is copied into the handler because the table is local and ends with this
        // function.
        if (Command handler = b.click) b.button->Click = [&program, handler] { handler(program); };
    }
    // These six have no command in the table above, so the two ways of wiring never compete for
    // one Click. The table also leaves multiGradeButton and btnRecut without one: the constructor
    // assigns theirs after designShell, behind a check with mainWindowCommandRefused.
    wireStoneClicks(program, {{&w.Border_line, &stoneCommand::borderCheck},
                              {&w.Border_line_sym, &stoneCommand::symmetryBorderCheck},
                              {&w.Remove_border, &stoneCommand::removeBorder},
                              {&w.BtnDetailsAGS, &stoneCommand::symmetryDetails},
                              {&w.reloadActualButton, &stoneCommand::actualView},
                              {&w.printButton, &stoneCommand::print}});
    w.cmd_DNA.setToolTipText("Check Whether the Polish Stone is the same - DNA Check");
    w.cmdMaster.setToolTipText("Vuvide Master Stone checking Report");
}

// The labels of the shell and the laboratory tabs, the sub-grade fields "-" until a
// grading, the range icons' and pictures' commands.
void designLabelsAndTabs(frmgrading& w, Program& program) {
    const std::pair<forms::Label*, const char*> captions[] = {
        {&w.semiPolishLabel, "SEMI POLISH"}, {&w.cutLabCaption, "Cut Lab"}, {&w.symLabCaption, "Sym Lab "}};
    for (const auto& [label, caption] : captions) label->setCaption(caption);

    // The position is the laboratory's index: labs[2], "GIA", goes to ScLabo[2]. The loop reads
    // kLabCount entries, so a larger kLabCount needs more names here, in the same order as the
    // tabs.
    const char* labs[] = {"AGS", "AGS-GOLD", "GIA", "HRD", "HRD[N]", "IGI", "TARVO", "IIDGR"};
    for (int i = 0; i < kLabCount; ++i) {
        // A reference, so the assignment below changes the grading state itself. The tab's caption
        // is then set from that stored text, and the two start out equal.
        auto& text = program.grading.tabTexts[static_cast<size_t>(i)];
        text = labs[i];
        w.ScLabo[i].setCaption(text);
    }
    // A tile grades the stone shown, with its export's measurements.
    w.TbPic.on(&forms::PictureBox::Click, [&program](int index) {
        // The refusal is asked for first, and labTabClicked is reached only when it returns false;
        // the text passed along names the command. The tile's index is handed on as the laboratory
        // clicked.
        if (!mainWindowCommandRefused(program, "The laboratory tile"))
            labTabClicked(program, static_cast<int16_t>(index));
    });
    // Button, shift state and position are dropped: the handler needs to know only that the mouse
    // moved over the control.
    w.pat_grade.MouseMove = [&program](int, int, double, double) { pat_grade_MouseMove(program); };
    w.FinalGrade.MouseMove = [&program](int, int, double, double) { FinalGrade_MouseMove(program); };

    // Each of these handlers takes the program alone, which is what lets one table serve them.
    // SsPavilion is wired separately below because its handler is a method of the suggestion
    // panel.
    wireClicks<forms::Image>(program, {
                                          {&w.SsTable, SsTable_Click},
                                          {&w.SsCrown, SsCrown_Click},
                                          {&w.SsStar, SsStar_Click},
                                          {&w.SsLower, SsLower_Click},
                                          {&w.SsBZavg, SsBZavg_Click},
                                          {&w.SsBZmax, SsBZmax_Click},
                                          {&w.SsBNavg, SsBNavg_Click},
                                          {&w.SsBNmax, SsBNmax_Click},
                                          {&w.SsNRavg, SsNRavg_Click},
                                          {&w.SsNRmin, SsNRmin_Click},
                                          {&w.ssGirdle, ssGirdle_Click},
                                          {&w.SsTotalHgt, SsTotalHgt_Click},
                                          {&w.SsCulet, SsCulet_Click},
                                          {&w.diamCalcRunPicture, Image5_Click},
                                      });
    // wireStoneClicks takes forms::Control pointers, so pictures, buttons and menu entries can
    // share it without a template argument.
    wireStoneClicks(program, {{&w.diamCalcOriginalPicture, &stoneCommand::diamCalcOriginal},
                              {&w.diamCalcRecutPicture, &stoneCommand::diamCalcRecut}});
    // The pointer is read at the click, not now, so the panel must still exist then. The
    // constructor sets it before calling designShell, and the window owns the panel.
    w.SsPavilion.Click = [&w] { w.suggestions->SsPavilion_Click(); };
    w.TxtSumAB.setText("-");
    w.facetWarePicture.DblClick = [&program] { Image9_DblClick(program); };
}

// The lock boxes clear, the symmetry laboratory list, the recut frame's buttons, the
// button rows' keys and the DNA verdict, the report display and the User Information frame.
void designPanels(frmgrading& w, Program& program) {
    // The tag holds the lock as text, and keepChoices later follows it, storing vb::Val of each
    // new tag under the box's index. This first "0" is written before that subscription exists, so
    // it does not pass through it; the choices start from a fresh WindowChoices instead.
    for (auto& box : w.CheBx) box.setTag("0");
    // Once keepChoices has run, the list's text is stored when it changes, before this handler is
    // called, so AGSLabs_Click can read the new choice from the grading state.
    w.AGSLabs.Click = [&program] { AGSLabs_Click(program); };

    w.autoRecutFrame.setCaption("AutoRecut");
    w.recutOriginalSymButton.setContainer(w.autoRecutFrame);
    // Indexed by the button's own index, so the control array may hold no index above 3. Index 1,
    // for example, yields "Recut in [VG] Sym".
    const char* grades[] = {"EX", "VG", "GD", "FR"};
    for (auto& button : w.recutGradeSymButtons) {
        button.setContainer(w.autoRecutFrame);
        // The std::string around the first piece is needed: without it the first "+" would try to
        // add two character pointers, which does not compile.
        button.setCaption(std::string("Recut in [") + grades[button.Index()] + "] Sym");
    }

    // First button row: the report keys, the DNA verdict.
    const char* reportKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "User Data"};
    // The indexes start at 0, so a function key's index is one less than its number: F1 is 0, F12
    // is 11, and "User Data" is 12.
    for (auto& button : w.cmdsd) button.setCaption(reportKeys[button.Index()]);
    // Index 7 is the F8 button by the captions above.
    w.cmdsd(7).setEnabled(false);
    w.dna_label.setFontName("Tahoma");
    w.dna_label.setFontSize(12);
    w.dna_label.setFontBold(true);
    w.dna_label.setToolTipText("Result of DNA Checking- Whether the stone is same");
    // The verdict's marker is filled with its colour.
    w.dnaVerdictMarker.setFillStyle(0);
    w.dnaVerdictMarker.setFillColor(0x00B1FFFA);
    // The whole row shares one handler, which tells the buttons apart by index alone; reordering
    // the captions would not move the commands with them.
    w.cmdsd.on(&forms::CommandButton::Click,
               [&program](int index) { cmdsd_Click(program, static_cast<int16_t>(index)); });
    // Index 12 is the "User Data" button. The flag is cleared when that button loses the focus, so
    // it cannot stay set past that moment.
    w.cmdsd[12].LostFocus = [&w] { w.UserDataLeftForItsButton = false; };

    // Second button row.
    for (auto& button : w.cmdF) button.setCaption("CTRL+F" + std::to_string(button.Index()));
    w.Ref_Rep.setCaption("Refresh Reports");

    w.cViewer.setVisible(false);
    w.frmUserData.setCaption("User Information");
    w.frmUserData.setVisible(false);
    w.frmUserData.DblClick = [&program] { frmUserData_DblClick(program); };
    // The boxes belong to the frame, which starts hidden.
    for (auto& box : w.UserBox) box.setContainer(w.frmUserData);
}

// The tool bar: 26 buttons; the drop-down menus of 8 and 9 hold no entries (their arrows
// are not shown). Each button's picture is the file named after its key in the folder "icons".
void designToolBar(frmgrading& w, Program& program) {
    using Style = int;
    namespace S = forms::ToolbarButtonStyle;
    // Row order is the order on the bar, counted from 1: "OpnAccess" is button 8 and "PrintDir"
    // button 9. Inserting a row shifts the position of every button after it, whereas lookups by
    // key keep working.
    const struct {
        // The key serves twice: Buttons(key) finds the button by it, and the picture's file name
        // is built from it. Renaming one therefore means renaming its picture and changing the
        // code that looks it up. Separators leave it empty.
        const char* key;
        Style style;
        const char* tip;
    } buttons[] = {
        {"HPData", S::Default, "Import Vuvide Polish Data"},
        {"", S::Separator, "Separator"},
        {"ExpYKData", S::Default, "Export/Save Data"},
        {"SaveDMCData", S::Default, "Export DiamCalc Data"},
        {"", S::Separator, ""},
        {"Open", S::Default, "Open Brillora Data"},
        {"", S::Separator, ""},
        {"OpnAccess", S::Dropdown, "Show Report"},
        {"PrintDir", S::Dropdown, ""},
        {"", S::Separator, ""},
        {"", S::Separator, "Separator"},
        {"ActData", S::Default, "Actual Data"},
        {"RctData", S::Default, "Recut Data"},
        {"", S::Separator, ""},
        {"BetterGrp", S::Default, "Better Group"},
        {"DMview", S::Default, "Diam-Viewer"},
        {"", S::Separator, ""},
        {"GiaFacet", S::Default, "Data for Export for GIA Facetware"},
        {"ChLmt", S::Default, "Check Borderline cases and become sure"},
        {"", S::Separator, ""},
        {"AutoGRD", S::Default, "Single Click Auto Grade "},
        {"", S::Separator, ""},
        {"OptiSym", S::Default, "Optical Symmetry"},
        {"NewReports", S::Default, "New Reports"},
        {"RepSetting", S::Default, "Report Settings"},
        {"Exit", S::Default, "Exit"},
    };
    auto& bar = w.ToolBar;
    // The buttons are added without a caption, and the tip goes on the button that addButton
    // returns.
    for (const auto& b : buttons) bar.addButton(b.key, "", b.style).setToolTipText(b.tip);
    // Found by key, so this must follow the loop that adds the buttons.
    bar.Buttons("NewReports").setCaption("New Reports");
    // Buttons without a command are shown disabled.
    for (const char* idle : {"SaveDMCData", "BetterGrp"}) bar.Buttons(idle).setEnabled(false);
    w.ToolBarImages.setVisible(false);
    const auto icons = program.folder.find("icons");
    // Buttons counts from 1, hence the inclusive upper bound.
    for (int i = 1; i <= bar.ButtonCount(); ++i) {
        auto& button = bar.Buttons(i);
        // Separators have no key; without this skip each would look for a file called just ".xpm".
        if (button.Key().empty()) continue;
        // Case is ignored so that "HPData" also finds "hpdata.xpm" on a file system that tells the
        // two apart.
        const auto picture = platform::findIgnoringCase(icons, button.Key() + ".xpm");
        // Recorded before the file is tested, so the list includes pictures that are missing and
        // the load can name them.
        w.iconFiles.push_back(picture);
        std::error_code missing;
        // The error_code form does not throw: a missing or unreachable file simply leaves its
        // button without a picture, and the window still opens.
        if (!std::filesystem::is_regular_file(picture, missing)) continue;
        w.ToolBarImages.Add(picture.string(), button.Key());
        // The count just after Add is the new picture's number, counted from 1. It can differ from
        // the button's position: if only the "ExpYKData" picture is missing, "HPData" gets 1 and
        // "SaveDMCData", button 4, gets 2.
        button.setImage(w.ToolBarImages.Count());
    }
    // The numbers given to the buttons above refer to this list.
    bar.setImageList(w.ToolBarImages);
    bar.ButtonClick = [&program](forms::ToolbarButton& button) { ToolBar_ButtonClick(program, button); };
}

// The menu bar: every entry's caption in the order of the menus, then the commands.
void designMenus(frmgrading& w, Program& program) {
    // A caption of "-" makes a separator line, and "&" marks the letter that selects the entry
    // from the keyboard.
    const std::pair<forms::Menu*, const char*> menus[] = {
        {&w.MnuFile, "&File"},
        {&w.MnuOpen, "&Open..."},
        {&w.SEP78S, "-"},
        {&w.MnuLoadHPData, "&Open Vuvide Polish Data"},
        {&w.separatorBeforeSave, "-"},
        {&w.MnuSaveYKData, "&Save..."},
        {&w.MnuSaveAsYKData, "Save &As..."},
        {&w.separatorBeforeOutText, "-"},
        {&w.mnu_text, "Open &Out.txt"},
        {&w.MnuSaveDMCData, "Save &DMC Data..."},
        {&w.separatorBeforeExport, "-"},
        {&w.expDatautil, "&Export Data Utility"},
        {&w.MnuExpData, "&Export Data..."},
        {&w.MnuDMC, "Export D&MC Data"},
        {&w.MnuStoneDataExport, "&Vuvide Data Export..."},
        {&w.separatorBeforeExit, "-"},
        {&w.MnuExit, "E&xit "},
        {&w.pttt, "&Print"},
        {&w.MnuData, "Data"},
        {&w.autoRecutExcellentSymItem, "Auto Recut with Excellent &Symmetry"},
        {&w.autoRecutSameSymItem, "&Auto  Recut with same Symmetry"},
        {&w.gPlusItem, "&GPlus"},
        {&w.MnuActual, "Actual"},
        {&w.MnuRecut, "Recut"},
        {&w.MnuView, "View"},
        {&w.GIAFWUTIL, "GIA Facetware &Cut"},
        {&w.Giasym_entry, "GIA Facetware &Symmetry"},
        {&w.MnuDiamCalc, "&DiamCalc"},
        {&w.MnuGiaFacetWareData, "FacetWare &Data Entry Form"},
        {&w.MnuTools, "Tools"},
        {&w.MnuEnableColor, "Disable Color"},
        {&w.MnuColors, "Color"},
        {&w.separatorBeforeLabCreation, "-"},
        {&w.labce, "Lab Creation and Editing"},
        {&w.MnuCombinations, "User Laboratory"},
        {&w.MnuHelp, "Help"},
        {&w.MnuContents, "Help Manual-Contents"},
        {&w.MnuAboutYK, "&About Tarvo Facetrix..."},
    };
    for (const auto& menu : menus) menu.first->setCaption(menu.second);
    w.MnuLoadHPData.setShortcut("Ctrl+H");
    // These call their function directly, without going through runOnStone. An entry in neither
    // this list nor the next, such as MnuFile, receives only its caption here.
    wireClicks<forms::Menu>(program, {
                                         {&w.MnuOpen, MnuOpen_Click},
                                         {&w.MnuLoadHPData, MnuLoadHPData_Click},
                                         {&w.expDatautil, expDatautil_Click},
                                         {&w.MnuExit, MnuExit_Click},
                                         {&w.GIAFWUTIL, GIAFWUTIL_Click},
                                         {&w.MnuColors, MnuColors_Click},
                                         {&w.labce, labce_Click},
                                         {&w.MnuCombinations, MnuCombinations_Click},
                                         {&w.MnuContents, MnuContents_Click},
                                         {&w.MnuAboutYK, MnuAboutYK_Click},
                                     });
    // Several entries share their StoneCommand with a button, such as MnuActual with
    // reloadActualButton and Giasym_entry with BtnDetailsAGS, so a change to that command affects
    // both.
    wireStoneClicks(program, {{&w.MnuSaveYKData, &stoneCommand::save},
                              {&w.MnuSaveAsYKData, &stoneCommand::saveAs},
                              {&w.mnu_text, &stoneCommand::outTxt},
                              {&w.MnuSaveDMCData, &stoneCommand::saveDmc},
                              {&w.MnuExpData, &stoneCommand::exportData},
                              {&w.MnuDMC, &stoneCommand::exportDmc},
                              {&w.MnuStoneDataExport, &stoneCommand::stoneDataExport},
                              {&w.MnuActual, &stoneCommand::actualView},
                              {&w.MnuRecut, &stoneCommand::recutView},
                              {&w.Giasym_entry, &stoneCommand::symmetryDetails},
                              {&w.MnuDiamCalc, &stoneCommand::diamCalc},
                              {&w.MnuGiaFacetWareData, &stoneCommand::facetWareForm}});
}

}  // namespace

// The constructor calls this once the suggestion and editing panels are set, and before
// placeControls and keepChoices. Values written here therefore raise no choice tracking. Besides
// the controls, it fills the program's tab texts and the window's list of icon files.
void frmgrading::designShell() {
    designTimers(*this, program());
    designButtons(*this, program());
    designLabelsAndTabs(*this, program());
    designPanels(*this, program());
    designToolBar(*this, program());
    designMenus(*this, program());
}

}  // namespace facetrix
