// The two completions of the stone parameter array: one sequence of rules with
// their own bounds and defaults per routine.

#include "input/parameter_completion.h"

#include "common/app_state.h"
#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/grading_state.h"
#include "common/round_off.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/parameter_adjusters.h"
#include "input/weight_estimate.h"
#include "program.h"
#include "vb/number.h"

#include <cmath>

namespace facetrix {

namespace {

using xPublicVar::RoundOff;

double rounded(double value, int16_t digits) { return RoundOff(vb::Variant(value), digits); }

// The girdle entries in %: bezel, bone and narrow, each average, minimum and maximum.
constexpr int kWideGirdles[] = {stone::GirdleBezel, stone::GirdleBezelMin, stone::GirdleBezelMax,
                                stone::GirdleBone,  stone::GirdleBoneMin,  stone::GirdleBoneMax};
constexpr int kWideGirdlesButBezel[] = {stone::GirdleBezelMin, stone::GirdleBezelMax, stone::GirdleBone,
                                        stone::GirdleBoneMin, stone::GirdleBoneMax};

// The notation of the completion rules over StoneParams, the derivations both routines
// use, and the steps of each routine in their order.
class Completion {
public:
    explicit Completion(Program& program) : program_(program), P(program.input.StoneParams) {}

    double v(int k) const { return vb::Val(P[k]); }
    double c(int k) const { return vb::CDbl(P[k]); }
    bool missing(int k) const { return P[k] == "-"; }

    // An option text read as a single-precision number and written back as text.
    static std::string optionValue(const std::string& option) { return vb::CStr(static_cast<float>(vb::CDbl(option))); }

    void pavilionDepthFromAngle() {
        P[stone::PavilionDepth] = vb::Format(geometry::pavilionDepth(c(stone::PavilionAngle)), "0.00");
    }
    void pavilionDepthLessCulet() {
        P[stone::PavilionDepth] = vb::Format(
            geometry::pavilionDepthLessCulet(v(stone::PavilionAngle), v(stone::CuletMm), c(stone::Diameter)), "0.00");
    }
    void crownHeightFromTable() {
        P[stone::CrownHeight] = vb::CStr(rounded(geometry::crownHeight(c(stone::Table), c(stone::CrownAngle)), 2));
    }
    void crownAngleFromHeight() {
        P[stone::CrownAngle] = vb::Format(geometry::crownAngle(v(stone::CrownHeight), v(stone::Table)), "0.00");
    }
    void tableFromCrown() {
        P[stone::Table] = vb::Format(geometry::tableFromCrown(v(stone::CrownHeight), v(stone::CrownAngle)), "0.00");
    }
    // The six wide girdle values from total depth less pavilion depth and crown height.
    void girdleFromDepthsMm() {
        pavilionDepthLessCulet();
        P[stone::PavilionDepthMm] = vb::Format(rounded(v(stone::Diameter) * v(stone::PavilionDepth) / 100, 3), "0.000");
        P[stone::CrownHeightMm] = vb::Format(rounded(v(stone::Diameter) * v(stone::CrownHeight) / 100, 3), "0.000");
        const double g = c(stone::TotalDepthMm) - c(stone::PavilionDepthMm) - c(stone::CrownHeightMm);
        for (const int k : kWideGirdles) {
            P[k + 1] = vb::Format(rounded(g, 3), "0.000");
            P[k] = vb::Format(rounded(divide(v(k + 1) * 100, v(stone::Diameter)), 2), "0.00");
        }
    }
    bool anyGirdleMissing() const {
        for (int k = stone::GirdleBezelMin; k <= stone::GirdleNarrowMax; k += 2)
            if (missing(k)) return true;
        return false;
    }
    // The girdle the linked values compare a change with, and the weight estimated anew.
    void keepGirdleAndEstimateWeight() {
        program_.input.LoadedGirdle = c(stone::GirdleBezel);
        xWGT::EstimateRecutWeight(program_.input);
    }

    // The recut completion's steps.
    void recutFacetLengths();
    void recutMissingProportions();
    void recutProportionRanges();
    void recutGiaStarAndLowerHalf();
    void recutGirdle();

