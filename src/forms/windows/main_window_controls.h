// The main window's controls as every folder sees them: the parameter boxes, the result
// panel, the laboratory tabs, the recut panel, the button rows, the report list and the
// User Information frame, the menus, and the few values the window keeps between events.
// The window itself (its life cycle, design steps, placement and handlers) is the program
// shell's class frmgrading (app/frmgrading.h), made through the registry's maker: a
// folder below the shell takes these controls with Forms::made<MainWindowControls>().
#pragma once

#include "forms/controls.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace facetrix {

struct Program;
class SuggestionPanel;
class MainWindowEditing;
namespace reports {
class ReportViewer;
}

class MainWindowControls : public forms::Form {
public:
    explicit MainWindowControls(Program& program) : Form("frmgrading"), program_(program) {}

    // The parameter boxes, one per entry of StoneParams.
    forms::ControlArray<forms::TextBox> TeBox{*this, "TeBox", 0, 53};
    // The status label that long roads write their steps to, and the clock label.
    forms::Label statusLabel{*this, "Label14"};
    forms::Label Label_Time{*this, "Label_Time"};

    // The stone: its id, the polish option pair, the "GIA Values" switch, the grade of
    // the selected laboratory and the manual-entry box.
    forms::Label Label1_stone_id{*this, "Label1_stone_id"};
    forms::Frame FramePolish{*this, "FramePolish"};
    forms::ControlArray<forms::OptionButton> chkpolish{*this, "chkpolish", 0, 1};
    forms::Label giaValuesCaption{*this, "Label13"};
    forms::CheckBox Gia_valu{*this, "Gia_valu"};
    forms::Label FinalGrade{*this, "FinalGrade"};
    forms::CheckBox Manual_entry{*this, "Manual_entry"};
    // The recut panel: result cells (weight, weight loss, diameter loss, height loss
    // for the columns EX, VG, GD, FR), column headers, recut weight and column, the
    // grade and weight of the stone as loaded. They show RecutState::panel, which the
    // folders write and read (common/recut_panel.h).
    forms::ControlArray<forms::Label> Rct{*this, "Rct", 0, 19};
    forms::ControlArray<forms::Label> recutColumnHeaders{*this, "Rct1", 0, 7};
    forms::Label RECT_WGT{*this, "RECT_WGT"};
    forms::Label Label_RECT{*this, "Label_RECT"};
    forms::Label Label_act{*this, "Label_act"};
    forms::Label Org_wt{*this, "Org_wt"};
    // The symmetry laboratory box and the symmetry class of a database-defined one.
    forms::ComboBox AGSLabs{*this, "AGSLabs"};
    forms::TextBox aSYM{*this, "aSYM"};

    // The result labels of the selected laboratory's grading (design caption "-"), the
    // FacetWare total height box and the two border-line buttons, as the record writers
    // copy them into the reports database.
    forms::Label Table{*this, "Table"}, Pavilion{*this, "Pavilion"}, Lower{*this, "Lower"}, Star{*this, "Star"};
    forms::Label BZmin{*this, "BZmin"}, BZmax{*this, "BZmax"}, BNmin{*this, "BNmin"}, BNmax{*this, "BNmax"},
        NRmin{*this, "NRmin"}, NRmax{*this, "NRmax"};
    forms::Label TotalHgt{*this, "TotalHgt"}, Girdle{*this, "Girdle"}, GirdleDesc{*this, "GirdleDesc"},
        Culet{*this, "Culet"}, CuletDesc{*this, "CuletDesc"}, Deduction{*this, "Deduction"};
    forms::Label BZminDesc{*this, "BZminDesc"}, BZmaxDesc{*this, "BZmaxDesc"}, BNminDesc{*this, "BNminDesc"},
        BNmaxDesc{*this, "BNmaxDesc"}, NRminDesc{*this, "NRminDesc"}, NRmaxDesc{*this, "NRmaxDesc"};
    forms::Label BZavgDesc{*this, "BZavgDesc"}, BNavgDesc{*this, "BNavgDesc"}, NRavgDesc{*this, "NRavgDesc"};
    forms::TextBox FWTht{*this, "FWTht"};
    forms::CommandButton Border_line{*this, "Border_line"}, Border_line_sym{*this, "Border_line_sym"};

    // ==== Window shell: status and clock, tool bar, menus, buttons and the
    // ==== per-laboratory result fields =================================================
    Program& program() const { return program_; }

    // Window variables.
    int16_t CurrentButtonIndex = 0;           // F-key button whose report "&Refresh Reports" shows again
    bool UserDataFocusPending = false;        // the report settings opened the User Information frame
    bool UserDataOpen = false;                // the keyboard opened the User Information frame
    bool UserDataLeftForItsButton = false;    // the frame's last box left for "User Data", which closed it
    bool UserFrameSmall = false;              // the User Information frame shrunk by a double-click
    std::array<std::string, 12> StepSizes{};  // spinner step sizes, filled by the load

