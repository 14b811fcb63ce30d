// The GIA symmetry rows of the loaded stone straight from the scan export: each row's
// scanner value, its deviation worked out and rounded the GIA way, and its grades at
// the deviation and at the deviation minus and plus the row's border allowance.

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/symmetry_ladders.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "program.h"
#include "symmetry/gia_symmetry_window.h"
#include "vb/number.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace facetrix {

namespace {

enum class Deviation { Spread, Range, Offset, Twist, Tev };

struct Row {
    const char* name;
    const char* valueKey;  // the scanner's own value of the row
    int16_t valueDigits;   // -1: not rounded
    Deviation deviation;
    const char* source;  // the facet prefix, or the key (or key stem) of the formula
    int facets;          // for a spread: the number of facets
    bool stopAtZero;     // for a spread: a facet of 0 ends the scan
    int16_t digits;      // the rounding of the deviation
    const char* pattern;
    int16_t (*ladder)(float);
    float step;  // for StepGrade
};

int16_t none(float) { return 0; }

const Row kRows[17] = {
    {"DIAMETER_DEV_PC", "DIAMETER_DEV_PC", 2, Deviation::Range, "DIAMETER_MM", 0, false, 2, "0.0", findg1, 0},
    {"TABLE_PC_DEV", "TABLE_PC_DEV", 2, Deviation::Range, "TABLE_MM", 0, false, 2, "0.0", findg3, 0},
    {"CROWN_ANGLE_DEG_DEV", "Crown_ANGLE_DEG_DEV", 2, Deviation::Spread, "Crown_ANGLE_DEG_", 8, false, 1, "0.0", findg3,
     0},
    {"PAVILION_ANGLE_DEG_DEV", "PAVILION_ANGLE_DEG_DEV", 2, Deviation::Spread, "PAVILION_ANGLE_DEG_", 8, false, 1,
     "0.0", findg1, 0},
    {"STAR_ANGLE_DEG_DEV", "STAR_ANGLE_DEG_DEV", 2, Deviation::Spread, "STAR_ANGLE_DEG_", 8, true, 1, "0.0", none,
     2.9f},
    {"UPPER_ANGLE_DEG_DEV", "UPPER_ANGLE_DEG_DEV", 2, Deviation::Spread, "UPPER_ANGLE_DEG_", 16, true, 1, "0.0", none,
     4.8f},
    {"LOWER_ANGLE_DEG_DEV", "HALVES_ANGLE_DEG_DEV", 2, Deviation::Spread, "HALVES_ANGLE_DEG_", 16, true, 1, "0.0", none,
     1.4f},
    {"STAR_LENGTH_PC_DEV", "STAR_RATIO_PC_DEV", 1, Deviation::Spread, "STAR_RATIO_PC_", 8, true, 1, "0.0", none, 7.2f},
    {"LOWER_HALF_LENGTH_DEV", "LENGTH_GIRDLE_FACET_DEV", 1, Deviation::Spread, "LENGTH_GIRDLE_FACET_", 16, true, 1,
     "0.0", none, 4.8f},
    {"GIRDLE_WIDE_BEZEL_DEV", "GIRDLE_WIDE_BEZEL_DEV", 2, Deviation::Range, "GIRDLE_WIDE_BEZEL_MM", 0, false, 1, "0.0",
     findg3, 0},
    {"CROWN_HEIGHT_PC_DEV", "CROWN_HEIGHT_PC_DEV", 2, Deviation::Range, "CROWN_HEIGHT_MM", 0, false, 1, "0.0", findg3,
     0},
    {"PAVILION_DEPTH_PC_DEV", "PAVILION_DEPTH_PC_DEV", 2, Deviation::Range, "PAVILION_DEPTH_MM", 0, false, 1, "0.0",
     findg3, 0},
    {"OFFSET_GIRDLE_TABLE_PC", "OFFSET_GIRDLE_TABLE_PC", -1, Deviation::Offset, "OFFSET_GIRDLE_TABLE_MM", 0, false, 3,
     "0.000", findg2, 0},
    {"OFFSET_GIRDLE_CULET_PC", "OFFSET_GIRDLE_CULET_PC", -1, Deviation::Offset, "OFFSET_GIRDLE_CULET_MM", 0, false, 3,
     "0.000", findg2, 0},
    {"OFFSET_TABLE_CULET_PC", "OFFSET_TABLE_CULET_PC", -1, Deviation::Offset, "OFFSET_TABLE_CULET_MM", 0, false, 3,
     "0.000", findg1, 0},
    {"ALN", nullptr, 1, Deviation::Twist, nullptr, 0, false, 1, "0.0", none, 1.2f},
    {"TEV", nullptr, 1, Deviation::Tev, "TEV_TABLE_EDGE_MM_DEV", 0, false, 1, "0.0", none, 2.2f},
};

double roundOff(double value, int16_t digits) { return xPublicVar::RoundOff(vb::Variant(value), digits); }

// The spread of the facet values, each rounded to one decimal: largest less smallest,
// 0 when no facet moved either extreme.
double facetSpread(const ExportKey& key, const Row& row) {
    double smallest = 100, largest = 0;
    for (int n = 1; n <= row.facets; ++n) {
        const double v = roundOff(key(row.source + std::to_string(n)), 1);
        if (row.stopAtZero && v == 0) break;
        if (v > largest) largest = v;
        if (v < smallest) smallest = v;
    }
    if (smallest == 100 || largest == 0) return 0;
    return roundOff(largest - smallest, 1);
}

// The row's deviation and its own value: the scanner's, none when the scanner measured
// none, or for the twist and the table edge the deviation itself with one decimal. S is
// the sum of the least and greatest diameter.
std::pair<double, std::optional<double>> measure(const Row& row, const ExportKey& key,
                                                 const ExportKeyMeasured& measured, double S) {
    double d = 0;
    switch (row.deviation) {
        case Deviation::Range: {
            const std::string stem = row.source;
            d = roundOff((key(stem + "_MAX") - key(stem + "_MIN")) * 200 / S, row.digits);
            break;
        }
        case Deviation::Offset:
            d = roundOff(key(row.source) * 200 / S, row.digits);
            break;
        case Deviation::Spread:
            d = roundOff(facetSpread(key, row), row.digits);
            break;
        case Deviation::Twist: {
            double twist = 0;
            for (const char* name : {"JUNCTION_BEZEL_TWIST_DEG_MIN", "JUNCTION_BEZEL_TWIST_DEG_MAX",
                                     "JUNCTION_BONE_TWIST_DEG_MAX", "JUNCTION_BONE_TWIST_DEG_MIN"})
                twist = std::max(twist, std::fabs(key(name)));
            d = roundOff(twist, 1);
            break;
        }
        case Deviation::Tev: {
            const double mean = roundOff(S * 0.5, 3);
            d = roundOff(std::fabs(key(row.source)) * 100 / mean, 1);
            break;
        }
    }
    if (!row.valueKey) return {d, vb::Val(vb::Format(d, "0.0"))};
    if (!measured(row.valueKey)) return {d, std::nullopt};
    const double v = key(row.valueKey);
    return {d, row.valueDigits >= 0 ? roundOff(v, row.valueDigits) : v};
}

}  // namespace

