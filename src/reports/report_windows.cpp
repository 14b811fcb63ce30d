// The design of the report window and of the report settings window; their roads
// and settings are filled in by the report presentation.

#include "reports/report_windows.h"

namespace facetrix {

ReportForm::ReportForm(Program& program) : Form("ReportForm"), program_(program) {
    setCaption("Reports");
    Move(0, 0, 15360, 11010);
    Label_Time.Move(240, 10200, 6000, 300);
}

frmPrinterSetting::frmPrinterSetting() : Form("frmPrinterSetting") {
    setCaption("Report Settings");
    Move(0, 0, 9000, 7000);
}

}  // namespace facetrix
