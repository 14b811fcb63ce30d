// The main window: the parameter boxes of the stone, the status and clock labels, and
// room for the controls, menus and handlers that the start-up road, the interactive
// grading and the reports add.
#pragma once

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

private:
    Program& program_;
};

}  // namespace facetrix
