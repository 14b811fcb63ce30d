// The recut side of the GIA symmetry table: what each symmetry parameter would become
// after a recut aimed at the target symmetry grade, the recut proportions written into
// StoneParams for the recut search, and which recut-in-symmetry buttons a stone allows.

#include <algorithm>
#include <cmath>

#include "common/cut_geometry.h"
#include "common/round_off.h"
#include "program.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "symmetry/gia_symmetry_window.h"
#include "engines/symmetry_ladders.h"
#include "vb/number.h"

namespace facetrix {

namespace {

double roundOff(double value, int16_t digits) { return xPublicVar::RoundOff(vb::Variant(value), digits); }
// A kept figure held in single precision, rounded as the program rounds.
double roundOff(float value, int16_t digits) { return xPublicVar::RoundOff(vb::Variant(value), digits); }

bool inRange(double m) { return m > 0 && m < 90; }

}  // namespace

float FrmSymData_GIA::findpar(const std::string& par1, int16_t tot_n, float allo_diff, const ExportKey& key) {
    RecutFacetMax = 0;
    RecutFacetMin = 100;
    std::array<float, 17> slotValue{};
    std::array<int16_t, 17> slotFacet{};
    for (std::size_t i = 0; i <= 15; ++i) slotValue[i] = 100, slotFacet[i] = 100;
    const double base = key(par1 + "MIN");
    double sum = 0;
    int count = 0;
    for (int i = 0; i < tot_n; ++i) {
        float& slot = slotValue.at(static_cast<std::size_t>(i));
        for (int16_t j = 1; j <= tot_n; ++j) {
            bool taken = false;
            for (std::size_t s = 0; s <= 15; ++s) taken = taken || slotFacet[s] == j;
            if (taken) continue;
            const double v = key(par1 + std::to_string(j));
            if (v <= slot) {
                slot = static_cast<float>(v);
                slotFacet.at(static_cast<std::size_t>(i)) = j;
            }
        }
        if (slot - base <= allo_diff) {
            sum += slot;
            ++count;
            if (slot > RecutFacetMax) RecutFacetMax = slot;
            if (slot < RecutFacetMin) RecutFacetMin = slot;
        }
    }
    RecutFacetSpread = RecutFacetMax - RecutFacetMin;
    return count != 0 ? static_cast<float>(sum / count) : 0.0f;
}

void FrmSymData_GIA::recutPass(const ExportKey& key) {
    auto& symmetry = program_.symmetry;
    auto& recut = symmetry.RecutSymDetailTable;
    auto& actual = symmetry.SymDetailTable;
    auto& P = program_.input.StoneParams;
    const int16_t T = symmetry.SymRecutTarget;
    const std::string N = className(static_cast<int16_t>(T - 1));
    const float G1 = symmetry.SymRecutLimitG1;
    const float G3 = vb::CSng(symmetry.SymRecutLimitG3.toNumber());
    const bool toEx = symmetry.SymRecutToEx && symmetry.SymGrade.toNumber() > 2;
    auto ownGrade = [&](std::size_t row) { return vb::Val(actual[row][9]); };
    auto number = [&](int index) { return vb::Val(P[static_cast<std::size_t>(index)]); };
    auto tail = [&](std::size_t row) {
        recut[row][5] = vb::Format(RecutFacetMax, "0.00");
        recut[row][4] = vb::Format(RecutFacetMin, "0.00");
        recut[row][2] = vb::Format(roundOff(RecutFacetMax, 1) - roundOff(RecutFacetMin, 1), "0.00");
    };
    auto gradedTail = [&](std::size_t row) {
        tail(row);
        recut[row][0] = className(findg3(RecutFacetSpread));
    };
    auto mean = [&](const char* prefix, int16_t count, float allowance) {
        return vb::Format(findpar(prefix, count, allowance, key), "0.00");
    };

    // The offsets: the scanner's value, at most the target's bound.
    const double tableCuletBound = T == 1 ? 0.7 : T == 2 ? 1.4 : 2.8;
    const double girdleBound = T == 1 ? 0.5 : T == 2 ? 1.0 : 1.9;
    auto& overall = recut[22];
    overall[0] = N;
    for (int c = 1; c <= 5; ++c) overall[static_cast<std::size_t>(c)].clear();
    for (std::size_t r : {14, 13, 12}) {
        recut[r][0] = N;
        const std::string bound = vb::Format(r == 14 ? tableCuletBound : girdleBound, "0.00");
        const std::string& scanned = actual[r][2];
        const std::string& v = vb::Val(bound) < vb::Val(scanned) ? bound : scanned;
        const double value = vb::Val(v);
        recut[r][4].assign(1, '-');
        recut[r][5] = vb::Format(value, "0.00");
        recut[r][3] = vb::Format(roundOff(value, 1), "0.0");
        recut[r][1] = vb::Format(value, "0.0");
        recut[r][2] = vb::Format(roundOff(value, 1), "0.0");
    }
    for (std::size_t r = 4; r <= 8; ++r) recut[r][0] = N;

    // Diameter: the largest diameter that keeps the target's out-of-round.
    if (ownGrade(0) > 0) {
        const double DMIN = key("DIAMETER_MM_MIN"), DMAX = key("DIAMETER_MM_MAX"), DMM = key("DIAMETER_MM");
        // Without a diameter there is no out-of-round to take away.
        const double dev = DMM == 0 ? 0 : (DMAX - DMIN) * 100 / DMM;
        if (dev > G1) {
            P[stone::DiameterMin] = vb::Format(DMIN, "0.000");
            const float up = 100 + G1 / 2, down = 100 - G1 / 2;
            P[stone::DiameterMax] = vb::Format(number(stone::DiameterMin) * up / down, "0.000");
            P[stone::Diameter] = vb::Format((number(stone::DiameterMax) + DMIN) * 0.5, "0.000");
            if (number(stone::Diameter) > DMM) P[stone::Diameter] = vb::CStr(DMM);
            P[stone::DiameterDeviation] =
                vb::CStr(std::fabs(roundOff((number(stone::DiameterMax) - DMIN) * 100 / number(stone::Diameter), 2)));
        }
    }
    {
        const double P1 = number(stone::Diameter);
        const std::string d0 =
            vb::Format(P1 == 0 ? 0.0 : (number(stone::DiameterMax) - number(stone::DiameterMin)) * 100 / P1, "0.00");
        recut[0][0] = className(findg3(vb::CSng(d0)));
        recut[0][2] = d0;
        recut[0][4] = vb::Format(P[stone::DiameterMin], "0.000");
        recut[0][5] = vb::Format(P[stone::DiameterMax], "0.000");
    }

    // A crown angle of 0 gives an infinite table here, not a failure.
    auto tableFromCrown = [&] {
        const double tangent = geometry::tanDeg(number(stone::CrownAngle));
        P[stone::Table] = vb::CStr(roundOff(100 - 2 * number(stone::CrownHeight) / tangent, 2));
    };
    auto depthFromPavilion = [&] {
        P[stone::PavilionDepth] =
            vb::Format(roundOff(geometry::pavilionDepth(number(stone::PavilionAngle)), 2), "0.00");
    };

    // Table.
    std::string m = mean("TABLE_PC_", 4, G3);
    if (ownGrade(1) > 0) {
        if (inRange(vb::Val(m))) P[stone::Table] = m;
        if (toEx) P[stone::Table] = vb::CStr(roundOff(key("TABLE_PC_MIN"), 2));
    }
    gradedTail(1);

    // Crown angle, and the table that goes with it.
    m = mean("CROWN_ANGLE_DEG_", 8, G3);
    if (ownGrade(2) > 0) {
        if (inRange(vb::Val(m))) {
            P[stone::CrownAngle] = m;
            tableFromCrown();
        }
        if (toEx) {
            P[stone::CrownAngle] = vb::CStr(roundOff(key("CROWN_ANGLE_DEG_MIN"), 1));
            tableFromCrown();
        }
    }
    gradedTail(2);

    // Pavilion angle, and the pavilion depth that goes with it.
    m = mean("PAVILION_ANGLE_DEG_", 8, G1);
    if (ownGrade(3) > 0) {
        if (inRange(vb::Val(m))) {
            P[stone::PavilionAngle] = m;
            depthFromPavilion();
        }
        if (toEx) {
            P[stone::PavilionAngle] = vb::CStr(roundOff(key("PAVILION_ANGLE_DEG_MIN"), 1));
            depthFromPavilion();
        }
    }
    gradedTail(3);

    // Star, upper and lower halves, star and lower-half lengths: the spread kept
    // within the target's allowance.
    struct FacetRow { std::size_t row; const char* prefix; int16_t count; float step; };
    const FacetRow facetRows[] = {{4, "STAR_ANGLE_DEG_", 8, 3.6f},
                                  {5, "UPPER_ANGLE_DEG_", 16, 6},
                                  {6, "HALVES_ANGLE_DEG_", 16, 1.8f},
                                  {7, "STAR_RATIO_PC_", 8, 9},
                                  {8, "LENGTH_GIRDLE_FACET_", 16, 6}};
    for (const FacetRow& f : facetRows) {
        findpar(f.prefix, f.count, static_cast<float>(std::pow(2.0, T - 1) * f.step), key);
        tail(f.row);
    }

    // Girdle: bezel, bone and narrow thickness each to its mean.
    if (ownGrade(9) > 0) {
        struct Girdle { const char* prefix; int16_t count; int average, minimum, maximum; const char* minKey; };
        const Girdle girdles[] = {{"GIRDLE_WIDE_BEZEL_", 8, 12, 14, 16, "GIRDLE_WIDE_BEZEL_MIN"},
                                  {"GIRDLE_WIDE_BONE_", 8, 18, 20, 22, "GIRDLE_WIDE_BONE_MIN"},
                                  {"GIRDLE_NARROW_", 16, 24, 26, 28, "GIRDLE_NARROW_MIN"}};
        for (const Girdle& g : girdles) {
            m = mean(g.prefix, g.count, G3);
            if (!inRange(vb::Val(m))) continue;
            P[static_cast<std::size_t>(g.maximum)] = m;
            P[static_cast<std::size_t>(g.minimum)] = m;
            P[static_cast<std::size_t>(g.average)] = m;
        }
        if (toEx)
            for (const Girdle& g : girdles) {
                const std::string least = vb::CStr(key(g.minKey));
                P[static_cast<std::size_t>(g.maximum)] = least;
                P[static_cast<std::size_t>(g.average)] = least;
                P[static_cast<std::size_t>(g.minimum)] = least;
            }
    }
    findpar("GIRDLE_WIDE_BEZEL_", 8, G3, key);
    gradedTail(9);

    // Crown height, then pavilion depth.
    findpar("CROWN_HEIGHT_PC_", 8, G3 + 1, key);
    if (ownGrade(10) > 0 && toEx) P[stone::CrownHeight] = vb::CStr(key("CROWN_HEIGHT_PC_MIN"));
    gradedTail(10);
    findpar("PAVILION_DEPTH_PC_", 8, G3, key);
    gradedTail(11);
}

std::array<bool, 5> symmetryRecutButtons(int16_t GiaCutSerial, int16_t SymGrade, int16_t SemiPolishedFlag) {
    std::array<bool, 5> enabled{};
    int count = 0;
    if (GiaCutSerial == 0) count = SymGrade;
    else if (GiaCutSerial > 0) count = SymGrade + 1;
    for (int i = 0; i < std::min(count, 4); ++i) enabled[static_cast<std::size_t>(i)] = true;
    if (count >= 5) enabled[4] = true;
    if (SemiPolishedFlag == 1) enabled[0] = true;
    return enabled;
}

}  // namespace facetrix
