// Small steps the recut parts share: the two readings of a StoneParams text, the
// program's rounding of an expression, the comparison of an entry's text with a
// limit, and a regrade after naming the changed parameter.
#pragma once

#include "common/round_off.h"
#include "input/stone_params.h"
#include "vb/number.h"

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

namespace recut {

// The entry read as a number (its leading number, else 0) and converted strictly
// (a failure on a text that is no number).
inline double v(const ParamArray& P, int index) { return vb::Val(P[static_cast<size_t>(index)]); }
inline double s(const ParamArray& P, int index) { return vb::CDbl(P[static_cast<size_t>(index)]); }

inline double roundOff(double value, int16_t digits) { return xPublicVar::RoundOff(vb::Variant(value), digits); }

// The entry's text sorts after the limit written in general number format,
// character by character: "63.850" is above 63.85, "100" below it.
inline bool textAbove(const std::string& text, double limit) { return text > vb::CStr(limit); }

// ChangedParamIndex := index, then UpdateData(full) through the recut grading.
void updateData(Program& program, int index, bool full);

// A stone a recut may propose: its weight and recut weight above 0, its diameters above 0,
// the largest not below the mean and the mean not below the smallest.
inline bool properStone(const ParamArray& P) {
    if (!(v(P, stone::Weight) > 0 && v(P, stone::EstimatedWeight) > 0)) return false;
    const double largest = v(P, stone::DiameterMax), mean = v(P, stone::Diameter), smallest = v(P, stone::DiameterMin);
    return smallest > 0 && largest >= mean && mean >= smallest;
}

}  // namespace recut
}  // namespace facetrix
