// The limit rows per target grade column and the fifteen clamps of a recut round:
// girdle spread, pavilion, crown and table bounds, the excess of total depth and
// girdle, the EX fine fit, crown height, total depth and girdle minima, and the cap
// at the stone's size.

#include "recut/recut_limits.h"

#include "common/cut_geometry.h"
#include "common/division.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/parameter_adjusters.h"
#include "program.h"
#include "recut/inside_the_stone.h"
#include "recut/recut_steps.h"

#include <algorithm>
#include <cmath>

namespace facetrix {

namespace {

using recut::roundOff;
using recut::textAbove;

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

// The two occasions for excess(): the kind selects the pavilion floor, the EX crown threshold and
// how the values are derived at the end.
enum class Excess { Depth, Girdle };

// One round of clamps over StoneParams. Each clamp tests its value, returns if it is within
// bounds, and otherwise writes a new one and usually has the linked values derived again, so that
// the next clamp reads a matching set.
class Clamps {
public:
    Clamps(Program& program, const ProportionLimits& limits, bool excellent)
        : program_(program), P(program.input.StoneParams), L(limits), ex_(excellent) {}

    // The order is part of the result. Every clamp sees what the earlier ones left, and there is
    // no second pass, so a later correction may move a value that an earlier clamp had settled.
    // The size cap comes last because the clamps before it can change the diameters and the depth.
    void run() {
        girdleSpread();
        pavilionMinimum();
        crownMaximum();
        crownMinimum();
        pavilionMaximum();
        tableMinimum();
        tableMaximum();
        if (textAbove(P[stone::TotalDepth], L.depthMax)) excess(Excess::Depth);
        if (ex_) excellentFineFit();
        crownHeightMaximum();
        depthMinimum();
        // Read afresh at this point: the depth excess and the clamps after it may already have
        // lowered the girdle.
        if (v(stone::GirdleBezel) > L.girdleMax) excess(Excess::Girdle);
        girdleMinimum();
        crownHeightMinimum();
        keepInsideTheStone(program_);
    }

private:
    double v(int k) const { return recut::v(P, k); }
    // The strict reading: it fails on a text that is no number, which ends the round with the
    // values written so far left in place.
    double s(int k) const { return recut::s(P, k); }
    void update(int index, bool full) { recut::updateData(program_, index, full); }

    // Pavilion depth from its angle; returns the depth before its formatting.
    double pavilionDepthFromAngle() {
        const double depth =
            geometry::pavilionDepthLessCulet(v(stone::PavilionAngle), v(stone::CuletMm), s(stone::Diameter));
        P[stone::PavilionDepth] = vb::Format(depth, "0.00");
        // Callers that need millimetres use this unrounded depth. At a diameter of 8.000, 43.134
        // gives 3.451 mm, while the stored 43.13 would give 3.450.
        return depth;
    }
    void tableFromCrown() {
        P[stone::Table] = vb::CStr(roundOff(geometry::tableFromCrown(v(stone::CrownHeight), v(stone::CrownAngle)), 2));
    }
    void crownAngleFromHeight() {
        P[stone::CrownAngle] =
            vb::CStr(roundOff(geometry::crownAngleBy22Over7(v(stone::CrownHeight), v(stone::Table)), 2));
    }
    void bezelGirdleMm() {
        P[stone::GirdleBezelMm] = vb::Format(roundOff(v(stone::Diameter) * v(stone::GirdleBezel) / 100, 3), "0.000");
    }
    void lowerGirdleBy(double x) {
        // Moves all nine girdle percentages by the same amount and leaves their millimetres alone;
        // bezelGirdleMm then brings the bezel's up to date.
        for (int i = 12; i <= 28; i += 2) P[i] = vb::CStr(roundOff(s(i) - x, 2));
    }
    void crownFromRest() {
        // The crown takes what pavilion and girdle leave of the total depth: 62.5 - 43.1 - 3.5 =
        // 15.9. Those three must therefore be final before the call.
        P[stone::CrownHeight] = vb::CStr(s(stone::TotalDepth) - s(stone::PavilionDepth) - s(stone::GirdleBezel));
    }
    void shrinkDiameterBy(double d) {
        // The same millimetres come off all three diameters, which keeps their distances from each
        // other.
        for (int i : {stone::Diameter, stone::DiameterMax, stone::DiameterMin}) P[i] = vb::Format(s(i) - d, "0.000");
    }
    void respreadGirdle() { xPublicVar::respreadGirdleOverDepthMm(P); }
    void crownHeightFromTable() {
        P[stone::CrownHeight] = vb::CStr(roundOff(geometry::crownHeight(s(stone::Table), s(stone::CrownAngle)), 2));
    }