bool FrmSymData_GIA::gradeRows(const ExportKey& key, const ExportKeyMeasured& measured) {
    auto& table = program_.symmetry.SymDetailTable;
    auto& symmetry = program_.symmetry;
    symmetry.SymGradeMinus = 0;
    symmetry.SymGradePlus = 0;
    const double dMin = key("DIAMETER_MM_MIN"), dMax = key("DIAMETER_MM_MAX");
    const double S = dMin + dMax;
    if (symmetryDiameterMissing(dMin, dMax)) {
        // No row can be graded; the stone's verdict is the one its cut grade gives it.
        symmetry.SymGrade = static_cast<double>(kSymGradeWithoutDiameter);
        symmetry.SymGradeMinus = symmetry.SymGradePlus = kSymGradeWithoutDiameter;
        showOverall(kSymGradeWithoutDiameter);
        return false;
    }

    // The rows' deviations and values depend on the export alone: both passes of a load
    // share them.
    if (rowFigures_.empty())
        for (const Row& row : kRows) {
            const auto [d, v] = measure(row, key, measured, S);
            rowFigures_.push_back({d, v});
        }

    int16_t worst = vb::CInt(symmetry.SymGrade.toNumber());
    for (std::size_t k = 0; k <= 16; ++k) {
        const Row& row = kRows[k];
        auto& cells = table[k];
        const double d = rowFigures_[k].deviation;
        const std::optional<double>& v = rowFigures_[k].value;

        auto grade = [&](double x) {
            const float single = static_cast<float>(x);
            return row.ladder == none ? StepGrade(single, row.step) : row.ladder(single);
        };
        const int16_t g = grade(d);
        cells[4] = className(g);
        if (g > worst) worst = g;
        symmetry.SymGrade = static_cast<double>(worst);
        cells[0] = row.name;
        // A value the scanner did not measure is shown and recorded as "-", never as 0.00.
        cells[2] = v ? vb::Format(*v, "0.00") : std::string(1, '-');
        cells[3] = vb::Format(d, row.pattern);
        if (!row.valueKey) cells[1] = cells[2];
        cells[9] = vb::CStr(g);

        const double a = program_.borderline.SymBorderLimits.at(k);
        const int16_t gm = grade(d - a);
        if (gm > symmetry.SymGradeMinus) symmetry.SymGradeMinus = gm;
        cells[10] = vb::CStr(gm);
        cells[7] = className(gm);
        const int16_t gp = grade(d + a);
        if (gp > symmetry.SymGradePlus) symmetry.SymGradePlus = gp;
        cells[11] = vb::CStr(gp);
        cells[8] = className(gp);
    }

    showOverall(worst);
    return true;
}

