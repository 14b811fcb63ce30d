// The main window: the parameter boxes of the stone, the status and clock labels, and
// room for the controls, menus and handlers that the start-up road, the interactive
// grading and the reports add.
#pragma once

#include "engines/suggestion_panel.h"
#include "forms/controls.h"

namespace facetrix {

struct Program;

class frmgrading : public forms::Form {
public:
    explicit frmgrading(Program& program);

    // The parameter boxes, one per entry of StoneParams.
    forms::ControlArray<forms::TextBox> TeBox{*this, "TeBox", 0, 53};
    // The status label that long roads write their steps to, and the clock label.
    forms::Label Label14{*this, "Label14"};
    forms::Label Label_Time{*this, "Label_Time"};

    // The stone: its id, the polish option pair, the "GIA Values" switch, the grade of
    // the selected laboratory and the manual-entry box.
    forms::Label Label1_stone_id{*this, "Label1_stone_id"};
    forms::Frame FramePolish{*this, "FramePolish"};
    forms::ControlArray<forms::OptionButton> chkpolish{*this, "chkpolish", 0, 1};
    forms::Label Label13{*this, "Label13"};
    forms::CheckBox Gia_valu{*this, "Gia_valu"};
    forms::Label FinalGrade{*this, "FinalGrade"};
    forms::CheckBox Manual_entry{*this, "Manual_entry"};
    // The recut panel: result cells (weight, weight loss, diameter loss, height loss
    // for the columns EX, VG, GD, FR), column headers, recut weight and column, the
    // grade and weight of the stone as loaded.
    forms::ControlArray<forms::Label> Rct{*this, "Rct", 0, 19};
    forms::ControlArray<forms::Label> Rct1{*this, "Rct1", 0, 7};
    forms::Label RECT_WGT{*this, "RECT_WGT"};
    forms::Label Label_RECT{*this, "Label_RECT"};
    forms::Label Label_act{*this, "Label_act"};
    forms::Label Org_wt{*this, "Org_wt"};
    // The symmetry laboratory box and the symmetry class of a database-defined one.
    forms::ComboBox AGSLabs{*this, "AGSLabs"};
    forms::TextBox aSYM{*this, "aSYM"};
    // The recut-in-symmetry buttons ("Recut in [ORG] Sym"; EX, VG, GD, FR).
    forms::CommandButton Command1{*this, "Command1"};
    forms::ControlArray<forms::CommandButton> Command11{*this, "Command11", 0, 3};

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

    // ==== Recut search and verification checks: the frame "AutoRecut" with its
    // ==== commands and progress, the "G +" step, the DNA and master-stone checks,
    // ==== and the main window's controls their steps read (src/recut, src/export) ===
    forms::Frame Frame2{*this, "Frame2"};
    forms::ProgressBar ProgressBar_sol{*this, "ProgressBar_sol"};
    forms::Label Gplus{*this, "Gplus"};
    forms::Menu MnuData{*this, "MnuData"};
    forms::Menu Autog2{*this, MnuData, "Autog2"};
    forms::Menu AutoG1{*this, MnuData, "AutoG1"};
    forms::Menu Gpl1{*this, MnuData, "Gpl1"};
    forms::CommandButton cmd_DNA{*this, "cmd_DNA"};
    forms::Label dna_label{*this, "dna_label"};
    forms::Shape Shape1{*this, "Shape1"};
    forms::CommandButton cmdMaster{*this, "cmdMaster"};
    // Lock boxes beside the parameter boxes and their two pictures (1 free, 2 held).
    forms::ControlArray<forms::PictureBox> CheBx{*this, "CheBx", 0, 46};
    forms::ImageList CheBxPics{*this, "CheBxPics"};
    forms::CheckBox Semi_Polish{*this, "Semi_Polish"};
    forms::ComboBox cboCutLab{*this, "cboCutLab"};
    forms::ComboBox cboSymLab{*this, "cboSymLab"};
    forms::Toolbar ToolBar{*this, "ToolBar"};
    // ==== end of the recut search's block ===========================================

private:
    // The recut panel, its commands and the checks' buttons: places and events.
    void designRecutControls();

    Program& program_;

public:
    // The proposal panel and its pop-up menu (their controls belong to this window).
    SuggestionPanel suggestions{*this, program_};
};

}  // namespace facetrix
