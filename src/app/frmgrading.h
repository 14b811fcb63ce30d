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
    forms::ControlArray<forms::Label> Rct1{*this, "Rct1", 0, 3};
    forms::Label RECT_WGT{*this, "RECT_WGT"};
    forms::Label Label_RECT{*this, "Label_RECT"};
    forms::Label Label_act{*this, "Label_act"};
    forms::Label Org_wt{*this, "Org_wt"};
    // The symmetry laboratory box and the symmetry class of a database-defined one.
    forms::ComboBox AGSLabs{*this, "AGSLabs"};
    forms::TextBox aSYM{*this, "aSYM"};
    // The laboratory pair of the reports and the buttons that grade it: the cut and
    // symmetry laboratory lists, MULTI GRADE, RECUT and the reports button whose caption
    // the gradings set.
    forms::ComboBox cboCutLab{*this, "cboCutLab"};
    forms::ComboBox cboSymLab{*this, "cboSymLab"};
    forms::CommandButton Command9{*this, "Command9"};
    forms::CommandButton btnRecut{*this, "btnRecut"};
    forms::CommandButton Command3{*this, "Command3"};
    // The FacetWare total-height and girdle boxes; their Tags hold the values the
    // manual-entry regrade computed.
    forms::TextBox FWTht{*this, "FWTht"};
    forms::TextBox FWGrd{*this, "FWGrd"};

private:
    Program& program_;

public:
    // The proposal panel and its pop-up menu (their controls belong to this window).
    SuggestionPanel suggestions{*this, program_};
};

}  // namespace facetrix
