// The design of the main window's shell: captions, places and wiring of the timers,
// indicators, laboratory tabs, result fields, lock boxes and spinners, buttons, the
// tool bar and the menu bar.

#include <filesystem>
#include <initializer_list>
#include <utility>

#include "forms/windows/frmgrading.h"
#include "engines/suggestion_panel.h"
#include "app/main_window_shell.h"
#include "borderline/border_check.h"
#include "borderline/border_viewer.h"
#include "common/progress_display.h"
#include "forms/windows/small_windows.h"
#include "engines/gia/facetware_entry.h"
#include "engines/grade_range_icons.h"
#include "export/stone_data_window.h"
#include "grading/grading_dispatch.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "app/scan_export_open.h"
#include "app/stone_file_open.h"
#include "input/stone_files.h"
#include "program.h"
#include "platform/fs.h"
#include "reports/report_commands.h"

namespace facetrix {

void frmgrading::designShell() {
    Program& program = program_;
    Timer4.setInterval(1000);
    Timer4.Tick = [&program] { Timer4_Timer(program); };
    Timer3.setInterval(1000);
    Timer3.setEnabled(false);

    Border_line.setCaption("SAFE CUT BORDER");
    Border_line.Click = [&program] { Border_line_Click(program); };
    Border_line_sym.setCaption("SAFE SYM BORDER");
    Border_line_sym.Click = [&program] { Border_line_Sym_Click(program); };
    Remove_border.setCaption("Remove BorderLine Case");
    Remove_border.setVisible(false);
    Remove_border.Click = [&program] { Remove_border_Click(program); };
    DUST.setCaption("DUST FOUND-CLEAN && RE-SCAN");
    DUST.setVisible(false);
    Label11.setCaption("SEMI POLISH");

    const char* labs[] = {"AGS", "AGS-GOLD", "GIA", "HRD", "HRD[N]", "IGI", "TARVO", "IIDGR"};
    for (int i = 0; i <= 7; ++i) {
        ScLabo[i].setCaption(labs[i]);
    }
    TbPic.on(&forms::PictureBox::Click, [&program](int index) {
        int16_t lab = static_cast<int16_t>(index);
        TbPic_Click(program, lab);
    });
    pat_grade.MouseMove = [&program](int, int, double, double) { pat_grade_MouseMove(program); };
    FinalGrade.MouseMove = [&program](int, int, double, double) { FinalGrade_MouseMove(program); };

    for (forms::Label* label :
         {&Table, &Crown, &CrownHgt, &Pavilion, &PavilionDpt, &Star, &Lower, &TotalHgt, &GiaTotalHgt, &BZavg,
          &BZavgDesc, &BZmin, &BZminDesc, &BZmax, &BZmaxDesc, &BNavg, &BNavgDesc, &BNmin, &BNminDesc, &BNmax,
          &BNmaxDesc, &NRavg, &NRavgDesc, &NRmin, &NRminDesc, &NRmax, &NRmaxDesc, &Girdle, &GirdleDesc, &GirdleType,
          &GirdleTypeDesc, &Culet, &CuletDesc, &Culetact, &CuletactDesc, &Deduction, &FishEye, &Kozibe})
        label->setCaption("-");
    const std::pair<forms::Image*, void (*)(Program&)> iconClicks[] = {
        {&SsTable, SsTable_Click},   {&SsCrown, SsCrown_Click}, {&SsStar, SsStar_Click},
        {&SsLower, SsLower_Click},   {&SsBZavg, SsBZavg_Click}, {&SsBZmax, SsBZmax_Click},
        {&SsBNavg, SsBNavg_Click},   {&SsBNmax, SsBNmax_Click}, {&SsNRavg, SsNRavg_Click},
        {&SsNRmin, SsNRmin_Click},   {&ssGirdle, ssGirdle_Click}, {&SsTotalHgt, SsTotalHgt_Click},
        {&SsCulet, SsCulet_Click},
        {&Image5, Image5_Click},     {&Image7, Image7_Click},   {&Image8, Image8_Click},
    };
    for (const auto& iconClick : iconClicks) {
        void (*handler)(Program&) = iconClick.second;
        iconClick.first->Click = [&program, handler] { handler(program); };
    }
    SsPavilion.Click = [this] { suggestions->SsPavilion_Click(); };
    TxtSumAB.setText("-");
    FWTht.setText("-");
    FWGrd.setText("-");
    Image9.DblClick = [&program] { Image9_DblClick(program); };

    for (auto& box : CheBx) box.setTag("0");

    BtnDetailsAGS.setCaption("D...");
    BtnDetailsAGS.Click = [&program] { BtnDetailsAGS_Click(program); };
    AGSLabs.Click = [&program] { AGSLabs_Click(program); };
    Command12.setCaption("RELOAD ACTUAL DATA");
    Command12.Click = [&program] { Command12_Click(program); };
    Command14.setCaption("Resize Window");
    Command14.Click = [&program] { Command14_Click(program); };
    Command10.setCaption("Command10");
    Command10.setVisible(false);
    Command17.setCaption("&Verify Database");
    Command17.setEnabled(false);  // no command: shown disabled
    Frame2.setCaption("AutoRecut");
    Command1.setContainer(Frame2);
    Command1.setCaption("Recut in [ORG] Sym");
    const char* grades[] = {"EX", "VG", "GD", "FR"};
    for (auto& button : Command11) {
        button.setContainer(Frame2);
        button.setCaption(std::string("Recut in [") + grades[button.Index()] + "] Sym");
    }

    // First button row.
    const char* reportKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "User Data"};
    for (auto& button : cmdsd) button.setCaption(reportKeys[button.Index()]);
    cmdsd(7).setEnabled(false);
    cmd_DNA.setCaption("DNA Check");
    cmd_DNA.setToolTipText("Check Whether the Polish Stone is the same - DNA Check");
    dna_label.setFontName("Tahoma");
    dna_label.setFontSize(12);
    dna_label.setFontBold(true);
    dna_label.setToolTipText("Result of DNA Checking- Whether the stone is same");
    // The verdict's marker is filled with its colour.
    Shape1.setFillStyle(0);
    Shape1.setFillColor(0x00B1FFFA);
    Label7.setCaption("Cut Lab");
    Label8.setCaption("Sym Lab ");
    const std::pair<forms::CommandButton*, const char*> commands[] = {
        {&Command4, "&Default Settings"}, {&Command6, "&EXPORT DATA"}, {&Command16, "HP  Secure"},
        {&Command15, "GIA &FW"},          {&Command9, "MULTI &GRADE"},  {&btnRecut, "RE&CUT"},
        {&Command2, "&PRINT"},            {&Command3, "Refresh &Reports"}, {&Command_exp, "Export"},
        {&cmdMaster, "Master Stone"}};
    for (const auto& command : commands) command.first->setCaption(command.second);
    cmdMaster.setToolTipText("Vuvide Master Stone checking Report");
    Command4.Click = [&program] { Command4_Click(program); };
    Command6.Click = [&program] { Command6_Click(program); };
    Command15.Click = [&program] { Command15_Click(program); };
    Command16.Click = [&program] { Command16_Click(program); };
    Command2.Click = [&program] { Command2_Click(program); };
    cmdsd.on(&forms::CommandButton::Click, [&program](int index) { cmdsd_Click(program, static_cast<int16_t>(index)); });

