// The two completions of the stone parameter array: one sequence of rules with
// their own bounds and defaults per routine.

#include "input/parameter_completion.h"

#include <cmath>

#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/round_off.h"
#include "input/main_window_link.h"
#include "program.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "input/input_state.h"
#include "input/parameter_adjusters.h"
#include "input/weight_estimate.h"
#include "vb/number.h"

namespace facetrix {

namespace {

using xPublicVar::RoundOff;

double rounded(double value, int16_t digits) { return RoundOff(vb::Variant(value), digits); }

// The notation of the completion rules over StoneParams.
class Completion {
public:
    explicit Completion(Program& program) : program_(program), P(program.input.StoneParams) {}

    double v(int k) const { return vb::Val(P[k]); }
    double c(int k) const { return vb::CDbl(P[k]); }
    bool missing(int k) const { return P[k] == "-"; }

    // An option text read as a single-precision number and written back as text.
    static std::string optionValue(const std::string& option) {
        return vb::CStr(static_cast<float>(vb::CDbl(option)));
    }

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
    void girdleFromDepthsMm() {
        pavilionDepthLessCulet();
        P[stone::PavilionDepthMm] = vb::Format(rounded(v(stone::Diameter) * v(stone::PavilionDepth) / 100, 3), "0.000");
        P[stone::CrownHeightMm] = vb::Format(rounded(v(stone::Diameter) * v(stone::CrownHeight) / 100, 3), "0.000");
        const double g = c(stone::TotalDepthMm) - c(stone::PavilionDepthMm) - c(stone::CrownHeightMm);
        for (int i = 0; i <= 5; ++i) {
            P[13 + 2 * i] = vb::Format(rounded(g, 3), "0.000");
            P[12 + 2 * i] = vb::Format(rounded(divide(v(13 + 2 * i) * 100, v(stone::Diameter)), 2), "0.00");
        }
    }
    void estimateWeight() { xWGT::EstimateRecutWeight(program_.input); }
    bool anyEvenGirdleMissing() const {
        for (int k = 14; k <= 28; k += 2)
            if (missing(k)) return true;
        return false;
    }

