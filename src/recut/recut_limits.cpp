// The limit rows per target grade column and the fifteen clamps of a recut round:
// girdle spread, pavilion, crown and table bounds, the excess of total depth and
// girdle, the EX fine fit, crown height, total depth and girdle minima, and the cap
// at the loaded stone's height.

#include "recut/recut_limits.h"

#include <algorithm>
#include <cmath>

#include "common/division.h"
#include "input/main_window_link.h"
#include "program.h"
#include "input/parameter_adjusters.h"
#include "recut/recut_steps.h"

namespace facetrix {

namespace {

using recut::roundOff;
using recut::textAbove;

constexpr double kRadiansToDegrees = 57.27272727272727;  // 180 / (22 / 7)

// crown height min/max, girdle min/max, pavilion min/max, crown min/max, table
// min/max, total depth min/max
constexpr ProportionLimits kRows[] = {
    {11.4, 16.8, 2.92, 4.64, 40.51, 41.7, 31, 37, 52.51, 62.49, 57, 63.85},
    {10.5, 17.8, 2.5, 5.74, 40, 42, 31, 38, 53, 64, 55, 64.5},
    {10, 19, 2.5, 6.7, 40, 42, 29, 40, 50, 65, 53, 66.5},
    {10, 20, 2.5, 6.7, 40, 42, 28, 41, 47, 65, 52, 68},
    {10, 20, 2.5, 7, 40, 45, 27, 42, 47, 65, 52, 69},
    {10, 20, 2.5, 7, 40, 45, 26, 43, 47, 65, 52, 70},
};

enum class Excess { Depth, Girdle };

class Clamps {
public:
    Clamps(Program& program, const ProportionLimits& limits, bool excellent)
        : program_(program), P(program.input.StoneParams), L(limits), ex_(excellent) {}

    void run() {
        girdleSpread();
        pavilionMinimum();
        crownMaximum();
        crownMinimum();
        pavilionMaximum();
        tableMinimum();
        tableMaximum();
        if (textAbove(P[31], L.depthMax)) excess(Excess::Depth);
        if (ex_) excellentFineFit();
        crownHeightMaximum();
        depthMinimum();
        if (v(12) > L.girdleMax) excess(Excess::Girdle);
        girdleMinimum();
        crownHeightMinimum();
        heightCap();
        heightCap();
    }

private:
    double v(int k) const { return recut::v(P, k); }
    double s(int k) const { return recut::s(P, k); }
    double tanDeg(double degrees) const { return std::tan(degrees * program_.app.DegToRad); }
    void update(int index, bool full) { recut::updateData(program_, index, full); }

    // Pavilion depth from its angle; returns the depth before its formatting.
    double pavilionDepthFromAngle() {
        const double depth = roundOff(50 * tanDeg(v(4)), 2) - divide(50 * v(34), s(1));
        P[5] = vb::Format(depth, "0.00");
        return depth;
    }
    void tableFromCrown() { P[2] = vb::CStr(roundOff(100 - divide(2 * v(8), tanDeg(v(7))), 2)); }
    void crownAngleFromHeight() {
        P[7] = vb::CStr(roundOff(std::atan(divide(v(8), (100 - v(2)) / 2)) * kRadiansToDegrees, 2));
    }
    void bezelGirdleMm() { P[13] = vb::Format(roundOff(v(1) * v(12) / 100, 3), "0.000"); }
    void lowerGirdleBy(double x) {
        for (int i = 12; i <= 28; i += 2) P[i] = vb::CStr(roundOff(s(i) - x, 2));
    }
    void crownFromRest() { P[8] = vb::CStr(s(31) - s(5) - s(12)); }
    void shrinkDiameterBy(double d) {
        for (int i : {1, 37, 51}) P[i] = vb::Format(s(i) - d, "0.000");
    }
    void respreadGirdle() {
        const double g = vb::CDbl(vb::Format(s(32) - s(6) - s(9), "0.000")) - s(13);
        for (int i = 0; i <= 8; ++i) {
            P[13 + 2 * i] = vb::CStr(roundOff(s(13 + 2 * i) + g, 3));
            P[12 + 2 * i] = vb::CStr(roundOff(divide(v(13 + 2 * i) * 100, v(1)), 2));
        }
        P[31] = vb::Format(divide(s(32) * 100, s(1)), "0.00");
    }
    void crownHeightFromTable() { P[8] = vb::CStr(roundOff((100 - s(2)) / 2 * tanDeg(s(7)), 2)); }

