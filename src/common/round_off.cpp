// The program-wide rounding: three-decimal text first, then the digit after the
// n-th decides, with the intermediate result held in single precision.

#include "common/round_off.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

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

// One value rounded: its three-decimal text and number, and the result for a number of
// decimals. The grading rounds the same few values thousands of times a road, so the
// latest roundings are kept per thread; the result depends on nothing else.
struct Rounding {
    std::uint64_t bits = 0;
    int16_t digits = 0;
    bool used = false;
    std::string text;
    double three = 0;
    double result = 0;
};

const Rounding& rounded(double number, int16_t digits) {
    thread_local std::array<Rounding, 256> kept;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    const std::uint64_t mixed = (bits ^ (bits >> 29) ^ static_cast<std::uint64_t>(digits) * 0x9E3779B97F4A7C15ull) *
                                0xBF58476D1CE4E5B9ull;
    Rounding& slot = kept[(mixed >> 56) % kept.size()];
    if (slot.used && slot.bits == bits && slot.digits == digits) return slot;
    slot.text = vb::Format(number, "0.000");
    slot.three = vb::Val(slot.text);
    slot.result = roundThreeDecimalText(slot.text, digits);
    slot.bits = bits;
    slot.digits = digits;
    slot.used = true;
    return slot;
}

}  // namespace

double RoundOff(const vb::Variant& value, int16_t digits) {
    if (value.isEmpty() || numberOf(value) == 0) return 0;
    return rounded(numberOf(value), digits).result;
}

double RoundOff(vb::Variant& value, int16_t digits) {
    if (value.isEmpty() || numberOf(value) == 0) return 0;
    const Rounding& r = rounded(numberOf(value), digits);
    value = r.text;
    return r.result;
}

double RoundOff(std::string& value, int16_t digits) {
    const double number = vb::CDbl(value);
    if (number == 0) return 0;
    const Rounding& r = rounded(number, digits);
    value = r.text;
    return r.result;
}

double RoundOff(double& value, int16_t digits) {
    if (value == 0) return 0;
    const Rounding& r = rounded(value, digits);
    value = r.three;
    return r.result;
}

}  // namespace facetrix::xPublicVar
