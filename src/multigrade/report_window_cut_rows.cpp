// The report window's cut-row writers: the shared writers on the window's own
// connection, result table and recut flag.

#include "forms/windows/report_form.h"
#include "multigrade/cut_row_writers.h"

namespace facetrix {
namespace {

CutRowTarget targetOf(ReportForm& form) {
    return CutRowTarget{form.program(), form.OwnReportConnection, form.ResultTable, form.RecutMode, true};
}

}  // namespace

void ReportForm::GradeCutAGS(const double& RID) { writeAgsRow(targetOf(*this), RID); }
void ReportForm::GradeCutAGSGold(const double& RID) { writeAgsGoldRow(targetOf(*this), RID); }
void ReportForm::GradeCutGIA(const double& RID) { writeGiaRow(targetOf(*this), RID); }
void ReportForm::GradeCutIIDGR(const double& RID) { writeIidgrRow(targetOf(*this), RID); }
void ReportForm::GradeCutHRDHA(const double& RID) { writeHeartsArrowsRow(targetOf(*this), RID); }
void ReportForm::GradeCutHRD2009(const double& RID) { writeHrd2009Row(targetOf(*this), RID); }

}  // namespace facetrix