    // A maximum more than 0.7 above its minimum comes down to it, and the whole
    // girdle and depth set is derived again from the total depth in mm.
    void girdleSpread() {
        bool spread = false;
        for (const auto& pair : {std::pair{14, 16}, std::pair{20, 22}, std::pair{26, 28}}) {
            if (s(pair.first) + 0.7 < s(pair.second)) {
                P[pair.second] = vb::CStr(s(pair.first) + 0.7);
                spread = true;
            }
        }
        if (!spread) return;
        pavilionDepthFromAngle();
        P[6] = vb::Format(roundOff(v(1) * v(5) / 100, 3), "0.000");
        P[9] = vb::Format(roundOff(v(1) * v(8) / 100, 3), "0.000");
        const double thickness = s(32) - s(6) - s(9);
        for (int i = 0; i <= 5; ++i) {
            P[13 + 2 * i] = vb::CStr(roundOff(thickness, 3));
            P[12 + 2 * i] = vb::CStr(roundOff(divide(v(13 + 2 * i) * 100, v(1)), 2));
        }
        for (int i : {24, 26, 28}) {
            P[i] = vb::CStr(s(12) - 1.74);
            P[i + 1] = vb::Format(roundOff(v(1) * v(i) / 100, 3), "0.000");
        }
        P[31] = vb::Format(divide(s(32) * 100, s(1)), "0.00");
        P[8] = vb::CStr(s(8) + (s(31) - (s(8) + v(5) + v(12))));
        crownAngleFromHeight();
        const double sum = v(8) + v(5) + v(12);
        P[31] = vb::Format(sum, "0.00");
        P[32] = vb::Format(v(1) * sum / 100, "0.000");
        update(899, false);
    }

    void pavilionMinimum() {
        if (!(v(4) < L.pavilionMin)) return;
        P[4] = ex_ ? std::string("40.69") : vb::CStr(L.pavilionMin);
        if (textAbove(P[4], L.pavilionMax)) P[4] = vb::CStr(L.pavilionMax);
        update(4, false);
    }
    void crownMaximum() {
        if (!(v(7) > L.crownMax)) return;
        P[7] = ex_ ? std::string("35.74") : vb::CStr(L.crownMax - 0.51);
        update(7, false);
    }
    void crownMinimum() {
        if (!(v(7) < L.crownMin)) return;
        P[7] = vb::CStr(L.crownMin + 0.51);
        update(7, false);
    }
    void pavilionMaximum() {
        if (!(v(4) > L.pavilionMax)) return;
        P[4] = vb::CStr(L.pavilionMax);
        update(4, false);
    }
    void tableMinimum() {
        if (!(v(2) < L.tableMin)) return;
        P[2] = vb::CStr(L.tableMin + 1);
        P[7] = vb::Format(divide(std::atan(divide(v(8), (100 - v(2)) * 0.5)), program_.app.DegToRad), "0.00");
        P[2] = vb::Format(100 - divide(v(8), tanDeg(v(7))) * 2, "0.00");
        update(899, false);
    }
    void tableMaximum() {
        if (!(v(2) > L.tableMax)) return;
        P[2] = ex_ ? std::string("58.49") : vb::CStr(L.tableMax - 1);
        update(899, false);
    }

    void excellentFineFit() {
        const double pavilion = s(4), girdle = s(12), depth = s(31);
        if (!(pavilion < 41.55 && 3.74 < girdle && girdle < 4.94 && depth > 62.85)) return;
        if (v(4) < 41.09) {
            P[4] = "41.09";
            update(4, false);
        }
        const double x = v(12) - 3.74;
        for (int i = 12; i <= 22; i += 2) P[i] = vb::CStr(roundOff(s(i) - x, 2));
        for (int i : {24, 26, 28}) P[i] = vb::CStr(roundOff(s(i) + 0.8 - x, 2));
        bezelGirdleMm();
        if (s(31) > L.depthMax) P[31] = vb::CStr(L.depthMax);
        crownFromRest();
        if (s(8) >= 16.55) {
            P[8] = "16.55";
            update(8, true);
        }
        tableFromCrown();
        update(899, true);
    }

    void crownHeightMaximum() {
        if (!(v(8) > L.crownHeightMax)) return;
        P[8] = vb::CStr(L.crownHeightMax);
        tableFromCrown();
        P[31] = vb::CStr(L.crownHeightMax + v(5) + v(12));
        update(899, false);
    }

