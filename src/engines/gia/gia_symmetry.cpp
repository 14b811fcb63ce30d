// The GIA symmetry grade from the scan export's symmetry measurements: twelve deviation
// figures, each graded on a symmetry ladder; the worst grade is the stone's.

#include "common/division.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/gia/export_values.h"
#include "engines/gia/gia_engine.h"
#include "engines/symmetry_ladders.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/number.h"

#include <cmath>
#include <string>

namespace facetrix {

// Grades symmetry by turning each measured deviation into a rounded figure, looking it up on a
// ladder and keeping the highest, hence worst, grade. Lengths are first made percentages of the
// mean diameter, while angles are used in degrees. The diameter check has to come before those
// divisions. The two engines share the routine and differ only in the ladder for the diameter
// deviation, which these overrides supply.
int16_t MainGIA::diameterLadder(float value) const { return findg1(value); }
int16_t MainIIDGR::diameterLadder(float value) const { return findg4(value); }

void GiaFamilyEngine::symmet() {
    // SymGrade only rises; it holds what the routine reached should a step fail.
    int16_t grade = 0;
    // Stores the grade at every call, even when it has not risen, so the shared value is up to
    // date after each figure.
    auto raise = [&](int16_t g) {
        if (g > grade) grade = g;
        symGrade() = static_cast<double>(grade);
    };
    const ExportValues key = exportValues();
    // Rounds before narrowing to float, so the ladder compares the rounded figure and not the raw
    // measurement.
    auto rate = [&](double deviation, int16_t digits, int16_t (*ladderOf)(float)) {
        raise(ladderOf(static_cast<float>(xPublicVar::RoundOff(deviation, digits))));
    };

    // Clears the grade left by an earlier grading, since raise writes 0 even though nothing has
    // risen.
    raise(0);
    const double dMin = key("DIAMETER_MM_MIN"), dMax = key("DIAMETER_MM_MAX");
    const float s = static_cast<float>(dMin + dMax);
    if (symmetryDiameterMissing(dMin, dMax)) {
        raise(kSymGradeWithoutDiameter);
        return;
    }
    const double sum = s;
    // Multiplying by 200 over the sum of both diameters gives a percentage of their mean: 0.05 mm
    // with a sum of 10 mm gives 1.0.
    auto relative = [&](double length) { return divide(length * 200, sum); };
    // Takes the range over eight numbered readings, each rounded to one digit first: 34.2 to 34.9
    // gives 0.7. If no reading lies below 100 or none above 0, the starting limits remain and the
    // spread counts as 0.
    auto spread = [&](const char* name) {
        double smallest = 100, largest = 0;
        for (int n = 1; n <= 8; ++n) {
            const double v = xPublicVar::RoundOff(key(name + std::to_string(n)), 1);
            smallest = std::min(smallest, v);
            largest = std::max(largest, v);
        }
        return smallest == 100 || largest == 0 ? 0.0 : xPublicVar::RoundOff(largest - smallest, 1);
    };

    const int16_t ownLadder = diameterLadder(static_cast<float>(xPublicVar::RoundOff(relative(dMax - dMin), 2)));
    raise(ownLadder);
    rate(relative(key("OFFSET_GIRDLE_TABLE_MM")), 3, findg2);
    rate(relative(key("OFFSET_GIRDLE_CULET_MM")), 3, findg2);
    rate(relative(key("OFFSET_TABLE_CULET_MM")), 3, findg1);
    rate(relative(key("TABLE_MM_MAX") - key("TABLE_MM_MIN")), 1, findg3);
    rate(relative(key("CROWN_HEIGHT_MM_MAX") - key("CROWN_HEIGHT_MM_MIN")), 1, findg3);
    rate(relative(key("PAVILION_DEPTH_MM_MAX") - key("PAVILION_DEPTH_MM_MIN")), 1, findg3);
    rate(relative(key("GIRDLE_WIDE_BEZEL_MM_MAX") - key("GIRDLE_WIDE_BEZEL_MM_MIN")), 1, findg3);
    rate(spread("Crown_ANGLE_DEG_"), 1, findg3);
    rate(spread("PAVILION_ANGLE_DEG_"), 1, findg1);
    // The sign only gives the direction of the twist, so -1.4 outweighs 1.2 and is graded as 1.4.
    double twist = 0;
    for (const char* name : {"JUNCTION_BEZEL_TWIST_DEG_MIN", "JUNCTION_BEZEL_TWIST_DEG_MAX",
                             "JUNCTION_BONE_TWIST_DEG_MAX", "JUNCTION_BONE_TWIST_DEG_MIN"})
        twist = std::max(twist, std::fabs(key(name)));
    const int16_t twistGrade = StepGrade(static_cast<float>(xPublicVar::RoundOff(twist, 1)), 1.2f);
    raise(twistGrade);
    // This step divides by the mean diameter itself, rounded to three digits, hence the factor
    // 100: 0.065 mm on 6.5 mm gives 1.0.
    const double m = xPublicVar::RoundOff(sum * 0.5, 3);
    const int16_t edgeGrade = StepGrade(
        static_cast<float>(xPublicVar::RoundOff(divide(std::fabs(key("TEV_TABLE_EDGE_MM_DEV")) * 100, m), 1)), 2.2f);
    raise(edgeGrade);
}

}  // namespace facetrix
