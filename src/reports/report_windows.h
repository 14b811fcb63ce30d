// The report window and the report settings window as the start-up road and the main
// window's tool bar reach them. Entry points of the report presentation.
#pragma once

#include "forms/controls.h"

namespace facetrix {

struct Program;

// The report window: its first access loads it, and its load runs the report road of
// the stone on connections of its own. Label_Time is its clock label.
class ReportForm : public forms::Form {
public:
    explicit ReportForm(Program& program);

    forms::Label Label_Time{*this, "Label_Time"};
    Program& program() const { return program_; }

private:
    Program& program_;
};

// The report settings window, shown not modal.
class frmPrinterSetting : public forms::Form {
public:
    frmPrinterSetting();
};

}  // namespace facetrix
