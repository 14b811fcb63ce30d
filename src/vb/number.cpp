// Reading numbers from text, writing them as text and converting them to
// integers with the original language's rounding and failures.

#include "vb/number.h"

#include "vb/failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace facetrix::vb {

namespace {

[[noreturn]] void overflow() { throw Failure(ErrorNumber::Overflow, "Overflow"); }
[[noreturn]] void typeMismatch() { throw Failure(ErrorNumber::TypeMismatch, "Type mismatch"); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The parts of a number read from text: the mantissa digits with at most one
// ".", and the decimal exponent.
struct NumberText {
    bool negative = false;
    std::string mantissa;  // digits and an optional "."
    long exponent = 0;     // saturated far beyond the range of a double
};

void addExponentDigit(long& exponent, char c) {
    if (exponent < 100000) exponent = exponent * 10 + (c - '0');
}

// The double of a mantissa and exponent; Failure(Overflow) when it is too large,
// 0 when it is too small.
double toDouble(const NumberText& n) {
    const auto firstNonZero = n.mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string::npos) return 0.0;

    // "[-][0]mantissa e exponent", written in place for the usual short numbers.
    char buffer[96];
    std::string longText;
    char* out = buffer;
    if (n.mantissa.size() + 32 > sizeof buffer) {
        longText.resize(n.mantissa.size() + 32);
        out = longText.data();
    }
    char* const first = out;
    if (n.negative) *out++ = '-';
    if (n.mantissa.front() == '.') *out++ = '0';
    std::size_t digits = n.mantissa.size();
    if (n.mantissa.back() == '.') --digits;
    out = std::copy_n(n.mantissa.data(), digits, out);
    *out++ = 'e';
    out = std::to_chars(out, out + 24, n.exponent).ptr;

    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, out, value, std::chars_format::general);
    if (ec == std::errc()) return value;

    // Out of range: decide between too large and too small from the place of
    // the first significant digit.
    const auto point = std::min(n.mantissa.find('.'), n.mantissa.size());
    const long place =
        static_cast<long>(point) - static_cast<long>(firstNonZero) + (firstNonZero > point ? 1 : 0) + n.exponent;
    if (place > 0) overflow();
    return 0.0;
}

bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The digits of a value rounded to a count of significant digits, without
// trailing zeros; exponent is the place (power of ten) of the first digit.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty for zero
    int exponent = 0;
};

// The shortest digits that read back as the value, in exponent form, when they are at most
// fifteen: a normal double lies within half a unit of its last place (under 1.2e-16 of
// itself) of them, less than half a unit of the fifteenth digit (over 5e-16 of itself),
// so they are its digits rounded to fifteen places too, and cheaper to find.
std::string_view shortFifteen(double magnitude, char* buffer, std::size_t size) {
    if (magnitude < std::numeric_limits<double>::min()) return {};
    const auto [end, ec] = std::to_chars(buffer, buffer + size, magnitude, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    const std::size_t digits = e - (e > 1 ? 1 : 0);  // without the point
    return digits <= 15 ? text : std::string_view{};
}
std::string_view shortFifteen(float, char*, std::size_t) { return {}; }

template <typename T>
Decimal decimalOf(T value, int significant) {
    if (!std::isfinite(value)) overflow();
    Decimal d;
    d.negative = std::signbit(value) && value != 0;
    if (value == 0) return d;
    char buffer[64];
    std::string_view text;
    if (significant == 15) text = shortFifteen(std::fabs(value), buffer, sizeof buffer);
    if (text.empty()) {
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                             std::chars_format::scientific, significant - 1);
        text = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
    }
    const auto e = text.find('e');
    for (char c : text.substr(0, e))
        if (isDigit(c)) d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    const auto exponentText = text.substr(e + 1);
    const char* first = exponentText.data();
    if (*first == '+') ++first;
    std::from_chars(first, exponentText.data() + exponentText.size(), d.exponent);
    return d;
}

// Shortest text of a Decimal: fixed form for places -limit up to limit - 1,
// exponent form outside.
std::string shortestText(const Decimal& d, int limit) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent >= limit || d.exponent < -limit) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += d.exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(d.exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (d.exponent >= 0) {
        const int integerDigits = d.exponent + 1;
        out.append(d.digits, 0, static_cast<std::size_t>(std::min(count, integerDigits)));
        if (count < integerDigits) out.append(static_cast<std::size_t>(integerDigits - count), '0');
        if (count > integerDigits) {
            out += '.';
            out.append(d.digits, static_cast<std::size_t>(integerDigits));
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
    }
    return out;
}

// A number pattern: integer "0"s and "#"s, an optional point, decimal "0"s and "#"s.
struct Pattern {
    int integerZeros = 0;
    bool point = false;
    int decimals = 0;          // all decimal places shown at most
    int requiredDecimals = 0;  // up to the last decimal "0"
};

Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    for (char c : pattern) {
        if (c == '.' && !p.point) {
            p.point = true;
        } else if (c == '0' || c == '#') {
            if (!p.point) {
                if (c == '0') ++p.integerZeros;
            } else {
                ++p.decimals;
                if (c == '0') p.requiredDecimals = p.decimals;
            }
        } else {
            throw Failure(ErrorNumber::InvalidProcedureCall, "Unsupported number format: " + std::string(pattern));
        }
    }
    return p;
}

