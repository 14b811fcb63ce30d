// The azimuth deviation summary of the imported stone tables, and the statistics
// it uses.

#include "classifier/azimuth_summary.h"

#include "classifier/class_database.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "input/input_state.h"
#include "input/own_grade_lines.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>
#include <string>

namespace facetrix {

// The "Round5" columns bear the keys of the stone-data export's deviation lines, in their order.
const std::array<AzimuthFamily, 5> kAzimuthFamilies{{
    {"CROWN_AZIMUTH_DEV_IDEAL_DEG", gradelines::kDeviationLineKeys[0].data(), 9, 8},
    {"PAVILION_AZIMUTH_DEV_IDEAL_DEG", gradelines::kDeviationLineKeys[1].data(), 9, 8},
    {"HALVES_AZIMUTH_DEV_IDEAL_DEG", gradelines::kDeviationLineKeys[2].data(), 17, 16},
    {"UPPER_AZIMUTH_DEV_IDEAL_DEG", gradelines::kDeviationLineKeys[3].data(), 17, 16},
    {"STAR_AZIMUTH_DEV_IDEAL_DEG", gradelines::kDeviationLineKeys[4].data(), 9, 8},
}};

namespace {

double at(const std::vector<double>& arr, int index) {
    if (index < 0 || index >= static_cast<int>(arr.size()))
        throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    return arr[static_cast<size_t>(index)];
}

double numberOrZero(const vb::Variant& value) { return value.isNull() ? 0.0 : value.toNumber(); }

// A girdle width; Null fails (invalid use of Null).
double girdleWidth(const vb::Variant& value, bool byLeadingNumber) {
    return byLeadingNumber ? vb::Val(value.toText()) : value.toNumber();
}

}  // namespace

void OpticalSym(Program& program) {
    // A stone opened from a stone file has no azimuths: its deviations are not worked out,
    // and the optical symmetry grades none of them.
    if (!stoneHasScanExport(program.input)) return;
    writeAzimuthSummary(program.common.ReportConnection, program.classifier.Rec, {RunFailures::Ignored, true});
}

void writeAzimuthSummary(db::Connection& connection, db::Recordset& rec, const AzimuthSummaryRules& rules) {
    const vb::Statements s(rules.failures == RunFailures::Ignored);
    std::array<std::vector<double>, kAzimuthFamilies.size()> lists;
    std::array<size_t, kAzimuthFamilies.size()> places{};
    for (size_t f = 0; f < kAzimuthFamilies.size(); ++f) lists[f].assign(kAzimuthFamilies[f].slots, 0.0);

    s.run([&] {
        closeIfOpen(rec);
        rec.open(connection, "select * from Round3");
    });
    int columns = 0;
    s.run([&] { columns = rec.fieldCount(); });
    for (int i = 0; i < columns; ++i) {
        const std::string& name = rec.fieldName(i);
        for (size_t f = 0; f < kAzimuthFamilies.size(); ++f) {
            if (name.rfind(kAzimuthFamilies[f].prefix, 0) != 0) continue;
            // A value that is no number, or a column beyond the family's slots, fails
            // its store; with failures ignored the column still takes its place.
            s.run([&] {
                const double value = std::fabs(numberOrZero(rec.field(i)));
                if (places[f] >= lists[f].size())
                    throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
                lists[f][places[f]] = value;
            });
            ++places[f];
            break;
        }
    }
    s.run([&] { rec.close(); });

    for (size_t f = 0; f < kAzimuthFamilies.size(); ++f)
        s.run([&] {
            const double m = std::fabs(MAX(lists[f], kAzimuthFamilies[f].compared));
            connection.execute(std::string("update Round5 set ") + kAzimuthFamilies[f].column + "=?", {vb::CStr(m)});
        });

    double bezel = 0, bone = 0;
    s.run([&] {
        closeIfOpen(rec);
        rec.open(connection, "Select GIRDLE_WIDE_BEZEL,GIRDLE_WIDE_BONE from Round2");
    });
    s.run([&] { bezel = girdleWidth(rec.field("GIRDLE_WIDE_BEZEL"), rules.girdleByLeadingNumber); });
    s.run([&] {
        const vb::Variant width = rec.field("GIRDLE_WIDE_BONE");
        bone = width.isNull() ? 0.0 : girdleWidth(width, rules.girdleByLeadingNumber);
    });
    s.run([&] {
        connection.execute("update Round5 set " + std::string(gradelines::kDeviationLineKeys.back()) + "=?",
                           {vb::CStr(std::fabs(bezel - bone))});
    });
}

double MAX(const std::vector<double>& arr, int idx) {
    double m = at(arr, 0);
    for (int i = 0; i < idx; ++i)
        if (at(arr, i) != 0 && at(arr, i) > m) m = at(arr, i);
    return m;
}

double MIN(const std::vector<double>& arr, int idx, int start) {
    double m = at(arr, start);
    for (int i = start; i < idx; ++i)
        if (at(arr, i) != 0 && at(arr, i) < m) m = at(arr, i);
    return m;
}

double AVG(const std::vector<double>& arr, int idx, int start) {
    double sum = 0;
    int count = 0;
    for (int i = start; i < idx; ++i)
        if (at(arr, i) != 0) {
            sum += at(arr, i);
            ++count;
        }
    return count == 0 ? 0 : sum / count;
}

}  // namespace facetrix
