// The report settings window as the main window's tool bar and keys reach it (and the
// report window, reports/report_form.h). Entry points of the report presentation.
#pragma once

#include "forms/controls.h"
#include "reports/report_form.h"

namespace facetrix {

struct Program;

// The report settings window, shown not modal.
class frmPrinterSetting : public forms::Form {
public:
    frmPrinterSetting();
};

}  // namespace facetrix