    // Status and clock, and their timers.
    forms::Timer clockTimer{*this, "Timer4"};          // one-second clock and blink
    forms::Timer safeCutBorderTimer{*this, "Timer3"};  // started by "SAFE CUT BORDER"; its tick does nothing
    forms::Label CapInfo{*this, "CapInfo"};
    // Border, dust and semi-polish indicators.
    forms::CommandButton DUST{*this, "DUST"};
    forms::CommandButton Remove_border{*this, "Remove_border"};
    forms::Label semiPolishLabel{*this, "Label11"};
    // Laboratory tabs: picture and caption of each laboratory (CutLabIndex order).
    forms::ControlArray<forms::PictureBox> TbPic{*this, "TbPic", 0, 7};
    forms::ControlArray<forms::Label> ScLabo{*this, "ScLabo", 0, 7};
    forms::Label pat_grade{*this, "pat_grade"};
    // Result fields of the selected laboratory.
    forms::Label Crown{*this, "Crown"};
    forms::Label CrownHgt{*this, "CrownHgt"};
    forms::Label PavilionDpt{*this, "PavilionDpt"};
    forms::Label GiaTotalHgt{*this, "GiaTotalHgt"};
    forms::Label BZavg{*this, "BZavg"};
    forms::Label BNavg{*this, "BNavg"};
    forms::Label NRavg{*this, "NRavg"};
    forms::Label GirdleType{*this, "GirdleType"};
    forms::Label GirdleTypeDesc{*this, "GirdleTypeDesc"};
    forms::Label Culetact{*this, "Culetact"};
    forms::Label CuletactDesc{*this, "CuletactDesc"};
    forms::Label FishEye{*this, "FishEye"};
    forms::Label Kozibe{*this, "Kozibe"};
    // The sum group and the FacetWare boxes.
    forms::Label ScSumAB{*this, "ScSumAB"};
    forms::Label CapSumAB{*this, "CapSumAB"};
    forms::TextBox TxtSumAB{*this, "TxtSumAB"};
    forms::TextBox FWGrd{*this, "FWGrd"};
    // Range icons: a click opens the range list of the sub-grade.
    forms::Image SsTable{*this, "SsTable"};
    forms::Image SsCrown{*this, "SsCrown"};
    forms::Image SsPavilion{*this, "SsPavilion"};
    forms::Image SsStar{*this, "SsStar"};
    forms::Image SsLower{*this, "SsLower"};
    forms::Image SsBZavg{*this, "SsBZavg"};
    forms::Image SsBZmin{*this, "SsBZmin"};
    forms::Image SsBZmax{*this, "SsBZmax"};
    forms::Image SsBNavg{*this, "SsBNavg"};
    forms::Image SsBNmin{*this, "SsBNmin"};
    forms::Image SsBNmax{*this, "SsBNmax"};
    forms::Image SsNRavg{*this, "SsNRavg"};
    forms::Image SsNRmin{*this, "SsNRmin"};
    forms::Image SsNRmax{*this, "SsNRmax"};
    forms::Image ssGirdle{*this, "ssGirdle"};
    forms::Image SsGirdleType{*this, "SsGirdleType"};
    forms::Image SsTotalHgt{*this, "SsTotalHgt"};
    forms::Image SsCulet{*this, "SsCulet"};
    forms::Image SsCuletAct{*this, "SsCuletAct"};
    forms::Image SsDeduction{*this, "SsDeduction"};
    forms::Image SsFishEye{*this, "SsFishEye"};
    forms::Image SsKozibe{*this, "SsKozibe"};
    // FacetWare pictures.
    forms::Image facetWarePicture{*this, "Image9"};
    forms::Image simpleReportPicture{*this, "Image1"};
    // DiamCalc pictures: start the DiamCalc batch file, write the original and the recut data file.
    forms::Image diamCalcRunPicture{*this, "Image5"};
    forms::Image diamCalcOriginalPicture{*this, "Image7"};
    forms::Image diamCalcRecutPicture{*this, "Image8"};
    // Lock boxes and spinners beside the parameter boxes; UpDown(0) chooses the step size.
    forms::ControlArray<forms::PictureBox> CheBx{*this, "CheBx", 0, 46};
    forms::ControlArray<forms::UpDown> UpDown{*this, "UpDown", 0, 48};
    // The step of the arrows of five (47: the star, 48: the lower half), beside each.
    forms::ControlArray<forms::Label> UpDownCaption{*this, "UpDownCaption", 47, 48};
    // The symmetry details, reload, layout and recut buttons.
    forms::CommandButton BtnDetailsAGS{*this, "BtnDetailsAGS"};
    forms::CommandButton reloadActualButton{*this, "Command12"};
    forms::CommandButton resizeWindowButton{*this, "Command14"};
    forms::CommandButton unusedHiddenButton{*this, "Command10"};  // hidden; its click does nothing
    forms::CommandButton verifyDatabaseButton{*this, "Command17"};
    forms::Frame autoRecutFrame{*this, "Frame2"};
    forms::CommandButton recutOriginalSymButton{*this, "Command1"};
    forms::ControlArray<forms::CommandButton> recutGradeSymButtons{*this, "Command11", 0, 3};
    // First button row: report buttons, DNA check, laboratory pair, report commands.
    forms::ControlArray<forms::CommandButton> cmdsd{*this, "cmdsd", 0, 12};
    forms::CommandButton cmd_DNA{*this, "cmd_DNA"};
    forms::Label dna_label{*this, "dna_label"};
    forms::Shape dnaVerdictMarker{*this, "Shape1"};
    forms::Label cutLabCaption{*this, "Label7"};
    forms::Label symLabCaption{*this, "Label8"};
    forms::ComboBox cboCutLab{*this, "cboCutLab"};
    forms::ComboBox cboSymLab{*this, "cboSymLab"};
    forms::CommandButton defaultSettingsButton{*this, "Command4"};
    forms::CommandButton exportDataButton{*this, "Command6"};
    forms::CommandButton hpSecureButton{*this, "Command16"};
    forms::CommandButton giaFacetWareButton{*this, "Command15"};
    forms::CommandButton multiGradeButton{*this, "Command9"};
    forms::CommandButton btnRecut{*this, "btnRecut"};
    forms::CommandButton printButton{*this, "Command2"};
    forms::CommandButton showReportAgainButton{*this, "Command3"};
    forms::CommandButton Command_exp{*this, "Command_exp"};
    forms::CommandButton cmdMaster{*this, "cmdMaster"};
    // Second button row: parameter presets, the help text, "Refresh Reports".
    forms::ControlArray<forms::CommandButton> cmdF{*this, "cmdF", 1, 10};
    forms::TextBox txtToolTip{*this, "txtToolTip"};
    forms::CheckBox Ref_Rep{*this, "Ref_Rep"};
    // The report display and the User Information frame.
    forms::ReportView cViewer{*this, "cViewer"};
    forms::Frame frmUserData{*this, "frmUserData"};
    forms::ControlArray<forms::TextBox> UserBox{*this, "UserBox", 0, 5};
    // The tool bar and its buttons' pictures.
    forms::Toolbar ToolBar{*this, "ToolBar"};
    forms::ImageList ToolBarImages{*this, "ToolBarImages"};
    // The menu bar.
    forms::Menu MnuFile{*this, "MnuFile"};
    forms::Menu MnuOpen{*this, MnuFile, "MnuOpen"};
    forms::Menu SEP78S{*this, MnuFile, "SEP78S"};
    forms::Menu MnuLoadHPData{*this, MnuFile, "MnuLoadHPData"};
    forms::Menu separatorBeforeSave{*this, MnuFile, "Sep4"};
    forms::Menu MnuSaveYKData{*this, MnuFile, "MnuSaveYKData"};
    forms::Menu MnuSaveAsYKData{*this, MnuFile, "MnuSaveAsYKData"};
    forms::Menu separatorBeforeOutText{*this, MnuFile, "Sep5"};
    forms::Menu mnu_text{*this, MnuFile, "mnu_text"};
    forms::Menu MnuSaveDMCData{*this, MnuFile, "MnuSaveDMCData"};
    forms::Menu separatorBeforeExport{*this, MnuFile, "sep2"};
    forms::Menu expDatautil{*this, MnuFile, "expDatautil"};
    forms::Menu MnuExpData{*this, MnuFile, "MnuExpData"};
    forms::Menu MnuDMC{*this, MnuFile, "MnuDMC"};
    forms::Menu MnuStoneDataExport{*this, MnuFile, "MnuStoneDataExport"};
    forms::Menu separatorBeforeExit{*this, MnuFile, "sep3"};
    forms::Menu MnuExit{*this, MnuFile, "MnuExit"};
    forms::Menu pttt{*this, "pttt"};
    forms::Menu MnuData{*this, "MnuData"};
    forms::Menu autoRecutExcellentSymItem{*this, MnuData, "Autog2"};
    forms::Menu autoRecutSameSymItem{*this, MnuData, "AutoG1"};
    forms::Menu gPlusItem{*this, MnuData, "Gpl1"};
    forms::Menu MnuActual{*this, MnuData, "MnuActual"};
    forms::Menu MnuRecut{*this, MnuData, "MnuRecut"};
    forms::Menu MnuView{*this, "MnuView"};
    forms::Menu GIAFWUTIL{*this, MnuView, "GIAFWUTIL"};
    forms::Menu Giasym_entry{*this, MnuView, "Giasym_entry"};
    forms::Menu MnuDiamCalc{*this, MnuView, "MnuDiamCalc"};
    forms::Menu MnuGiaFacetWareData{*this, MnuView, "MnuGiaFacetWareData"};
    forms::Menu MnuTools{*this, "MnuTools"};
    forms::Menu MnuEnableColor{*this, MnuTools, "MnuEnableColor"};
    forms::Menu MnuColors{*this, MnuTools, "MnuColors"};
    forms::Menu separatorBeforeLabCreation{*this, MnuTools, "Sep456"};
    forms::Menu labce{*this, MnuTools, "labce"};
    forms::Menu MnuCombinations{*this, MnuTools, "MnuCombinations"};
    forms::Menu MnuHelp{*this, "MnuHelp"};
    forms::Menu MnuContents{*this, MnuHelp, "MnuContents"};
    forms::Menu MnuAboutYK{*this, MnuHelp, "MnuAboutYK"};
    // Captions of the parameter boxes and of the result and value fields, each shown
    // while its field is.
    forms::ControlArray<forms::Label> BoxCaption{*this, "BoxCaption", 0, 53};
    forms::ControlArray<forms::Label> FieldCaption{*this, "FieldCaption", 0, 37};
    // ==== end of the window shell's block ========================================

