// The way the rule tables turn texts into numbers: the number a text begins with,
// read only as far as it goes, so that "N/A", "" and "-" all count as 0.
#pragma once

#include "vb/variant.h"

#include <string_view>

namespace facetrix {

// Leading blanks skipped, an optional sign, then digits with "." as the decimal
// point, up to the first other character: "12.5mm" is 12.5, "3 4" is 3, "1E5" is 1;
// an empty or non-numeric text is 0.
double leadingNumber(std::string_view text);

// A field of the rule tables read through its text: a number becomes its text
// first, Empty is 0, and Null fails (invalid use of Null), as a Null range bound did.
double leadingNumberOf(const vb::Variant& field);

// The whole text is a number in plain decimal or exponent form, without blanks:
// "6.45", "-3", ".5", "1e-3"; not "", "-", "6,45", "6.45 %" or "abc".
bool isPlainNumber(std::string_view text);

}  // namespace facetrix
