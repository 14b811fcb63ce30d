// The two completions of the stone parameter array: one sequence of rules with
// their own bounds and defaults per routine.

#include "input/parameter_completion.h"

#include <cmath>

#include "common/division.h"
#include "common/round_off.h"
#include "input/main_window_link.h"
#include "program.h"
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
    double tanDeg(double degrees) const { return std::tan(degrees * program_.app.DegToRad); }

    // An option text read as a single-precision number and written back as text.
    static std::string optionValue(const std::string& option) {
        return vb::CStr(static_cast<float>(vb::CDbl(option)));
    }

    void D1() { P[5] = vb::Format(50 * tanDeg(c(4)), "0.00"); }
    void D2() { P[5] = vb::Format(rounded(50 * tanDeg(v(4)), 2) - divide(50 * v(34), c(1)), "0.00"); }
    void H() { P[8] = vb::CStr(rounded((100 - c(2)) / 2 * tanDeg(c(7)), 2)); }
    void C() {
        P[7] = vb::Format(std::atan(divide(v(8), (100 - v(2)) * 0.5)) / program_.app.DegToRad, "0.00");
    }
    void T() { P[2] = vb::Format(100 - divide(2 * v(8), tanDeg(v(7))), "0.00"); }
    void G() {
        D2();
        P[6] = vb::Format(rounded(v(1) * v(5) / 100, 3), "0.000");
        P[9] = vb::Format(rounded(v(1) * v(8) / 100, 3), "0.000");
        const double g = c(32) - c(6) - c(9);
        for (int i = 0; i <= 5; ++i) {
            P[13 + 2 * i] = vb::Format(rounded(g, 3), "0.000");
            P[12 + 2 * i] = vb::Format(rounded(divide(v(13 + 2 * i) * 100, v(1)), 2), "0.00");
        }
    }
    void W() { xWGT::EstimateRecutWeight(program_.input); }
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
    if (s.missing(11) || !(30 < s.v(11) && s.v(11) < 70)) P[11] = "50";
    if (s.missing(10) || !(60 < s.v(10) && s.v(10) < 90)) P[10] = "80";
    if (s.missing(43) || !(60 < s.v(43) && s.v(43) < 90)) P[43] = "80";
    if (s.missing(33)) P[33] = "1.4";
    if (s.missing(2)) P[2] = "60";
    if (s.missing(4)) {
        P[4] = "41.29";
        s.D1();
    }
    if (s.missing(7)) P[7] = "32.5";
    if (s.c(2) > 69) P[2] = "60";
    if (s.missing(8)) s.H();
    if (s.v(4) < 35) {
        P[4] = "35";
        s.D2();
    }
    if (s.v(7) > 50) P[7] = "49.49";
    if (s.v(7) < 25) P[7] = "25.51";
    if (s.v(4) > 50) {
        P[4] = "50";
        s.D2();
    }
    if (s.v(2) < 40) {
        P[2] = "41";
        s.C();
        s.T();
    }
    if (s.v(2) > 80) P[2] = "58.49";
    auto& gia = program.input.GiaRoundedParams;
    gia.Star = RoundOff(P[11], 2);
    gia.LowerLength = RoundOff(P[43], 2);
    mainwin::selectPolishOption(program, P[44] == "0" ? 0 : 1);
    const bool rebuild = P[44] != "0" || s.v(24) > s.v(12) || s.v(26) > s.v(12) || s.v(28) > s.v(12) ||
                         s.anyEvenGirdleMissing();
    if (rebuild) {
        s.G();
        for (int k : {26, 28, 24}) P[k] = vb::Format(s.v(12) - 1.74, "0.00");
        for (int k : {24, 26, 28}) P[k + 1] = vb::Format(rounded(s.v(1) * s.v(k) / 100, 3), "0.000");
        P[31] = vb::Format(divide(s.c(32) * 100, s.c(1)), "0.00");
    }
    program.input.LoadedGirdle = s.c(12);
    s.W();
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
    if (s.missing(10)) replace(10, Completion::optionValue(app.OptUpr));
    if (!(s.c(10) > 0 && 74 < s.v(10) && s.v(10) < 84)) replace(10, Completion::optionValue(app.OptUpr));
    if (s.missing(11)) replace(11, Completion::optionValue(app.OptStr));
    if (!(s.c(11) > 0 && 44 < s.v(11) && s.v(11) < 56)) replace(11, Completion::optionValue(app.OptStr));
    if (s.missing(43)) replace(43, Completion::optionValue(app.OptUpr));
    if (!(s.c(43) > 0 && 74 < s.v(43) && s.v(43) < 84)) replace(43, Completion::optionValue(app.OptUpr));
    if (s.missing(33)) replace(33, "1.4");
    if (!(s.c(33) > 0 && s.v(33) <= 1.4)) replace(33, "1.4");
    if (s.missing(2)) replace(2, "60");
    if (s.v(2) <= 0) replace(2, "60");
    if (s.missing(4)) {
        replace(4, "41.29");
        s.D1();
    }
    if (s.c(4) <= 0) {
        replace(4, "41.29");
        s.D1();
    }
    if (s.missing(7)) replace(7, "32.5");
    if (s.c(7) <= 0) replace(7, "32.5");
    if (s.missing(8)) {
        s.H();
        corrected = true;
    }
    if (s.c(8) <= 0) {
        s.H();
        corrected = true;
    }
    if (s.v(4) < 35) {
        replace(4, "40.8");
        s.D2();
    }
    if (s.v(8) > 25) {
        P[8] = "25";
        P[2] = vb::CStr(rounded(100 - divide(2 * s.v(8), s.tanDeg(s.v(7))), 2));
        P[31] = vb::CStr(25 + s.v(5) + s.v(12));
    }
    if (s.v(8) < 5) {
        xPublicVar::ReduceGirdleForHeight(program, s.c(8), 5);
        program.grading.ChangedParamIndex = 899;
        bool full = false;
        if (program.input.UpdateData) program.input.UpdateData(program, full);
    }
    const auto crownAngleRange = [&] {
        if (s.v(7) > 49) replace(7, "35");
        if (s.v(7) < 25) replace(7, "35");
    };
    crownAngleRange();
    if (s.v(4) > 49) {
        replace(4, "49");
        s.D2();
    }
    if (s.v(2) < 40) {
        replace(2, "60");
        s.C();
        s.T();
        crownAngleRange();
    }
    if (s.v(2) > 80) replace(2, "58.49");

    double g1 = rounded(s.v(31) - s.v(8) - s.v(5), 1);
    const double giaGirdle = program.input.GiaRoundedParams.Girdle.toNumber();
    const double cap = giaGirdle == 0 ? g1 : giaGirdle;
    if (g1 > 10) {
        g1 = 4;
        corrected = true;
    }
    if (vb::CDbl(Completion::optionValue(app.OptSemi)) == 1) {
        P[12] = vb::CStr(g1);
        for (int k : {14, 16, 18, 20, 22}) P[k] = P[12];
        for (int k : {24, 26, 28}) P[k] = vb::CStr(s.c(12) - 1.74);
    }
    if (s.anyEvenGirdleMissing()) {
        s.G();
        if (s.v(12) > 10) replace(12, "4");
        else if (s.v(12) > cap) P[12] = vb::CStr(cap);
        for (int k : {14, 16, 18, 20, 22}) P[k] = P[12];
        for (int k : {24, 26, 28}) P[k] = vb::CStr(s.c(12) - 1.74);
    }
    if (corrected) {
        if (!(1 <= s.v(12) && s.v(12) <= 7.4)) P[12] = "4.5";
        if (!(0.5 <= s.v(26) && s.v(26) <= 2.9)) P[26] = "2.9";
        if (!(s.v(28) >= 0.5 && s.v(28) >= s.v(26))) P[28] = P[26];
    }
    program.input.LoadedGirdle = s.c(12);
    s.W();

    auto& gia = program.input.GiaRoundedParams;
    const int sources[12] = {1, 7, 2, 4, 8, 11, 10, 43, 33, 31, 5, 12};
    vb::Variant* slots[12] = {&gia.Diameter, &gia.CrownAngle, &gia.Table, &gia.PavilionAngle,
                              &gia.CrownHeight, &gia.Star, &gia.LowerDepth, &gia.LowerLength,
                              &gia.Culet, &gia.TotalDepth, &gia.PavilionDepth, &gia.Girdle};
    for (int i = 0; i < 12; ++i) *slots[i] = P[sources[i]];
    for (int k : sources) mainwin::setBoxText(program, k, P[k]);
}

}  // namespace facetrix