    // ==== Recut search and verification checks: the progress bar of the frame
    // ==== "AutoRecut", the "G +" label, the lock boxes' pictures and the semi-polish
    // ==== box the recut rounds read (src/recut, src/export) ==========================
    forms::ProgressBar ProgressBar_sol{*this, "ProgressBar_sol"};
    forms::Label Gplus{*this, "Gplus"};
    forms::ImageList CheBxPics{*this, "CheBxPics"};
    forms::CheckBox Semi_Polish{*this, "Semi_Polish"};
    // ==== end of the recut search's block ===========================================

    // ==== Report presentation: the report list, the refresh and load buttons, the
    // ==== print timer, the User Information frame's lists and the report pictures
    // ==== (src/reports) ==============================================================
    forms::ComboBox cboReportName{*this, "cboReportName"};
    forms::CommandButton refreshReportsButton{*this, "Command13"};
    forms::CommandButton loadReportsButton{*this, "Command5"};
    forms::CommandButton selectReportButton{*this, "Command8"};
    forms::Timer printTimer{*this, "Timer2"};
    forms::ControlArray<forms::Label> userDataCaptions{*this, "Label4", 0, 9};
    forms::ControlArray<forms::ComboBox> UserComboOpt{*this, "UserComboOpt", 0, 4};
    forms::CommandButton addOperatorButton{*this, "Command7"};
    forms::Image Image_act{*this, "Image_act"};
    forms::Image Image_grd_act{*this, "Image_grd_act"};
    forms::Image openReportsPicture{*this, "Image6"};
    // The report display, made on first use (reports/show_report.cpp).
    std::shared_ptr<reports::ReportViewer> reportViewer;
    // "&Refresh Reports" as the folders below the reports call it: the command that the
    // reports folder binds to refreshReportsButton's Click, run without loading the window.
    void refreshReports() {
        if (refreshReportsButton.Click) refreshReportsButton.Click();
    }
    // ==== end of the report presentation's block ====================================