    // A maximum more than 0.7 above its minimum comes down to it, and the whole
    // girdle and depth set is derived again from the total depth in mm.
    void girdleSpread() {
        bool spread = false;
        for (const auto& pair : {std::pair{stone::GirdleBezelMin, stone::GirdleBezelMax},
                                 std::pair{stone::GirdleBoneMin, stone::GirdleBoneMax},
                                 std::pair{stone::GirdleNarrowMin, stone::GirdleNarrowMax}}) {
            // With a minimum of 3.0 and a maximum of 3.9 the maximum becomes 3.7; with 3.6 the
            // pair stays as it is.
            if (s(pair.first) + 0.7 < s(pair.second)) {
                P[pair.second] = vb::CStr(s(pair.first) + 0.7);
                spread = true;
            }
        }
        if (!spread) return;
        pavilionDepthFromAngle();
        P[stone::PavilionDepthMm] =
            vb::Format(roundOff(v(stone::Diameter) * v(stone::PavilionDepth) / 100, 3), "0.000");
        P[stone::CrownHeightMm] = vb::Format(roundOff(v(stone::Diameter) * v(stone::CrownHeight) / 100, 3), "0.000");
        // The girdle is what remains of the total depth in millimetres, so the pavilion and crown
        // millimetres have to be refreshed first.
        const double thickness = s(stone::TotalDepthMm) - s(stone::PavilionDepthMm) - s(stone::CrownHeightMm);
        // Six neighbouring pairs, a percentage followed by its millimetres, all get this one
        // thickness. The percentage is taken from the rounded millimetres.
        for (int i = 0; i <= 5; ++i) {
            P[stone::GirdleBezelMm + 2 * i] = vb::CStr(roundOff(thickness, 3));
            P[stone::GirdleBezel + 2 * i] =
                vb::CStr(roundOff(divide(v(stone::GirdleBezelMm + 2 * i) * 100, v(stone::Diameter)), 2));
        }
        for (int i : {stone::GirdleNarrow, stone::GirdleNarrowMin, stone::GirdleNarrowMax}) {
            // The three narrow values are set from the bezel's and no longer depend on their own
            // earlier spread: a bezel of 3.50 gives 1.76, which at 6.500 mm is 0.114 mm.
            P[i] = vb::CStr(s(stone::GirdleBezel) - 1.74);
            P[i + 1] = vb::Format(roundOff(v(stone::Diameter) * v(i) / 100, 3), "0.000");
        }
        P[stone::TotalDepth] = vb::Format(divide(s(stone::TotalDepthMm) * 100, s(stone::Diameter)), "0.00");
        // The crown absorbs the difference between the total depth and the sum of its parts: 61.50
        // against 15.20 + 42.80 + 3.49 = 61.49 raises the crown to 15.21.
        P[stone::CrownHeight] = vb::CStr(
            s(stone::CrownHeight) +
            (s(stone::TotalDepth) - (s(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel))));
        crownAngleFromHeight();
        const double sum = v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel);
        P[stone::TotalDepth] = vb::Format(sum, "0.00");
        P[stone::TotalDepthMm] = vb::Format(v(stone::Diameter) * sum / 100, "0.000");
        update(stone::WholeSetChanged, false);
    }