// Writes a Decimal by a pattern, rounding half away from zero on its digits.
std::string formatDecimal(const Decimal& d, const Pattern& p) {
    auto digitAt = [&](int place) {
        const int index = d.exponent - place;
        return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
    };
    const int k = p.decimals;
    std::string all;
    for (int place = std::max(d.exponent, 0); place >= -k; --place) all += digitAt(place);
    if (digitAt(-k - 1) >= '5') {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i >= 0)
            ++all[i];
        else
            all.insert(all.begin(), '1');
    }
    std::string integer = all.substr(0, all.size() - static_cast<std::size_t>(k));
    std::string decimals = all.substr(all.size() - static_cast<std::size_t>(k));

    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (static_cast<int>(integer.size()) < p.integerZeros)
        integer.insert(0, static_cast<std::size_t>(p.integerZeros) - integer.size(), '0');
    while (static_cast<int>(decimals.size()) > p.requiredDecimals && decimals.back() == '0') decimals.pop_back();

    std::string out = d.negative ? "-" : "";
    out += integer;
    if (p.point) out += '.';
    out += decimals;
    return out;
}

template <typename T>
std::string formatNumber(T value, std::string_view pattern, int significant) {
    if (pattern.empty() || pattern == "General Number") return CStr(value);
    if (pattern == "Fixed") pattern = "0.00";
    const Pattern p = parsePattern(pattern);
    return formatDecimal(decimalOf(value, significant), p);
}

double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

template <typename Integer>
Integer toInteger(double value) {
    if (!std::isfinite(value)) overflow();
    const double rounded = roundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Integer>::max()))
        overflow();
    return static_cast<Integer>(rounded);
}

}  // namespace

double Val(std::string_view text) {
    NumberText n;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isValBlank(text[i])) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) n.negative = text[i++] == '-';

    bool point = false;
    bool anyDigit = false;
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        if (isDigit(text[i])) {
            anyDigit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        n.mantissa += text[i++];
    }
    if (!anyDigit) return 0.0;

    if (i < text.size() && isExponentMark(text[i])) {
        ++i;
        skipBlanks();
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        for (skipBlanks(); i < text.size() && isDigit(text[i]); skipBlanks()) addExponentDigit(n.exponent, text[i++]);
        if (negativeExponent) n.exponent = -n.exponent;
    }
    return toDouble(n);
}

namespace {

// The parts of a number written as CDbl reads it: blanks around, a sign, digits with at
// most one ".", an exponent with at least one digit; false for any other text.
bool readNumberText(std::string_view text, NumberText& n) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) n.negative = text[i++] == '-';

    bool point = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            anyDigit = true;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        n.mantissa += text[i];
    }
    if (!anyDigit) return false;

    if (i < text.size() && isExponentMark(text[i])) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        if (i >= text.size() || !isDigit(text[i])) return false;
        while (i < text.size() && isDigit(text[i])) addExponentDigit(n.exponent, text[i++]);
        if (negativeExponent) n.exponent = -n.exponent;
    }
    while (i < text.size() && isBlank(text[i])) ++i;
    return i == text.size();
}

}  // namespace

double CDbl(std::string_view text) {
    NumberText n;
    if (!readNumberText(text, n)) typeMismatch();
    return toDouble(n);
}

bool IsNumeric(std::string_view text) {
    // Most texts that are no number end at the reading, without a failure thrown.
    NumberText n;
    if (!readNumberText(text, n)) return false;
    try {
        toDouble(n);
        return true;
    } catch (const Failure&) {
        // A number beyond double precision: the answer, no failure of the run to trace.
        return false;
    }
}

float CSng(double value) {
    if (!std::isfinite(value)) overflow();
    const float single = static_cast<float>(value);
    if (!std::isfinite(single)) overflow();
    return single;
}

float CSng(std::string_view text) { return CSng(CDbl(text)); }

std::string CStr(double value) { return shortestText(decimalOf(value, 15), 15); }

std::string CStr(float value) { return shortestText(decimalOf(value, 7), 7); }

std::string Str(double value) {
    std::string text = CStr(value);
    if (text.starts_with("0."))
        text.erase(0, 1);
    else if (text.starts_with("-0."))
        text.erase(1, 1);
    if (text.front() != '-') text.insert(text.begin(), ' ');
    return text;
}

std::string Format(double value, std::string_view pattern) { return formatNumber(value, pattern, 15); }

std::string Format(float value, std::string_view pattern) { return formatNumber(value, pattern, 7); }

std::string Format(std::string_view text, std::string_view pattern) {
    if (!IsNumeric(text)) return std::string(text);
    return Format(CDbl(text), pattern);
}

int16_t CInt(double value) { return toInteger<int16_t>(value); }

int32_t CLng(double value) { return toInteger<int32_t>(value); }

int16_t CInt(std::string_view text) { return CInt(CDbl(text)); }

int32_t CLng(std::string_view text) { return CLng(CDbl(text)); }

double Int(double value) { return std::floor(value); }

double Fix(double value) { return std::trunc(value); }

int32_t Mod(double dividend, double divisor) {
    const int32_t a = CLng(dividend);
    const int32_t b = CLng(divisor);
    if (b == 0) throw Failure(ErrorNumber::DivisionByZero, "Division by zero");
    if (b == -1) return 0;  // avoids the one quotient a 32-bit division cannot hold
    return a % b;
}

double Round(double value, int decimals) {
    if (decimals < 0) throw Failure(ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument");
    if (decimals == 0) return roundHalfEven(value);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    return roundHalfEven(scaled) / scale;
}

}  // namespace facetrix::vb
