// The report window's design. The report presentation adds its controls and handlers.

#include "reports/report_form.h"

namespace facetrix {

ReportForm::ReportForm(Program& program) : Form("ReportForm"), program_(program) {
    setCaption("Reports");
    Move(0, 0, 15360, 11010);
    Label_Time.Move(240, 10200, 6000, 300);
    Command9.setCaption("MULTIGRADE");
    Command9.Click = [this] { Command9_Click(); };
    btnRecut.setCaption("&RECUT");
    btnRecut.Click = [this] { btnRecut_Click(); };
}

}  // namespace facetrix