    void pavilionMinimum() {
        if (!(v(stone::PavilionAngle) < L.pavilionMin)) return;
        // EX goes to a fixed angle, the other grades just onto their minimum: 39.6 under a minimum
        // of 40 becomes 40.
        P[stone::PavilionAngle] = ex_ ? std::string("40.69") : vb::CStr(L.pavilionMin);
        if (textAbove(P[stone::PavilionAngle], L.pavilionMax)) P[stone::PavilionAngle] = vb::CStr(L.pavilionMax);
        update(stone::PavilionAngle, false);
    }
    void crownMaximum() {
        if (!(v(stone::CrownAngle) > L.crownMax)) return;
        // Outside EX the angle lands 0.51 inside the bound rather than on it: a maximum of 38
        // gives 37.49. crownMinimum does the same from below.
        P[stone::CrownAngle] = ex_ ? std::string("35.74") : vb::CStr(L.crownMax - 0.51);
        update(stone::CrownAngle, false);
    }
    void crownMinimum() {
        if (!(v(stone::CrownAngle) < L.crownMin)) return;
        P[stone::CrownAngle] = vb::CStr(L.crownMin + 0.51);
        update(stone::CrownAngle, false);
    }
    void pavilionMaximum() {
        if (!(v(stone::PavilionAngle) > L.pavilionMax)) return;
        P[stone::PavilionAngle] = vb::CStr(L.pavilionMax);
        update(stone::PavilionAngle, false);
    }
    void tableMinimum() {
        if (!(v(stone::Table) < L.tableMin)) return;
        // The table goes one above its minimum, 53 giving 54, while the crown height stays. The
        // angle follows from these two, and the table is then computed back from the rounded angle
        // so that all three agree.
        P[stone::Table] = vb::CStr(L.tableMin + 1);
        P[stone::CrownAngle] = vb::Format(geometry::crownAngle(v(stone::CrownHeight), v(stone::Table)), "0.00");
        P[stone::Table] = vb::Format(geometry::tableFromCrown(v(stone::CrownHeight), v(stone::CrownAngle)), "0.00");
        update(stone::WholeSetChanged, false);
    }
    void tableMaximum() {
        if (!(v(stone::Table) > L.tableMax)) return;
        P[stone::Table] = ex_ ? std::string("58.49") : vb::CStr(L.tableMax - 1);
        update(stone::WholeSetChanged, false);
    }

    void excellentFineFit() {
        // Read once before anything changes. The fit applies only to a pavilion angle below 41.55,
        // a girdle strictly between 3.74 and 4.94 and a depth above 62.85.
        const double pavilion = s(stone::PavilionAngle), girdle = s(stone::GirdleBezel), depth = s(stone::TotalDepth);
        if (!(pavilion < 41.55 && 3.74 < girdle && girdle < 4.94 && depth > 62.85)) return;
        if (v(stone::PavilionAngle) < 41.09) {
            P[stone::PavilionAngle] = "41.09";
            update(stone::PavilionAngle, false);
        }
        // Read again, since the update for the pavilion angle may have moved the girdle.
        const double x = v(stone::GirdleBezel) - 3.74;
        // Brings the bezel girdle to 3.74. For 4.20, x is 0.46: the first six values fall by 0.46,
        // while the last three change by 0.8 - 0.46 and so rise by 0.34.
        for (int i = 12; i <= 22; i += 2) P[i] = vb::CStr(roundOff(s(i) - x, 2));
        for (int i : {24, 26, 28}) P[i] = vb::CStr(roundOff(s(i) + 0.8 - x, 2));
        bezelGirdleMm();
        // The depth is capped before crownFromRest, otherwise the crown would take up the excess.
        if (s(stone::TotalDepth) > L.depthMax) P[stone::TotalDepth] = vb::CStr(L.depthMax);
        crownFromRest();
        if (s(stone::CrownHeight) >= 16.55) {
            P[stone::CrownHeight] = "16.55";
            update(stone::CrownHeight, true);
        }
        tableFromCrown();
        update(stone::WholeSetChanged, true);
    }

    void crownHeightMaximum() {
        if (!(v(stone::CrownHeight) > L.crownHeightMax)) return;
        P[stone::CrownHeight] = vb::CStr(L.crownHeightMax);
        // The crown angle is kept, so the table follows the lower crown; the total depth becomes
        // the sum of the parts, for example 16.8 + 43.1 + 3.5 = 63.4.
        tableFromCrown();
        P[stone::TotalDepth] = vb::CStr(L.crownHeightMax + v(stone::PavilionDepth) + v(stone::GirdleBezel));
        update(stone::WholeSetChanged, false);
    }

