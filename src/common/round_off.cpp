// The program-wide rounding: three-decimal text first, then the digit after the
// n-th decides, with the intermediate result held in single precision.

#include "common/round_off.h"

#include <cmath>

#include "vb/number.h"

namespace facetrix::xPublicVar {

namespace {

// The value as a number for the zero test; a text must read as a number whole.
double numberOf(const vb::Variant& value) { return value.toNumber(); }

// Rounds the three-decimal text t to n decimals.
double roundThreeDecimalText(const std::string& t, int16_t n) {
    const double sign = vb::Val(t) < 0 ? -1.0 : 1.0;
    const size_t p = t.find('.') + 1;  // 1-based position of the point
    const size_t headLength = p + static_cast<size_t>(n < 0 ? 0 : n);
    const std::string head = t.substr(0, headLength);
    int nextDigit = 0;
    if (headLength < t.size()) nextDigit = t[headLength] - '0';
    double r = vb::Val(head);
    if (nextDigit >= 5) r = r + sign / std::pow(10.0, n);
    const float single = static_cast<float>(r);
    std::string text;
    switch (n) {
        case 0: text = vb::Format(single, "00"); break;
        case 1: text = vb::Format(single, "00.0"); break;
        case 2: text = vb::Format(single, "00.00"); break;
        case 3: text = vb::Format(single, "00.000"); break;
        default: text = vb::CStr(single); break;
    }
    return vb::Val(text);
}

}  // namespace

double RoundOff(const vb::Variant& value, int16_t digits) {
    if (value.isEmpty() || numberOf(value) == 0) return 0;
    return roundThreeDecimalText(vb::Format(numberOf(value), "0.000"), digits);
}

double RoundOff(vb::Variant& value, int16_t digits) {
    if (value.isEmpty() || numberOf(value) == 0) return 0;
    const std::string t = vb::Format(numberOf(value), "0.000");
    value = t;
    return roundThreeDecimalText(t, digits);
}

double RoundOff(std::string& value, int16_t digits) {
    const double number = vb::CDbl(value);
    if (number == 0) return 0;
    const std::string t = vb::Format(number, "0.000");
    value = t;
    return roundThreeDecimalText(t, digits);
}

double RoundOff(double& value, int16_t digits) {
    if (value == 0) return 0;
    const std::string t = vb::Format(value, "0.000");
    value = vb::Val(t);
    return roundThreeDecimalText(t, digits);
}

}  // namespace facetrix::xPublicVar
