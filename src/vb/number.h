// Numbers read from and written as text the way the original language did it,
// always with "." as the decimal point whatever the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace facetrix::vb {

// Lenient reading: the number the text begins with (blanks, tabs and line feeds
// skipped anywhere, sign, digits, one ".", an exponent "E"/"e"/"D"/"d"), else 0.
// "-", "" and "abc" give 0; "12.5mm" gives 12.5; " 3 4" gives 34.
// Failure(Overflow) when the number is beyond double precision.
double Val(std::string_view text);

// Strict reading: the whole text (surrounding blanks allowed) must be a number,
// else Failure(TypeMismatch). "", "-" and "." fail; Failure(Overflow) when the
// number is beyond double precision.
double CDbl(std::string_view text);
// True when CDbl would succeed.
bool IsNumeric(std::string_view text);

// Single precision: Failure(Overflow) beyond its range. The text form reads strictly.
float CSng(double value);
float CSng(std::string_view text);

// Shortest text of a double with up to 15 significant digits, no leading blank,
// no trailing zeros: 14.5, 0.1, -3. The exponent form ("1E+15", "1.5E-16") only
// from 1E+15 up and below 1E-15. Failure(Overflow) for a value that is not finite.
std::string CStr(double value);
// The same for a single-precision value: up to 7 significant digits, the
// exponent form from 1E+07 up and below 1E-07.
std::string CStr(float value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string CStr(T value) { return std::to_string(value); }

// Str: as CStr, with a leading blank in place of the sign of a value that is
// not negative, and without the zero before the point (0.5 -> " .5").
std::string Str(double value);

// Format(value, pattern) for number patterns of "0"s and "#"s with an optional
// point: "0", "0.0", "0.00", "0.000", "00", "00.0", "00.000", "0.0#". Halves go
// away from zero, decided on the value's 15-digit decimal form (2.345 -> "2.35",
// 1.005 -> "1.01", -0.5 -> "-1"). A negative value that rounds to zero keeps its
// sign ("-0.00"). The empty pattern and "General Number" give CStr; "Fixed" is
// "0.00". Any other pattern is Failure(InvalidProcedureCall).
std::string Format(double value, std::string_view pattern);
// A single-precision value is decided on its 7-digit decimal form.
std::string Format(float value, std::string_view pattern);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string Format(T value, std::string_view pattern) {
    return Format(static_cast<double>(value), pattern);
}
// A text that reads as a number (strictly) is formatted as that number; any
// other text comes back unchanged.
std::string Format(std::string_view text, std::string_view pattern);

// 16-bit conversion: halves to even (2.5 -> 2, 3.5 -> 4); Failure(Overflow)
// outside -32768..32767.
int16_t CInt(double value);
// 32-bit conversion, halves to even; Failure(Overflow) outside the 32-bit range.
int32_t CLng(double value);
// Text to 16-bit: strict reading, then CInt.
int16_t CInt(std::string_view text);
int32_t CLng(std::string_view text);

// Int: the largest integer not above the value (Int(-2.5) = -3).
double Int(double value);
// Fix: the integer part, towards zero (Fix(-2.5) = -2).
double Fix(double value);
// Mod: both operands rounded to 32-bit integers (halves to even) first; the
// result has the sign of the dividend; Failure(DivisionByZero) for a zero divisor.
int32_t Mod(double dividend, double divisor);

// Rounds half to even to the given decimals (0 or more), as the original's
// Round: the value is scaled by 10^decimals in double precision, so Round(2.5)
// is 2 and Round(0.125, 2) is 0.12. Failure(InvalidProcedureCall) for negative decimals.
double Round(double value, int decimals = 0);

}  // namespace facetrix::vb
