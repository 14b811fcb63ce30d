// The report window's stone tables loaders: the working export "TEST.txt" key by
// key into the stone tables of its shape family, the family's result table renewed
// to one empty row, the shape in UserData, and for fancy stones the optical-symmetry
// and azimuth figures of FancyRound4.

#include "common/profile_readers.h"
#include "forms/windows/report_form.h"
#include "program.h"
#include "reportdb/polished_import.h"
#include "reportdb/report_window_import.h"
#include "reportdb/stone_table_load.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <cmath>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// Reference azimuths of the eight pavilion mains and the eight bezels, in degrees.
constexpr double kPavilionAzimuths[8] = {15.5, 50, 130, 164, 196, 230, 310, 344};
constexpr double kCrownAzimuths[8] = {0, 33, 90, 147, 180, 213, 270, 327};

void runUpdate(db::Connection& connection, const std::string& column, double value) {
    vb::step([&] { connection.execute("Update FancyRound4 set " + column + "=?", {vb::Variant(vb::CStr(value))}); });
}

// The optical symmetry (the number after the value's first character) and the least,
// greatest and spread of the deviations of the pavilion and crown azimuths from their
// references, each statement for every row of FancyRound4.
void storeFancyFigures(ReportForm& form) {
    const Program& program = form.program();
    auto number = [&](const std::string& key) { return vb::Val(xProfileString::ReadNumericalParameter(program, key)); };
    auto& connection = form.OwnReportConnection;

    double optical = 0;
    vb::step(
        [&] { optical = vb::Val(vb::Mid(xProfileString::ReadNumericalParameter(program, "OPTICAL_SYMMETRY"), 2)); });
    runUpdate(connection, "Calc_Opt", optical);

    double least = 100000, greatest = 0;
    auto take = [&](double deviation) {
        if (deviation < least) least = deviation;
        if (deviation > greatest) greatest = deviation;
    };
    for (int i = 1; i <= 8; ++i)
        vb::step([&] {
            const double azimuth = number("PAVILION_ANGLE_AZIMUTH_DEG_" + std::to_string(i));
            take(std::fabs(kPavilionAzimuths[i - 1] - azimuth));
        });
    for (int i = 1; i <= 8; ++i)
        vb::step([&] {
            double azimuth = number("CROWN_ANGLE_AZIMUTH_DEG_" + std::to_string(i));
            if (azimuth > 340) azimuth -= 360;
            take(std::fabs(kCrownAzimuths[i - 1] - azimuth));
        });
    runUpdate(connection, "Az_Mn", least);
    runUpdate(connection, "Az_Mx", greatest);
    runUpdate(connection, "Az_Dv", std::fabs(greatest - least));
}

// The report window's import: the rows are always stored, and every family gets its
// result row RID 101.
void fillStoneTables(ReportForm& form, ShapeFamily family) {
    const StoneTableLoad load{family, 101, true, family != ShapeFamily::Fancy, true};
    loadStoneTables(form.program(), form.OwnReportConnection, form.ReportFormUserData, form.ReportFormResultSet,
                    form.GradeShape, load, [&] {
                        if (family == ShapeFamily::Fancy) storeFancyFigures(form);
                        if (family != ShapeFamily::Round) return;
                        // The proportions of the stone the window's pairs grade: the main
                        // window's stone as recorded, never a proposal shown beside it.
                        publishRoundProportions(form.program(), form.OwnReportConnection);
                    });
}

void loadStoneTables(ReportForm& form, ShapeFamily family) {
    fillStoneTables(form, family);
    if (family != ShapeFamily::Round) FillFancyQR(form);
}

}  // namespace

void LoadRoundTables(ReportForm& form) { loadStoneTables(form, ShapeFamily::Round); }
void LoadFancyTables(ReportForm& form) { loadStoneTables(form, ShapeFamily::Fancy); }
void LoadPrinceTables(ReportForm& form) { loadStoneTables(form, ShapeFamily::StepCut); }

}  // namespace facetrix