    Program& program_;
    ParamArray& P;
};

}  // namespace

void recccc(Program& program) {
    Completion s(program);
    auto& P = s.P;
    if (s.missing(stone::Star) || !(30 < s.v(stone::Star) && s.v(stone::Star) < 70)) P[stone::Star] = "50";
    if (s.missing(stone::LowerGirdleDepth) || !(60 < s.v(stone::LowerGirdleDepth) && s.v(stone::LowerGirdleDepth) < 90))
        P[stone::LowerGirdleDepth] = "80";
    if (s.missing(stone::LowerHalf) || !(60 < s.v(stone::LowerHalf) && s.v(stone::LowerHalf) < 90))
        P[stone::LowerHalf] = "80";
    if (s.missing(stone::Culet)) P[stone::Culet] = "1.4";
    if (s.missing(stone::Table)) P[stone::Table] = "60";
    if (s.missing(stone::PavilionAngle)) {
        P[stone::PavilionAngle] = "41.29";
        s.pavilionDepthFromAngle();
    }
    if (s.missing(stone::CrownAngle)) P[stone::CrownAngle] = "32.5";
    if (s.c(stone::Table) > 69) P[stone::Table] = "60";
    if (s.missing(stone::CrownHeight)) s.crownHeightFromTable();
    if (s.v(stone::PavilionAngle) < 35) {
        P[stone::PavilionAngle] = "35";
        s.pavilionDepthLessCulet();
    }
    if (s.v(stone::CrownAngle) > 50) P[stone::CrownAngle] = "49.49";
    if (s.v(stone::CrownAngle) < 25) P[stone::CrownAngle] = "25.51";
    if (s.v(stone::PavilionAngle) > 50) {
        P[stone::PavilionAngle] = "50";
        s.pavilionDepthLessCulet();
    }
    if (s.v(stone::Table) < 40) {
        P[stone::Table] = "41";
        s.crownAngleFromHeight();
        s.tableFromCrown();
    }
    if (s.v(stone::Table) > 80) P[stone::Table] = "58.49";
    auto& gia = program.input.GiaRoundedParams;
    gia.Star = RoundOff(P[stone::Star], 2);
    gia.LowerLength = RoundOff(P[stone::LowerHalf], 2);
    mainwin::selectPolishOption(program, P[stone::SemiPolished] == "0" ? 0 : 1);
    const bool rebuild = P[stone::SemiPolished] != "0" || s.v(stone::GirdleNarrow) > s.v(stone::GirdleBezel) ||
                         s.v(stone::GirdleNarrowMin) > s.v(stone::GirdleBezel) ||
                         s.v(stone::GirdleNarrowMax) > s.v(stone::GirdleBezel) || s.anyEvenGirdleMissing();
    if (rebuild) {
        s.girdleFromDepthsMm();
        for (int k : {26, 28, 24}) P[k] = vb::Format(s.v(stone::GirdleBezel) - 1.74, "0.00");
        for (int k : {24, 26, 28}) P[k + 1] = vb::Format(rounded(s.v(stone::Diameter) * s.v(k) / 100, 3), "0.000");
        P[stone::TotalDepth] = vb::Format(divide(s.c(stone::TotalDepthMm) * 100, s.c(stone::Diameter)), "0.00");
    }
    program.input.LoadedGirdle = s.c(stone::GirdleBezel);
    s.estimateWeight();
}

void recccc_1(Program& program) {
    Completion s(program);
    auto& P = s.P;
    auto& app = program.app;
    bool corrected = false;
    const auto replace = [&](int k, const std::string& text) {
        P[k] = text;
        corrected = true;
    };

    mainwin::setGiaValuesVisible(program, false);
    // Lower-girdle depth before the star; the two are independent.
    if (s.missing(stone::LowerGirdleDepth)) replace(stone::LowerGirdleDepth, Completion::optionValue(app.OptUpr));
    if (!(s.c(stone::LowerGirdleDepth) > 0 && 74 < s.v(stone::LowerGirdleDepth) && s.v(stone::LowerGirdleDepth) < 84))
        replace(stone::LowerGirdleDepth, Completion::optionValue(app.OptUpr));
    if (s.missing(stone::Star)) replace(stone::Star, Completion::optionValue(app.OptStr));
    if (!(s.c(stone::Star) > 0 && 44 < s.v(stone::Star) && s.v(stone::Star) < 56))
        replace(stone::Star, Completion::optionValue(app.OptStr));
    if (s.missing(stone::LowerHalf)) replace(stone::LowerHalf, Completion::optionValue(app.OptUpr));
    if (!(s.c(stone::LowerHalf) > 0 && 74 < s.v(stone::LowerHalf) && s.v(stone::LowerHalf) < 84))
        replace(stone::LowerHalf, Completion::optionValue(app.OptUpr));
    if (s.missing(stone::Culet)) replace(stone::Culet, "1.4");
    if (!(s.c(stone::Culet) > 0 && s.v(stone::Culet) <= 1.4)) replace(stone::Culet, "1.4");
    if (s.missing(stone::Table)) replace(stone::Table, "60");
    if (s.v(stone::Table) <= 0) replace(stone::Table, "60");
    if (s.missing(stone::PavilionAngle)) {
        replace(stone::PavilionAngle, "41.29");
        s.pavilionDepthFromAngle();
    }
    if (s.c(stone::PavilionAngle) <= 0) {
        replace(stone::PavilionAngle, "41.29");
        s.pavilionDepthFromAngle();
    }
    if (s.missing(stone::CrownAngle)) replace(stone::CrownAngle, "32.5");
    if (s.c(stone::CrownAngle) <= 0) replace(stone::CrownAngle, "32.5");
    if (s.missing(stone::CrownHeight)) {
        s.crownHeightFromTable();
        corrected = true;
    }
    if (s.c(stone::CrownHeight) <= 0) {
        s.crownHeightFromTable();
        corrected = true;
    }
    if (s.v(stone::PavilionAngle) < 35) {
        replace(stone::PavilionAngle, "40.8");
        s.pavilionDepthLessCulet();
    }
    if (s.v(stone::CrownHeight) > 25) {
        P[stone::CrownHeight] = "25";
        P[stone::Table] =
            vb::CStr(rounded(geometry::tableFromCrown(s.v(stone::CrownHeight), s.v(stone::CrownAngle)), 2));
        P[stone::TotalDepth] = vb::CStr(25 + s.v(stone::PavilionDepth) + s.v(stone::GirdleBezel));
    }
    if (s.v(stone::CrownHeight) < 5) {
        xPublicVar::ReduceGirdleForHeight(program, s.c(stone::CrownHeight), 5);
        program.grading.ChangedParamIndex = 899;
        bool full = false;
        if (program.input.UpdateData) program.input.UpdateData(program, full);
    }
    const auto crownAngleRange = [&] {
        if (s.v(stone::CrownAngle) > 49) replace(stone::CrownAngle, "35");
        if (s.v(stone::CrownAngle) < 25) replace(stone::CrownAngle, "35");
    };
    crownAngleRange();
    if (s.v(stone::PavilionAngle) > 49) {
        replace(stone::PavilionAngle, "49");
        s.pavilionDepthLessCulet();
    }
    if (s.v(stone::Table) < 40) {
        replace(stone::Table, "60");
        s.crownAngleFromHeight();
        s.tableFromCrown();
        crownAngleRange();
    }
    if (s.v(stone::Table) > 80) replace(stone::Table, "58.49");

    double g1 = rounded(s.v(stone::TotalDepth) - s.v(stone::CrownHeight) - s.v(stone::PavilionDepth), 1);
    const double giaGirdle = program.input.GiaRoundedParams.Girdle.toNumber();
    const double cap = giaGirdle == 0 ? g1 : giaGirdle;
    if (g1 > 10) {
        g1 = 4;
        corrected = true;
    }
    if (vb::CDbl(Completion::optionValue(app.OptSemi)) == 1) {
        P[stone::GirdleBezel] = vb::CStr(g1);
        for (int k : {14, 16, 18, 20, 22}) P[k] = P[stone::GirdleBezel];
        for (int k : {24, 26, 28}) P[k] = vb::CStr(s.c(stone::GirdleBezel) - 1.74);
    }
    if (s.anyEvenGirdleMissing()) {
        s.girdleFromDepthsMm();
        if (s.v(stone::GirdleBezel) > 10)
            replace(stone::GirdleBezel, "4");
        else if (s.v(stone::GirdleBezel) > cap)
            P[stone::GirdleBezel] = vb::CStr(cap);
        for (int k : {14, 16, 18, 20, 22}) P[k] = P[stone::GirdleBezel];
        for (int k : {24, 26, 28}) P[k] = vb::CStr(s.c(stone::GirdleBezel) - 1.74);
    }
    if (corrected) {
        if (!(1 <= s.v(stone::GirdleBezel) && s.v(stone::GirdleBezel) <= 7.4)) P[stone::GirdleBezel] = "4.5";
        if (!(0.5 <= s.v(stone::GirdleNarrowMin) && s.v(stone::GirdleNarrowMin) <= 2.9))
            P[stone::GirdleNarrowMin] = "2.9";
        if (!(s.v(stone::GirdleNarrowMax) >= 0.5 && s.v(stone::GirdleNarrowMax) >= s.v(stone::GirdleNarrowMin)))
            P[stone::GirdleNarrowMax] = P[stone::GirdleNarrowMin];
    }
    program.input.LoadedGirdle = s.c(stone::GirdleBezel);
    s.estimateWeight();

    auto& gia = program.input.GiaRoundedParams;
    const int sources[12] = {1, 7, 2, 4, 8, 11, 10, 43, 33, 31, 5, 12};
    vb::Variant* slots[12] = {&gia.Diameter, &gia.CrownAngle, &gia.Table, &gia.PavilionAngle,
                              &gia.CrownHeight, &gia.Star, &gia.LowerDepth, &gia.LowerLength,
                              &gia.Culet, &gia.TotalDepth, &gia.PavilionDepth, &gia.Girdle};
    for (int i = 0; i < 12; ++i) *slots[i] = P[sources[i]];
    for (int k : sources) mainwin::setBoxText(program, k, P[k]);
}

}  // namespace facetrix