    void depthMinimum() {
        if (!(v(stone::TotalDepth) < L.depthMin)) return;
        const double before = v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel);
        P[stone::TotalDepth] = vb::CStr(L.depthMin);
        // The diameter shrinks only when the parts themselves add up to less than the minimum. If
        // just the stored total depth was too low, writing the minimum and deriving again is all
        // that happens.
        if (before < v(stone::TotalDepth)) {
            // The diameter at which the unchanged depth in millimetres stands half a percent above
            // the minimum: 3.700 mm with a minimum of 57 gives 370 / 57.5 = 6.435.
            const std::string d = vb::Format(divide(v(stone::TotalDepthMm) * 100, v(stone::TotalDepth) + 0.5), "0.000");
            shrinkDiameterBy(s(stone::Diameter) - vb::CDbl(d));
            P[stone::CrownHeightMm] = vb::Format(v(stone::CrownHeight) * 0.01 * v(stone::Diameter), "0.000");
            crownAngleFromHeight();
            P[stone::PavilionDepthMm] =
                vb::Format(s(stone::TotalDepthMm) - s(stone::GirdleBezelMm) - s(stone::CrownHeightMm), "0.000");
            const double depth = pavilionDepthFromAngle();
            P[stone::PavilionDepthMm] = vb::Format(depth * s(stone::Diameter) * 0.01, "0.000");
            respreadGirdle();
        }
        update(stone::WholeSetChanged, false);
    }