    Program& program_;
    ParamArray& P;
};

// Star, lower-girdle depth and lower half: defaults for a missing or implausible value.
void Completion::recutFacetLengths() {
    if (missing(stone::Star) || !(30 < v(stone::Star) && v(stone::Star) < 70)) P[stone::Star] = "50";
    if (missing(stone::LowerGirdleDepth) || !(60 < v(stone::LowerGirdleDepth) && v(stone::LowerGirdleDepth) < 90))
        P[stone::LowerGirdleDepth] = "80";
    if (missing(stone::LowerHalf) || !(60 < v(stone::LowerHalf) && v(stone::LowerHalf) < 90))
        P[stone::LowerHalf] = "80";
}

// Culet, table, pavilion angle, crown angle and crown height where missing; a table
// above 69 is taken for a missing one.
void Completion::recutMissingProportions() {
    if (missing(stone::Culet)) P[stone::Culet] = "1.4";
    if (missing(stone::Table)) P[stone::Table] = "60";
    if (missing(stone::PavilionAngle)) {
        P[stone::PavilionAngle] = "41.29";
        pavilionDepthFromAngle();
    }
    if (missing(stone::CrownAngle)) P[stone::CrownAngle] = "32.5";
    if (c(stone::Table) > 69) P[stone::Table] = "60";
    if (missing(stone::CrownHeight)) crownHeightFromTable();
}

// Pavilion angle, crown angle and table brought into the ranges a recut can start from,
// with the values that depend on them derived again.
void Completion::recutProportionRanges() {
    if (v(stone::PavilionAngle) < 35) {
        P[stone::PavilionAngle] = "35";
        pavilionDepthLessCulet();
    }
    if (v(stone::CrownAngle) > 50) P[stone::CrownAngle] = "49.49";
    if (v(stone::CrownAngle) < 25) P[stone::CrownAngle] = "25.51";
    if (v(stone::PavilionAngle) > 50) {
        P[stone::PavilionAngle] = "50";
        pavilionDepthLessCulet();
    }
    if (v(stone::Table) < 40) {
        P[stone::Table] = "41";
        crownAngleFromHeight();
        tableFromCrown();
    }
    if (v(stone::Table) > 80) P[stone::Table] = "58.49";
}

// The GIA set's star and lower half; the rounding leaves the entries in three-decimal form.
void Completion::recutGiaStarAndLowerHalf() {
    auto& gia = program_.input.GiaRoundedParams;
    gia.Star = RoundOff(P[stone::Star], 2);
    gia.LowerLength = RoundOff(P[stone::LowerHalf], 2);
}

// A semi-polished model, a narrow girdle wider than the bezel girdle or a missing girdle
// value has its girdle rebuilt from the depths: the narrow values the bezel less 1.74,
// and the total depth from the millimetres.
void Completion::recutGirdle() {
    const double bezel = v(stone::GirdleBezel);
    const bool rebuild = P[stone::SemiPolished] != "0" || v(stone::GirdleNarrow) > bezel ||
                         v(stone::GirdleNarrowMin) > bezel || v(stone::GirdleNarrowMax) > bezel || anyGirdleMissing();
    if (!rebuild) return;
    girdleFromDepthsMm();
    for (int k : {stone::GirdleNarrowMin, stone::GirdleNarrowMax, stone::GirdleNarrow})
        P[k] = vb::Format(v(stone::GirdleBezel) - 1.74, "0.00");
    for (int k : {stone::GirdleNarrow, stone::GirdleNarrowMin, stone::GirdleNarrowMax})
        P[k + 1] = vb::Format(rounded(v(stone::Diameter) * v(k) / 100, 3), "0.000");
    P[stone::TotalDepth] = vb::Format(divide(c(stone::TotalDepthMm) * 100, c(stone::Diameter)), "0.00");
}

// The semi-polished completion: the same sequence with its own bounds and defaults,
// noting whether a rule replaced a value (that makes the girdle ranges apply).
class SemiCompletion : public Completion {
public:
    using Completion::Completion;

