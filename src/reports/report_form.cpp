// The report window's design. The report presentation adds its controls and handlers.

#include "reports/report_form.h"

namespace facetrix {

ReportForm::ReportForm(Program& program) : Form("ReportForm"), program_(program) {
    setCaption("Reports");
    Move(0, 0, 15360, 11010);
    Label_Time.Move(240, 10200, 6000, 300);
}

}  // namespace facetrix
