// Numbers read from and written as text the way the original language did it,
// always with "." as the decimal point whatever the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace facetrix::vb {

// Lenient reading: the number the text begins with (blanks skipped, sign,
// digits, one ".", an exponent "E"/"e"), else 0. "-", "" and "abc" give 0;
// "12.5mm" gives 12.5; " 3 4" gives 34 (blanks inside the digits are skipped).
double Val(std::string_view text);

// Strict reading: the whole text (surrounding blanks allowed) must be a number,
// else Failure(TypeMismatch). "" and "-" fail.
double CDbl(std::string_view text);
// True when CDbl would succeed.
bool IsNumeric(std::string_view text);

// Shortest text of a double with up to 15 significant digits, no leading blank,
// no trailing zeros: 14.5, 0.1, -3, 1E+20 for the large ones as the original wrote them.
std::string CStr(double value);
// The same for a single-precision value: up to 7 significant digits.
std::string CStr(float value);

// Format(value, pattern) for the patterns the program uses: "0", "0.0", "0.00",
// "0.000", "0.0000", "0.000000", "00", "00.0", "00.00", "00.000" (any count of
// leading "0"s and of decimals). Halves go away from zero on the decimal form of
// the value (2.345 -> "2.35", -0.5 -> "-1"). A negative result that rounds to
// zero keeps its sign ("-0.00") as the original did.
std::string Format(double value, std::string_view pattern);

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
// Mod: both operands rounded to integers (halves to even) first; the result has
// the sign of the dividend; Failure(DivisionByZero) for a zero divisor.
int32_t Mod(double dividend, double divisor);

// Rounds half to even to the given decimals, as the original's Round.
double Round(double value, int decimals = 0);

}  // namespace facetrix::vb
