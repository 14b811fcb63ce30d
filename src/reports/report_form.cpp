// The report window's design. The report presentation adds its controls and handlers.

#include "reports/report_form.h"

namespace facetrix {

ReportForm::ReportForm(Program& program) : Form("ReportForm"), program_(program) {}

}  // namespace facetrix