    // Second button row.
    for (auto& button : cmdF) button.setCaption("CTRL+F" + std::to_string(button.Index()));
    Ref_Rep.setCaption("Refresh Reports");

    cViewer.setVisible(false);
    frmUserData.setCaption("User Information");
    frmUserData.setVisible(false);
    frmUserData.DblClick = [&program] { frmUserData_DblClick(program); };
    for (auto& box : UserBox) box.setContainer(frmUserData);

    // The tool bar: 26 buttons; the drop-down menus of 8 and 9 hold no entries (their arrows
    // are not shown).
    using Style = int;
    namespace S = forms::ToolbarButtonStyle;
    const struct {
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
    for (const auto& b : buttons) ToolBar.addButton(b.key, "", b.style).setToolTipText(b.tip);
    ToolBar.Buttons("NewReports").setCaption("New Reports");
    // Buttons without a command are shown disabled.
    for (const char* idle : {"SaveDMCData", "BetterGrp"}) ToolBar.Buttons(idle).setEnabled(false);
    // Each button's picture: the file named after its key in the folder "icons".
    ToolBarImages.setVisible(false);
    for (int i = 1; i <= ToolBar.ButtonCount(); ++i) {
        auto& button = ToolBar.Buttons(i);
        const auto picture = program.folder.path() / "icons" / (button.Key() + ".xpm");
        std::error_code missing;
        if (button.Key().empty() || !std::filesystem::is_regular_file(picture, missing)) continue;
        ToolBarImages.Add(picture.string(), button.Key());
        button.setImage(ToolBarImages.Count());
    }
    ToolBar.setImageList(ToolBarImages);
    ToolBar.ButtonClick = [&program](forms::ToolbarButton& button) { ToolBar_ButtonClick(program, button); };

    // The menu bar.
    const std::pair<forms::Menu*, const char*> menus[] = {
        {&MnuFile, "&File"},
        {&MnuOpen, "&Open..."},
        {&SEP78S, "-"},
        {&MnuLoadHPData, "&Open Vuvide Polish Data"},
        {&Sep4, "-"},
        {&MnuSaveYKData, "&Save..."},
        {&MnuSaveAsYKData, "Save &As..."},
        {&Sep5, "-"},
        {&mnu_text, "Open &Out.txt"},
        {&MnuSaveDMCData, "Save &DMC Data..."},
        {&sep2, "-"},
        {&expDatautil, "&Export Data Utility"},
        {&MnuExpData, "&Export Data..."},
        {&MnuDMC, "Export D&MC Data"},
        {&MnuStoneDataExport, "&Vuvide Data Export..."},
        {&sep3, "-"},
        {&MnuExit, "E&xit "},
        {&pttt, "&Print"},
        {&MnuData, "Data"},
        {&Autog2, "Auto Recut with Excellent &Symmetry"},
        {&AutoG1, "&Auto  Recut with same Symmetry"},
        {&Gpl1, "&GPlus"},
        {&MnuActual, "Actual"},
        {&MnuRecut, "Recut"},
        {&MnuView, "View"},
        {&GIAFWUTIL, "GIA Facetware &Cut"},
        {&Giasym_entry, "GIA Facetware &Symmetry"},
        {&MnuDiamCalc, "&DiamCalc"},
        {&MnuGiaFacetWareData, "FacetWare &Data Entry Form"},
        {&MnuTools, "Tools"},
        {&MnuEnableColor, "Disable Color"},
        {&MnuColors, "Color"},
        {&Sep456, "-"},
        {&labce, "Lab Creation and Editing"},
        {&MnuCombinations, "User Laboratory"},
        {&MnuHelp, "Help"},
        {&MnuContents, "Help Manual-Contents"},
        {&MnuAboutYK, "&About Tarvo Facetrix..."},
    };
    for (const auto& menu : menus) menu.first->setCaption(menu.second);
    MnuLoadHPData.setShortcut("Ctrl+H");
    const std::pair<forms::Menu*, void (*)(Program&)> handlers[] = {
        {&MnuOpen, MnuOpen_Click},
        {&MnuLoadHPData, MnuLoadHPData_Click},
        {&MnuSaveYKData, MnuSaveYKData_Click},
        {&MnuSaveAsYKData, MnuSaveAsYKData_Click},
        {&mnu_text, mnu_text_Click},
        {&MnuSaveDMCData, MnuSaveDMCData_Click},
        {&expDatautil, expDatautil_Click},
        {&MnuExpData, MnuExpData_Click},
        {&MnuDMC, MnuDMC_Click},
        {&MnuStoneDataExport, MnuStoneDataExport_Click},
        {&MnuExit, MnuExit_Click},
        {&MnuActual, MnuActual_Click},
        {&MnuRecut, MnuRecut_Click},
        {&GIAFWUTIL, GIAFWUTIL_Click},
        {&Giasym_entry, Giasym_entry_Click},
        {&MnuDiamCalc, showDiamCalcViewer},
        {&MnuGiaFacetWareData, MnuGiaFacetWareData_Click},
        {&MnuColors, MnuColors_Click},
        {&labce, labce_Click},
        {&MnuCombinations, MnuCombinations_Click},
        {&MnuContents, MnuContents_Click},
        {&MnuAboutYK, MnuAboutYK_Click},
    };
    for (const auto& entry : handlers) {
        void (*handler)(Program&) = entry.second;
        entry.first->Click = [&program, handler] { handler(program); };
    }
}

}  // namespace facetrix