    void depthMinimum() {
        if (!(v(31) < L.depthMin)) return;
        const double before = v(8) + v(5) + v(12);
        P[31] = vb::CStr(L.depthMin);
        if (before < v(31)) {
            const std::string d = vb::Format(divide(v(32) * 100, v(31) + 0.5), "0.000");
            shrinkDiameterBy(s(1) - vb::CDbl(d));
            P[9] = vb::Format(v(8) * 0.01 * v(1), "0.000");
            crownAngleFromHeight();
            P[6] = vb::Format(s(32) - s(13) - s(9), "0.000");
            const double depth = pavilionDepthFromAngle();
            P[6] = vb::Format(depth * s(1) * 0.01, "0.000");
            respreadGirdle();
        }
        update(899, false);
    }

    void girdleMinimum() {
        if (!(v(12) < L.girdleMin && textAbove(P[31], L.depthMin))) return;
        const double before = v(8) + v(5) + v(12);
        P[31] = vb::CStr(v(8) + v(5) + L.girdleMin);
        if (before < v(31)) {
            const double ratio = vb::CDbl(vb::CStr(divide(s(32), s(31))));
            const std::string d = vb::Format(100 * ratio, "0.000");
            shrinkDiameterBy(s(1) - vb::CDbl(d));
            const double depth = pavilionDepthFromAngle();
            P[6] = vb::Format(depth * s(1) * 0.01, "0.000");
            P[9] = vb::Format(v(8) * 0.01 * v(1), "0.000");
            respreadGirdle();
        }
        update(899, false);
    }

    void crownHeightMinimum() {
        if (!(v(8) < L.crownHeightMin)) return;
        xPublicVar::ReduceGirdleForHeight(program_, s(8), L.crownHeightMin);
        update(899, false);
    }

    // No recut is taller than the stone as loaded.
    void heightCap() {
        const double reference = program_.input.LoadedTotalDepthMm.toNumber();
        if (!(v(32) > reference)) return;
        const double r = divide(reference, v(32));
        const double d = vb::CDbl(vb::Format(s(1) - s(1) * r, "0.000"));
        shrinkDiameterBy(d);
        update(899, false);
    }

    // The total depth (Depth) or the girdle (Girdle) above its maximum: the girdle
    // comes down by the excess and the crown takes up what is left of the height.
    void excess(Excess kind) {
        const bool depth = kind == Excess::Depth;
        const double floor = depth ? 41 : L.pavilionMin;
        if (v(4) < floor) {
            P[4] = ex_ ? std::string(depth ? "41" : "40.69") : vb::CStr(floor + 0.2 * (v(12) - L.girdleMax));
            update(4, false);
        }
        pavilionDepthFromAngle();
        double x = v(12) - L.girdleMax;
        if (ex_) x = std::max(x, s(28) - 2.94);
        if (x > 0) {
            lowerGirdleBy(x);
            bezelGirdleMm();
            crownFromRest();
            if (ex_ && s(8) > (depth ? 16.55 : 15.8)) excellentCrown(kind);
            if (!depth) {
                crownAngleFromHeight();
                tableFromCrown();
            }
        }
        if (depth) {
            tableFromCrown();
            update(899, false);
        }
    }

    void excellentCrown(Excess kind) {
        if (kind == Excess::Depth) {
            if (s(7) <= 36.65) {
                P[7] = "36.65";
                P[8] = "16.55";
                update(8, true);
            }
            if (s(4) <= 41.09) {
                P[4] = "41.09";
                update(4, true);
            }
            if (s(4) <= 40.79) fixedCrown("35.74", "57.48");
        } else {
            if (s(4) <= 40.79) fixedCrown("35.74", "57.48");
            if (s(4) >= 40.91) fixedCrown("36.13", "59.48");
        }
        const double shortfall = v(8) + v(12) + v(5) - v(31);
        const std::string box = mainwin::boxText(program_, 7);
        const bool boxTest = kind == Excess::Depth ? box < P[7] : std::fabs(vb::Val(box) - v(7)) > 0.04;
        if (shortfall < 0 && boxTest) {
            for (int i = 12; i <= 28; i += 2) P[i] = vb::CStr(roundOff(s(i) - shortfall, 2));
        } else {
            mainwin::setBoxText(program_, 7, P[7]);
        }
        update(7, false);
        bezelGirdleMm();
        P[31] = vb::CStr(v(8) + v(5) + v(12));
    }
    void fixedCrown(const char* crownAngle, const char* table) {
        P[7] = crownAngle;
        P[2] = table;
        crownHeightFromTable();
    }

    Program& program_;
    ParamArray& P;
    const ProportionLimits& L;
    bool ex_;
};

}  // namespace

void selectLimitRow(ProportionLimits& limits, int16_t target) {
    if (target >= 0 && target <= 5) limits = kRows[target];
}

void applyProportionLimits(Program& program, const ProportionLimits& limits, bool excellent) {
    Clamps(program, limits, excellent).run();
}

}  // namespace facetrix
