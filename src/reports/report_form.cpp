// The report window's design.

#include "reports/report_form.h"

namespace facetrix {

ReportForm::ReportForm(Program& program) : Form("ReportForm"), program_(program) {}

}  // namespace facetrix
