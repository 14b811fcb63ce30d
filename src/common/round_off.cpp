// The program-wide rounding: three-decimal text first, then the digit after the
// n-th decides, with the intermediate result held in single precision.
//
// The rounding runs on every value the program reads and grades, so the usual
// values (below a billion, 0 to 3 decimals) take an exact shortcut in whole
// numbers: the same significant digits the text forms would hold (the same
// conversions), the same digit decisions, and the same nearest double of each
// text. Anything else takes the text road itself. The latest roundings are kept
// per thread besides, as a road rounds the same few values thousands of times.

#include "common/round_off.h"

#include "vb/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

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
        case 0:
            text = vb::Format(single, "00");
            break;
        case 1:
            text = vb::Format(single, "00.0");
            break;
        case 2:
            text = vb::Format(single, "00.00");
            break;
        case 3:
            text = vb::Format(single, "00.000");
            break;
        default:
            text = vb::CStr(single);
            break;
    }
    return vb::Val(text);
}

constexpr std::int64_t kPowersOfTen[] = {
    1,         10,         100,         1000,         10000,         100000,         1000000,         10000000,
    100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000, 1000000000000000};

// |value| written with `significant` significant digits (as the number formats write
// it), then rounded half away from zero on those digits to `decimals` places: the
// result as a whole count of 10^-decimals. For |value| below 1e9 and at most 3 places.
template <typename T>
std::int64_t roundedUnits(T value, int significant, int decimals) {
    if (value == 0) return 0;
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, significant - 1)
            .ptr;
    std::int64_t digits = 0;
    const char* c = buffer;
    for (; c != end && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') digits = digits * 10 + (*c - '0');
    int exponent = 0;  // the place of the first digit
    ++c;
    const bool negativeExponent = *c == '-';
    std::from_chars(c + 1, end, exponent);
    if (negativeExponent) exponent = -exponent;

    const int lastPlace = exponent - (significant - 1);
    if (lastPlace >= -decimals) return digits * kPowersOfTen[lastPlace + decimals];
    const int dropped = -decimals - lastPlace;  // digits below the last place kept
    if (dropped > significant) return 0;        // the digit after the last kept one is 0
    const std::int64_t kept = dropped == significant ? 0 : digits / kPowersOfTen[dropped];
    const std::int64_t next = (digits / kPowersOfTen[dropped - 1]) % 10;
    return next >= 5 ? kept + 1 : kept;
}

// The nearest double of the decimal units * 10^-decimals with its sign, as reading its
// text gives it (a text of zero reads as +0).
double unitsValue(std::int64_t units, int decimals, bool negative) {
    if (units == 0) return 0.0;
    const double magnitude = static_cast<double>(units) / static_cast<double>(kPowersOfTen[decimals]);
    return negative ? -magnitude : magnitude;
}

// The shortcut: the value's three-decimal form as thousandths, and the rounded result.
struct Shortcut {
    std::int64_t thousandths;
    bool negative;
    double result;
};

std::optional<Shortcut> shortcut(double value, int16_t n) {
    if (!(std::fabs(value) < 1e9) || n < 0 || n > 3) return std::nullopt;
    const bool negative = std::signbit(value) && value != 0;
    const std::int64_t thousandths = roundedUnits(value, 15, 3);
    const double sign = negative && thousandths != 0 ? -1.0 : 1.0;
    const std::int64_t head = thousandths / kPowersOfTen[3 - n];
    const int nextDigit = n < 3 ? static_cast<int>((thousandths / kPowersOfTen[2 - n]) % 10) : 0;
    double r = unitsValue(head, n, negative);
    if (nextDigit >= 5) r = r + sign / std::pow(10.0, n);
    const float single = static_cast<float>(r);
    const bool singleNegative = std::signbit(single) && single != 0;
    return Shortcut{thousandths, negative, unitsValue(roundedUnits(single, 7, n), n, singleNegative)};
}

// The three-decimal text of the shortcut's value, as the "0.000" format writes it.
std::string threeDecimalText(const Shortcut& s) {
    std::string text = s.negative ? "-" : "";
    text += std::to_string(s.thousandths / 1000);
    const auto fraction = std::to_string(1000 + s.thousandths % 1000);
    text += '.';
    text.append(fraction, 1, 3);
    return text;
}

// One value rounded: its three-decimal text and number, and the result for a number of
// decimals. The result depends on nothing else.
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
    const std::uint64_t mixed =
        (bits ^ (bits >> 29) ^ static_cast<std::uint64_t>(digits) * 0x9E3779B97F4A7C15ull) * 0xBF58476D1CE4E5B9ull;
    Rounding& slot = kept[(mixed >> 56) % kept.size()];
    if (slot.used && slot.bits == bits && slot.digits == digits) return slot;
    if (const auto s = shortcut(number, digits)) {
        slot.text = threeDecimalText(*s);
        slot.three = unitsValue(s->thousandths, 3, s->negative);
        slot.result = s->result;
    } else {
        slot.text = vb::Format(number, "0.000");
        slot.three = vb::Val(slot.text);
        slot.result = roundThreeDecimalText(slot.text, digits);
    }
    slot.bits = bits;
    slot.digits = digits;
    slot.used = true;
    return slot;
}

}  // namespace

double RoundOff(const vb::Variant& value, int16_t digits) {
    if (value.isEmpty()) return 0;
    const double number = numberOf(value);
    if (number == 0) return 0;
    return rounded(number, digits).result;
}

double RoundOff(vb::Variant& value, int16_t digits) {
    if (value.isEmpty()) return 0;
    const double number = numberOf(value);
    if (number == 0) return 0;
    const Rounding& r = rounded(number, digits);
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