    void facetLengths();
    void missingProportions();
    void proportionRanges();
    void girdle();
    void girdleRanges();
    void showGiaSet();

private:
    void replace(int k, const std::string& text) {
        P[k] = text;
        corrected_ = true;
    }
    void limitCrownHeight();
    void crownAngleRange();

    bool corrected_ = false;
};

// Lower-girdle depth before the star (the two are independent), then the lower half:
// the options' values for a missing or implausible one.
void SemiCompletion::facetLengths() {
    const auto& app = program_.app;
    if (missing(stone::LowerGirdleDepth)) replace(stone::LowerGirdleDepth, optionValue(app.OptUpr));
    if (!(c(stone::LowerGirdleDepth) > 0 && 74 < v(stone::LowerGirdleDepth) && v(stone::LowerGirdleDepth) < 84))
        replace(stone::LowerGirdleDepth, optionValue(app.OptUpr));
    if (missing(stone::Star)) replace(stone::Star, optionValue(app.OptStr));
    if (!(c(stone::Star) > 0 && 44 < v(stone::Star) && v(stone::Star) < 56))
        replace(stone::Star, optionValue(app.OptStr));
    if (missing(stone::LowerHalf)) replace(stone::LowerHalf, optionValue(app.OptUpr));
    if (!(c(stone::LowerHalf) > 0 && 74 < v(stone::LowerHalf) && v(stone::LowerHalf) < 84))
        replace(stone::LowerHalf, optionValue(app.OptUpr));
}

// Culet, table, pavilion angle, crown angle and crown height where missing or not
// above zero (a culet above 1.4 too).
void SemiCompletion::missingProportions() {
    if (missing(stone::Culet)) replace(stone::Culet, "1.4");
    if (!(c(stone::Culet) > 0 && v(stone::Culet) <= 1.4)) replace(stone::Culet, "1.4");
    if (missing(stone::Table)) replace(stone::Table, "60");
    if (v(stone::Table) <= 0) replace(stone::Table, "60");
    if (missing(stone::PavilionAngle)) {
        replace(stone::PavilionAngle, "41.29");
        pavilionDepthFromAngle();
    }
    if (c(stone::PavilionAngle) <= 0) {
        replace(stone::PavilionAngle, "41.29");
        pavilionDepthFromAngle();
    }
    if (missing(stone::CrownAngle)) replace(stone::CrownAngle, "32.5");
    if (c(stone::CrownAngle) <= 0) replace(stone::CrownAngle, "32.5");
    if (missing(stone::CrownHeight)) {
        crownHeightFromTable();
        corrected_ = true;
    }
    if (c(stone::CrownHeight) <= 0) {
        crownHeightFromTable();
        corrected_ = true;
    }
}

// A crown height above 25 is cut to 25 with the table and total depth that follow; one
// below 5 is raised through the girdle, and the linked values are derived again.
// Neither counts as a correction.
void SemiCompletion::limitCrownHeight() {
    if (v(stone::CrownHeight) > 25) {
        P[stone::CrownHeight] = "25";
        P[stone::Table] = vb::CStr(rounded(geometry::tableFromCrown(v(stone::CrownHeight), v(stone::CrownAngle)), 2));
        P[stone::TotalDepth] = vb::CStr(25 + v(stone::PavilionDepth) + v(stone::GirdleBezel));
    }
    if (v(stone::CrownHeight) < 5) {
        xPublicVar::ReduceGirdleForHeight(program_, c(stone::CrownHeight), 5);
        program_.grading.ChangedParamIndex = stone::WholeSetChanged;
        bool full = false;
        if (program_.input.UpdateData) program_.input.UpdateData(program_, full);
    }
}

void SemiCompletion::crownAngleRange() {
    if (v(stone::CrownAngle) > 49) replace(stone::CrownAngle, "35");
    if (v(stone::CrownAngle) < 25) replace(stone::CrownAngle, "35");
}

// Pavilion angle, crown height, crown angle and table brought into range, with the
// values that depend on them derived again.
void SemiCompletion::proportionRanges() {
    if (v(stone::PavilionAngle) < 35) {
        replace(stone::PavilionAngle, "40.8");
        pavilionDepthLessCulet();
    }
    limitCrownHeight();
    crownAngleRange();
    if (v(stone::PavilionAngle) > 49) {
        replace(stone::PavilionAngle, "49");
        pavilionDepthLessCulet();
    }
    if (v(stone::Table) < 40) {
        replace(stone::Table, "60");
        crownAngleFromHeight();
        tableFromCrown();
        crownAngleRange();
    }
    if (v(stone::Table) > 80) replace(stone::Table, "58.49");
}

// The girdle from total depth less crown height and pavilion depth (4 when that is above
// 10), put in every girdle entry when the option Semi asks for it; a missing girdle value
// rebuilds the girdle from the depths, capped by the GIA set's girdle.
void SemiCompletion::girdle() {
    double g1 = rounded(v(stone::TotalDepth) - v(stone::CrownHeight) - v(stone::PavilionDepth), 1);
    const double giaGirdle = program_.input.GiaRoundedParams.Girdle.toNumber();
    const double cap = giaGirdle == 0 ? g1 : giaGirdle;
    if (g1 > 10) {
        g1 = 4;
        corrected_ = true;
    }
    const auto spreadBezel = [&] {
        for (int k : kWideGirdlesButBezel) P[k] = P[stone::GirdleBezel];
        for (int k : {stone::GirdleNarrow, stone::GirdleNarrowMin, stone::GirdleNarrowMax})
            P[k] = vb::CStr(c(stone::GirdleBezel) - 1.74);
    };
    if (vb::CDbl(optionValue(program_.app.OptSemi)) == 1) {
        P[stone::GirdleBezel] = vb::CStr(g1);
        spreadBezel();
    }
    if (anyGirdleMissing()) {
        girdleFromDepthsMm();
        if (v(stone::GirdleBezel) > 10)
            replace(stone::GirdleBezel, "4");
        else if (v(stone::GirdleBezel) > cap)
            P[stone::GirdleBezel] = vb::CStr(cap);
        spreadBezel();
    }
}

// After a replaced value: bezel girdle, narrow minimum and narrow maximum in range.
void SemiCompletion::girdleRanges() {
    if (!corrected_) return;
    if (!(1 <= v(stone::GirdleBezel) && v(stone::GirdleBezel) <= 7.4)) P[stone::GirdleBezel] = "4.5";
    if (!(0.5 <= v(stone::GirdleNarrowMin) && v(stone::GirdleNarrowMin) <= 2.9)) P[stone::GirdleNarrowMin] = "2.9";
    if (!(v(stone::GirdleNarrowMax) >= 0.5 && v(stone::GirdleNarrowMax) >= v(stone::GirdleNarrowMin)))
        P[stone::GirdleNarrowMax] = P[stone::GirdleNarrowMin];
}

// The completed values into the GIA set and their boxes.
void SemiCompletion::showGiaSet() {
    auto& gia = program_.input.GiaRoundedParams;
    for (const GiaRoundedSlot& slot : kGiaProportionSlots) gia.*slot.rounded = P[slot.index];
    for (const GiaRoundedSlot& slot : kGiaProportionSlots) mainwin::setBoxText(program_, slot.index, P[slot.index]);
}

}  // namespace

void completeForRecut(Program& program) {
    Completion s(program);
    s.recutFacetLengths();
    s.recutMissingProportions();
    s.recutProportionRanges();
    s.recutGiaStarAndLowerHalf();
    mainwin::selectPolishOption(program, s.P[stone::SemiPolished] == "0" ? 0 : 1);
    s.recutGirdle();
    s.keepGirdleAndEstimateWeight();
}

void completeSemiPolished(Program& program) {
    SemiCompletion s(program);
    mainwin::setGiaValuesVisible(program, false);
    s.facetLengths();
    s.missingProportions();
    s.proportionRanges();
    s.girdle();
    s.girdleRanges();
    s.keepGirdleAndEstimateWeight();
    s.showGiaSet();
}

}  // namespace facetrix