void FrmSymData_GIA::showOverall(int16_t SymGrade) {
    // The overall row and, while GIA is the chosen symmetry laboratory, the main
    // window's symmetry box.
    auto& table = program_.symmetry.SymDetailTable;
    auto& symmetry = program_.symmetry;
    const std::string n = className(SymGrade);
    if (program_.input.StoneLoaded && program_.grading.choices.symmetryLab == "GIA") {
        mainwin::setSymmetryClassText(program_, n);
        ASYMM.setCaption(n);
        const vb::Variant colour =
            program_.engines.GradeTables().eClassColor(SymGrade, program_.engines.databases().labConnection(lab::GIA));
        symmetry.SymGradeColor = colour.toText();
        program_.app.windowViews->colourSymmetryBox(colour);
    }
    auto& overall = table[22];
    overall[7] = className(symmetry.SymGradeMinus);
    overall[8] = className(symmetry.SymGradePlus);
    overall[0] = "OVERALL_SYM";
    overall[2].clear();
    overall[3].clear();
    overall[4] = n;
    overall[9] = vb::CStr(SymGrade);
    overall[10] = vb::CStr(symmetry.SymGradeMinus);
    overall[11] = vb::CStr(symmetry.SymGradePlus);
}

void FrmSymData_GIA::showNotMeasured() {
    auto& symmetry = program_.symmetry;
    auto& table = symmetry.SymDetailTable;
    auto& recut = symmetry.RecutSymDetailTable;
    symmetry.SymGrade = vb::Variant();
    symmetry.SymGradeMinus = symmetry.SymGradePlus = 0;
    symmetry.SymGradeColor.clear();
    const std::string dash(1, '-');
    for (std::size_t r = 0; r <= 22; ++r) {
        table[r][0] = r < std::size(kRows)  ? kRows[r].name
                      : r < symRow::Overall ? kNamedSymmetryRows[r - std::size(kRows)]
                                            : "OVERALL_SYM";
        for (std::size_t c = 1; c <= 8; ++c) table[r][c] = dash;
        for (std::size_t c = 9; c <= 11; ++c) table[r][c].clear();
        for (std::size_t c = 0; c <= 5; ++c) recut[r][c] = dash;
    }
    if (program_.input.StoneLoaded && program_.grading.choices.symmetryLab == "GIA") {
        mainwin::setSymmetryClassText(program_, dash);
        program_.app.windowViews->colourSymmetryBox(vb::Variant(static_cast<double>(forms::rgb(255, 255, 255))));
    }
    layoutGrid();
    writeGridRows(false);
    ASYMM.setCaption(dash);
    recutSymmetryGrade.setCaption(dash);
}

}  // namespace facetrix
