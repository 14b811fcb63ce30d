// Moves crown, pavilion and star values onto each laboratory's measuring grid
// before they are looked up in its tables. The value comes as its decimal text
// and is worked on digit by digit.

#include "engines/grid_snapping.h"

#include "common/laboratory.h"
#include "common/round_off.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"

#include <cmath>

namespace facetrix {

namespace {

// The pieces of a text with a ".": the part before it, the digits after it, and
// that text cut after its first decimal read as a number (I.d1).
struct DecimalText {
    std::string whole;
    std::string decimals;
    double firstTenth = 0;
};

int digitAt(const std::string& decimals, size_t i) {
    if (i >= decimals.size() || decimals[i] < '0' || decimals[i] > '9')
        throw vb::Failure(vb::ErrorNumber::TypeMismatch, "Type mismatch");
    return decimals[i] - '0';
}

DecimalText split(const std::string& text) {
    const size_t dot = text.find('.');
    DecimalText d;
    d.whole = text.substr(0, dot);
    d.decimals = text.substr(dot + 1);
    d.firstTenth = vb::CDbl(text.substr(0, dot + 2));
    digitAt(d.decimals, 0);
    return d;
}

bool hasPoint(const std::string& text) { return text.find('.') != std::string::npos; }

// The even tenth below or above: an odd first decimal goes up when the digits
// after it amount to at least 0.005 (strict: more than 0.005), looking at two or
// three decimals only; with one decimal or four and more it goes down.
double evenTenth(const std::string& text, bool strict) {
    if (!hasPoint(text)) return xPublicVar::RoundOff(vb::Variant(text), 1);
    const DecimalText d = split(text);
    if (digitAt(d.decimals, 0) % 2 == 0) return d.firstTenth;
    int thousandths = 0;  // the remainder after the first decimal, in thousandths
    if (d.decimals.size() == 2)
        thousandths = 10 * digitAt(d.decimals, 1);
    else if (d.decimals.size() == 3)
        thousandths = 10 * digitAt(d.decimals, 1) + digitAt(d.decimals, 2);
    const bool up = strict ? thousandths > 5 : thousandths >= 5;
    return up ? d.firstTenth + 0.1 : d.firstTenth - 0.1;
}

// The nearest half degree, quarter points going up.
double halfDegree(const std::string& text) {
    if (!hasPoint(text)) return vb::CDbl(text);
    const DecimalText d = split(text);
    const int d1 = digitAt(d.decimals, 0);
    if (d1 == 0 || d1 == 5) return d.firstTenth;
    const double whole = vb::CDbl(d.whole);
    const double fraction = vb::CDbl("0." + d.decimals);
    if (fraction > 0.5) return 2 * fraction >= 1.5 ? whole + 1 : whole + 0.5;
    return 4 * fraction >= 1 ? whole + 0.5 : whole;
}

// The text cut after its first decimal, an odd tenth raised to the even one.
double truncatedEvenTenth(const std::string& text) {
    if (!hasPoint(text)) return xPublicVar::RoundOff(vb::Variant(text), 1);
    const DecimalText d = split(text);
    return digitAt(d.decimals, 0) % 2 == 0 ? d.firstTenth : d.firstTenth + 0.1;
}

// A text that is no number leaves the result at 0.
template <typename F>
double snapped(F&& rule) {
    double result = 0;
    vb::step([&] { result = rule(); });
    return result;
}

}  // namespace

double FormatCrown(const std::string& eCrown, int16_t LabType) {
    switch (LabType) {
        case lab::AGS:
            return snapped([&] { return evenTenth(eCrown, false); });
        case lab::AGSGold:
        case lab::GIA:
        case lab::HRDHeartsArrows:
            return snapped([&] { return halfDegree(eCrown); });
        default:
            return 0;
    }
}

double FormatPavilion(const std::string& ePavilion, int16_t LabType) {
    switch (LabType) {
        case lab::AGS:
        case lab::AGSGold:
            return snapped([&] { return evenTenth(ePavilion, false); });
        case lab::GIA:
        case lab::HRDHeartsArrows:
            return snapped([&] { return truncatedEvenTenth(ePavilion); });
        default:
            return 0;
    }
}

double FormatPavilion_1(const std::string& ePavilion, int16_t LabType) {
    switch (LabType) {
        case lab::AGS:
        case lab::AGSGold:
        case lab::IIDGR:
            return snapped([&] { return evenTenth(ePavilion, true); });
        case lab::GIA:
        case lab::HRDHeartsArrows:
            return snapped([&] { return truncatedEvenTenth(ePavilion); });
        default:
            return 0;
    }
}

double FormatStar(const std::string& eStar, double& remainder) {
    double result = 0;
    vb::step([&] {
        const double n = xPublicVar::RoundOff(vb::Variant(eStar), 0);
        remainder = std::fmod(n, 5.0);
        result = remainder > 2.5 ? n + (5 - remainder) : n - remainder;
    });
    return result;
}

}  // namespace facetrix
