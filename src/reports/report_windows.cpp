// The design of the report settings window; its settings are filled in by the report
// presentation.

#include "reports/report_windows.h"

namespace facetrix {

frmPrinterSetting::frmPrinterSetting() : Form("frmPrinterSetting") {
    setCaption("Report Settings");
    Move(0, 0, 9000, 7000);
}

}  // namespace facetrix