    void girdleMinimum() {
        // A thin girdle is raised only while the total depth lies above its own minimum.
        if (!(v(stone::GirdleBezel) < L.girdleMin && textAbove(P[stone::TotalDepth], L.depthMin))) return;
        const double before = v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel);
        P[stone::TotalDepth] = vb::CStr(v(stone::CrownHeight) + v(stone::PavilionDepth) + L.girdleMin);
        if (before < v(stone::TotalDepth)) {
            // Millimetres per percent of depth; a hundred of them are the new diameter. Crown 15,
            // pavilion 43 and a girdle minimum of 2.92 make 60.92, and 3.900 mm then needs 6.402.
            // The girdle gets thicker in percent because the stone gets narrower, not taller.
            const double ratio = vb::CDbl(vb::CStr(divide(s(stone::TotalDepthMm), s(stone::TotalDepth))));
            const std::string d = vb::Format(100 * ratio, "0.000");
            shrinkDiameterBy(s(stone::Diameter) - vb::CDbl(d));
            const double depth = pavilionDepthFromAngle();
            P[stone::PavilionDepthMm] = vb::Format(depth * s(stone::Diameter) * 0.01, "0.000");
            P[stone::CrownHeightMm] = vb::Format(v(stone::CrownHeight) * 0.01 * v(stone::Diameter), "0.000");
            respreadGirdle();
        }
        update(stone::WholeSetChanged, false);
    }

    void crownHeightMinimum() {
        if (!(v(stone::CrownHeight) < L.crownHeightMin)) return;
        // The girdle pays for the missing crown height where it can: 10.9 against a minimum of
        // 11.4 takes 0.5 off each girdle value, or else the diameter shrinks.
        xPublicVar::ReduceGirdleForHeight(program_, s(stone::CrownHeight), L.crownHeightMin);
        update(stone::WholeSetChanged, false);
    }

    // The total depth (Depth) or the girdle (Girdle) above its maximum: the girdle
    // comes down by the excess and the crown takes up what is left of the height.
    void excess(Excess kind) {
        const bool depth = kind == Excess::Depth;
        const double floor = depth ? 41 : L.pavilionMin;
        if (v(stone::PavilionAngle) < floor) {
            // Outside EX the angle also rises with the girdle's overshoot: floor 40, girdle 7.2
            // and maximum 6.7 give 40 + 0.2 * 0.5 = 40.1.
            P[stone::PavilionAngle] = ex_ ? std::string(depth ? "41" : "40.69")
                                          : vb::CStr(floor + 0.2 * (v(stone::GirdleBezel) - L.girdleMax));
            update(stone::PavilionAngle, false);
        }
        pavilionDepthFromAngle();
        double x = v(stone::GirdleBezel) - L.girdleMax;
        // EX also holds the narrow maximum to 2.94, and the larger excess counts: a bezel 0.20
        // over and a narrow maximum of 3.24 lower the whole girdle by 0.30.
        if (ex_) x = std::max(x, s(stone::GirdleNarrowMax) - 2.94);
        if (x > 0) {
            lowerGirdleBy(x);
            bezelGirdleMm();
            crownFromRest();
            if (ex_ && s(stone::CrownHeight) > (depth ? 16.55 : 15.8)) excellentCrown(kind);
            // The angle follows from the new height and the old table, then the table from the
            // rounded angle. This kind runs no closing update, unlike the depth kind below.
            if (!depth) {
                crownAngleFromHeight();
                tableFromCrown();
            }
        }
        if (depth) {
            tableFromCrown();
            update(stone::WholeSetChanged, false);
        }
    }

    // Puts a crown that came out too high for EX onto fixed values, then balances the girdle
    // against the total depth. It runs after the girdle has been lowered and the crown height
    // taken from the rest.
    void excellentCrown(Excess kind) {
        if (kind == Excess::Depth) {
            if (s(stone::CrownAngle) <= 36.65) {
                P[stone::CrownAngle] = "36.65";
                P[stone::CrownHeight] = "16.55";
                update(stone::CrownHeight, true);
            }
            if (s(stone::PavilionAngle) <= 41.09) {
                P[stone::PavilionAngle] = "41.09";
                update(stone::PavilionAngle, true);
            }
            if (s(stone::PavilionAngle) <= 40.79) fixedCrown("35.74", "57.48");
        } else {
            // The two tests exclude each other, as fixedCrown leaves the pavilion alone; an angle
            // between 40.79 and 40.91 keeps its crown and table.
            if (s(stone::PavilionAngle) <= 40.79) fixedCrown("35.74", "57.48");
            if (s(stone::PavilionAngle) >= 40.91) fixedCrown("36.13", "59.48");
        }
        // Negative when the parts do not reach the total depth. Subtracting it then thickens the
        // girdle: 15.6 + 4.3 + 43.2 = 63.1 against 63.4 adds 0.3 to each value.
        const double shortfall =
            v(stone::CrownHeight) + v(stone::GirdleBezel) + v(stone::PavilionDepth) - v(stone::TotalDepth);
        const std::string box = mainwin::boxText(program_, stone::CrownAngle);
        // The depth kind compares the box with the angle as text, character by character; the
        // girdle kind compares numbers and ignores differences up to 0.04.
        const bool boxTest =
            kind == Excess::Depth ? box < P[stone::CrownAngle] : std::fabs(vb::Val(box) - v(stone::CrownAngle)) > 0.04;
        if (shortfall < 0 && boxTest) {
            for (int i = 12; i <= 28; i += 2) P[i] = vb::CStr(roundOff(s(i) - shortfall, 2));
        } else {
            mainwin::setBoxText(program_, stone::CrownAngle, P[stone::CrownAngle]);
        }
        update(stone::CrownAngle, false);
        bezelGirdleMm();
        // Summed after the update, so that the total depth matches the crown, pavilion and girdle
        // as they now stand.
        P[stone::TotalDepth] = vb::CStr(v(stone::CrownHeight) + v(stone::PavilionDepth) + v(stone::GirdleBezel));
    }
    void fixedCrown(const char* crownAngle, const char* table) {
        P[stone::CrownAngle] = crownAngle;
        P[stone::Table] = table;
        crownHeightFromTable();
    }

    Program& program_;
    // Refers to the program's own StoneParams, so values derived by an update are seen here at
    // once.
    ParamArray& P;
    const ProportionLimits& L;
    bool ex_;
};

}  // namespace

void selectLimitRow(ProportionLimits& limits, int16_t target) {
    // A target outside 0 to 5 leaves limits as the caller passed it, so it must hold usable values
    // beforehand.
    if (target >= 0 && target <= 5) limits = kRows[target];
}

// The excellent flag is not checked against the row: the caller must pass the one that belongs to
// limits, since it switches on the fixed EX values.
void applyProportionLimits(Program& program, const ProportionLimits& limits, bool excellent) {
    Clamps(program, limits, excellent).run();
}

}  // namespace facetrix
