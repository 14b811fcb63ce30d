// The report window's optical-symmetry deviations: the program's azimuth summary on the
// window's own connection and lookup recordset. Nothing is caught: a value that is no
// number ("N/A"), a family with more columns than slots or a missing table ends it, and
// the updates already run stay.

#include "classifier/azimuth_summary.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "program.h"

namespace facetrix {

void ReportForm::OpticalSym() {
    // A stone opened from a stone file has no azimuths: no deviation is worked out.
    if (!stoneHasScanExport(program_.input)) return;
    writeAzimuthSummary(OwnReportConnection, LookupRec, {RunFailures::EndRun, false});
}

// The window's statistics are the program's own: zero entries are passed over.
double ReportForm::MAX(const std::vector<double>& arr, int16_t idx) { return facetrix::MAX(arr, idx); }
double ReportForm::MIN(const std::vector<double>& arr, int16_t idx, int16_t start) {
    return facetrix::MIN(arr, idx, start);
}
double ReportForm::AVG(const std::vector<double>& arr, int16_t idx, int16_t start) {
    return facetrix::AVG(arr, idx, start);
}

}  // namespace facetrix
