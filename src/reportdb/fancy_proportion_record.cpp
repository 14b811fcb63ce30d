// The fancy proportion record of the report window: the proportion block of a fancy
// or step-cut stone, read from the working export, put on the laboratories' grids or
// rounded, and stored as the one row of Fancy_QR with two decimals.

#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/round_off.h"
#include "engines/grid_snapping.h"
#include "forms/windows/report_form.h"
#include "program.h"
#include "reportdb/import_line_scheme.h"
#include "reportdb/report_window_import.h"
#include "vb/number.h"
#include "vb/step.h"

#include <functional>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// The grids of laboratory type 2: half degrees for crown values, even tenths
// (truncated) for pavilion values. The value goes in as its decimal text.
double crownGrid(double v) { return FormatCrown(vb::CStr(v), lab::GIA); }
double pavilionGrid(double v) { return FormatPavilion(vb::CStr(v), lab::GIA); }
// The nearest multiple of 0.5, the quarter points going up.
double halfStep(double v) { return xPublicVar::RoundOff(vb::Variant(2 * v), 0) * 0.5; }

struct QRColumn {
    const char* name;
    std::function<double(const std::function<double(const std::string&)>&)> value;
};

// A column whose value is its own key's number put through a rule.
QRColumn own(const char* key, double (*rule)(double)) {
    return {key, [key, rule](const auto& number) { return rule(number(key)); }};
}
double decimals0(double v) { return vb::Round(v, 0); }
double decimals1(double v) { return vb::Round(v, 1); }
double decimals2(double v) { return vb::Round(v, 2); }

const std::vector<QRColumn>& qrColumns() {
    static const std::vector<QRColumn> columns = {
        own("LENGTH_MM", decimals2),
        own("WIDTH_MM", decimals2),
        own("TOTAL_DEPTH_MM", decimals2),
        own("DIAMETER_RATIO", decimals2),
        own("TABLE_PC_MIN", decimals0),
        own("TABLE_PC_MAX", decimals0),
        own("TOTAL_DEPTH_PC", decimals1),
        own("CRN_MAIN_WIDTH_ANGLE_DEG_AVG", crownGrid),
        own("CRN_MAIN_LENGTH_ANGLE_DEG_AVG", crownGrid),
        own("CRN_MAIN_WIDTH_HEIGHT_PC_AVG", crownGrid),
        own("CRN_MAIN_LENGTH_HEIGHT_PC_AVG", crownGrid),
        own("CRN_MAIN_1_ANGLE_DEG_AVG", crownGrid),
        own("CROWN_ANGLE_DEG", crownGrid),
        own("CROWN_HEIGHT_PC", crownGrid),
        own("CROWN_HEIGHT_PC_AVG", crownGrid),
        own("CROWN_FANCY_CURVE_ANGLE_DEG", crownGrid),
        own("CROWN_FANCY_CURVE_HEIGHT_PC", crownGrid),
        own("PAV2_MAIN_ANGLE_DEG_AVG", pavilionGrid),
        own("PAVILION_ANGLE_DEG", pavilionGrid),
        own("PAV_MAIN_1_ANGLE_DEG_AVG", pavilionGrid),
        own("PAV_CORNER_1_ANGLE_DEG_AVG", pavilionGrid),
        own("PAVILION_FANCY_CURVE_ANGLE_DEG", pavilionGrid),
        own("PAVILION_FANCY_SHOULDER_ANGLE_DEG", pavilionGrid),
        own("PAV_HALVES_WIDTH_1_ANGLE_DEG_AVG", pavilionGrid),
        // The pavilion depths go on the crown grid.
        own("PAVILION_DEPTH_PC", crownGrid),
        own("PAVILION_HEIGHT_PC_AVG", crownGrid),
        own("GIRDLE_WIDE_BEZEL", halfStep),
        own("GIRDLE_THICKNESS_PC_AVG", halfStep),
        // The mean of curves 3 and 4, although the column speaks of a sum.
        {"SUM OF 3 & 4 CURVE ANGLE",
         [](const auto& n) {
             return pavilionGrid((n("PAVILION_FANCY_CURVE_ANGLE_DEG_3") + n("PAVILION_FANCY_CURVE_ANGLE_DEG_4")) * 0.5);
         }},
        {"Cushion_Girdle",
         [](const auto& n) {
             return halfStep((n("GIRDLE_THICKNESS_WIDTH_RED_PC_1") + n("GIRDLE_THICKNESS_WIDTH_RED_PC_2") +
                              n("GIRDLE_THICKNESS_LENGTH_RED_PC_1") + n("GIRDLE_THICKNESS_LENGTH_RED_PC_2")) *
                             0.25);
         }},
        {"Pear_CrnAng",
         [](const auto& n) {
             return crownGrid((n("CROWN_FANCY_CURVE_ANGLE_DEG_1") + n("CROWN_FANCY_CURVE_ANGLE_DEG_2") +
                               n("CROWN_FANCY_HEAD_ANGLE_DEG_1") + n("CROWN_FANCY_HEAD_ANGLE_DEG_2") +
                               n("CROWN_FANCY_HEAD_ANGLE_DEG_3")) *
                              0.2);
         }},
        {"Pear_PavAng",
         [](const auto& n) {
             return pavilionGrid((n("PAVILION_FANCY_CURVE_ANGLE_DEG_3") + n("PAVILION_FANCY_CURVE_ANGLE_DEG_4") +
                                  n("PAVILION_FANCY_HEAD_ANGLE_DEG_1") + n("PAVILION_FANCY_HEAD_ANGLE_DEG_2")) *
                                 0.25);
         }},
    };
    return columns;
}

}  // namespace

void FillFancyQR(ReportForm& form) {
    using vb::step;
    const Program& program = form.program();
    auto& connection = form.OwnReportConnection;
    auto& record = form.FancyQRSet;
    ImportTransaction transaction(connection);

    step([&] { connection.execute("Delete from Fancy_QR"); });
    step([&] {
        if (!record.isOpen()) record.open(connection, "Select * from Fancy_QR");
    });
    step([&] {
        record.addNew();
        record.setField("RID", 101);
    });
    step([&] {
        record.setField("STONE_ID", writtenValue(xProfileString::ReadNumericalParameter(program, "STONE_ID")));
    });

    // Every number is the leading number of its key's text; a missing key reads 0.
    const std::function<double(const std::string&)> number = [&](const std::string& key) {
        return vb::Val(xProfileString::ReadNumericalParameter(program, key));
    };
    for (const auto& column : qrColumns())
        step([&] { record.setField(column.name, vb::Format(column.value(number), "0.00")); });
    step([&] { record.update(); });
}

}  // namespace facetrix