    // ==== Interactive grading: the tab looks, the digging and painting labels of the
    // ==== GIA-family grading (src/grading) ============================================
    forms::ImageList TbPicture{*this, "TbPicture"};  // 1 the normal tab, 2 the selected tab
    forms::Label DIG_PAINT_CRN{*this, "DIG_PAINT_CRN"}, DIG_PAINT_PAV{*this, "DIG_PAINT_PAV"},
        DIG_PAINT_SUM{*this, "DIG_PAINT_SUM"};
    // The difference between the largest and the smallest diameter, in micrometres,
    // as the change procedures show it.
    forms::Label diameterSpreadLabel{*this, "Label5"};
    // ==== end of the interactive grading's block =====================================

public:
    // The caption placed over or beside a field; null for a field without one.
    forms::Label* captionOf(const forms::Control& field) const {
        const auto found = captionOf_.find(&field);
        return found == captionOf_.end() ? nullptr : found->second;
    }

    // The proposal panel and its pop-up menu (their controls belong to this window) and
    // the window's editing steps as the engines' suggestion searches drive them; the
    // window makes and owns both.
    SuggestionPanel* suggestions = nullptr;
    MainWindowEditing* editing = nullptr;

protected:
    // Filled by the window's placement: the caption of each field that has one.
    std::map<const forms::Control*, forms::Label*> captionOf_;

private:
    Program& program_;
};

}  // namespace facetrix
