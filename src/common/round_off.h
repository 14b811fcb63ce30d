// The program-wide rounding of a value to n decimals: the value is first written
// with three decimals, then rounded once more on that text, halves away from zero.
#pragma once

#include "vb/variant.h"

#include <cstdint>
#include <string>

namespace facetrix::xPublicVar {

// Rounds value to digits decimals (callers pass 0 to 4; 3 and 4 both keep three).
// Empty or a value equal to 0 gives 0. A text that is not a number ("" and "-"
// included) and Null fail with a vb::Failure that reaches the caller.
// The overloads that take a variable leave it holding the value's three-decimal
// form once the value got past the zero test: a general value or a text gets the
// text ("42.5" becomes "42.500"), a number the three-decimal number.
double RoundOff(vb::Variant& value, int16_t digits);
double RoundOff(std::string& value, int16_t digits);
double RoundOff(double& value, int16_t digits);
// For expressions: nothing is written back.
double RoundOff(const vb::Variant& value, int16_t digits);

}  // namespace facetrix::xPublicVar
