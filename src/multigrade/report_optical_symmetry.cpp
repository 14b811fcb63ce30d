// The report window's optical-symmetry deviations: per facet family the largest absolute
// azimuth deviation from the ideal among the first facets of "Round3", and the
// difference of the two girdle widths of "Round2", written into "Round5" for the
// optical-symmetry rules. Nothing is caught: a value that is no number ("N/A"), a family
// with more columns than slots or a missing table ends it, and the updates already run stay.

#include <array>
#include <cmath>
#include <vector>

#include "classifier/azimuth_summary.h"
#include "classifier/class_database.h"
#include "reports/report_form.h"
#include "vb/failure.h"
#include "vb/number.h"

namespace facetrix {
namespace {

struct AzimuthFamily {
    const char* prefix;  // of the columns of "Round3", tested in this order
    int slots;           // columns the family holds
    int16_t compared;    // the first entries the maximum looks at
    const char* target;  // column of "Round5"
};

constexpr std::array<AzimuthFamily, 5> kFamilies{{
    {"CROWN_AZIMUTH_DEV_IDEAL_DEG", 9, 8, "CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV"},
    {"PAVILION_AZIMUTH_DEV_IDEAL_DEG", 9, 8, "PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV"},
    {"HALVES_AZIMUTH_DEV_IDEAL_DEG", 17, 16, "HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV"},
    {"UPPER_AZIMUTH_DEV_IDEAL_DEG", 17, 16, "UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV"},
    {"STAR_AZIMUTH_DEV_IDEAL_DEG", 9, 8, "STAR_AZIMUTH_DEV_IDEAL_DEG_DEV"},
}};

double numberOrZero(const vb::Variant& value) { return value.isNull() ? 0.0 : value.toNumber(); }

}  // namespace

void ReportForm::OpticalSym() {
    db::Recordset& rs = LookupRec;
    closeIfOpen(rs);
    rs.open(OwnReportConnection, "select * from Round3");
    std::array<std::vector<double>, kFamilies.size()> values;
    for (size_t g = 0; g < kFamilies.size(); ++g) values[g].assign(static_cast<size_t>(kFamilies[g].slots), 0.0);
    std::array<size_t, kFamilies.size()> next{};
    for (int i = 0; i < rs.fieldCount(); ++i) {
        const std::string& name = rs.fieldName(i);
        for (size_t g = 0; g < kFamilies.size(); ++g) {
            if (name.rfind(kFamilies[g].prefix, 0) != 0) continue;
            const double v = std::fabs(numberOrZero(rs.field(i)));
            if (next[g] >= values[g].size())
                throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
            values[g][next[g]++] = v;
            break;
        }
    }
    rs.close();
    for (size_t g = 0; g < kFamilies.size(); ++g) {
        const double v = std::fabs(MAX(values[g], kFamilies[g].compared));
        OwnReportConnection.execute(std::string("update Round5 set ") + kFamilies[g].target + "=?", {vb::CStr(v)});
    }
    rs.open(OwnReportConnection, "Select GIRDLE_WIDE_BEZEL,GIRDLE_WIDE_BONE from Round2");
    const double bezel = rs.field("GIRDLE_WIDE_BEZEL").toNumber();
    const double bone = numberOrZero(rs.field("GIRDLE_WIDE_BONE"));
    OwnReportConnection.execute("update Round5 set GIRDLE_TYPE_DEV=?", {vb::CStr(std::fabs(bezel - bone))});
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
