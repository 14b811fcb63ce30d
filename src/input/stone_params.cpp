// The units shown behind the parameter boxes.

#include "input/stone_params.h"

#include "vb/number.h"

namespace facetrix {

// Sizes the stone parameter array, gives the unit behind each of its entries, and compares entries
// by value so that a different spelling of a number is no difference.
ParamArray newParamArray() { return ParamArray(kStoneParamCount); }

void SymbolSet(std::vector<std::string>& ParamUnits) {
    const std::string mm = " mm", pc = " %", deg = " \u00B0", ct = " Ct.";
    ParamUnits.assign(kStoneParamCount, std::string());
    // Entries in none of the lists, such as 0, 36 and 47, keep the empty text given by assign.
    const int millimetres[] = {1, 3, 6, 9, 13, 15, 17, 19, 21, 23, 25, 27, 29, 32, 34, 37, 42, 51};
    const int percentages[] = {2, 5, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 33, 35, 38, 41, 43};
    for (int i : millimetres) ParamUnits[i] = mm;
    for (int i : percentages) ParamUnits[i] = pc;
    for (int i : {4, 7, 45, 46}) ParamUnits[i] = deg;
    for (int i : {39, 40}) ParamUnits[i] = ct;
}

}  // namespace facetrix

namespace facetrix {

std::vector<std::string> boxUnits() {
    std::vector<std::string> units;
    SymbolSet(units);
    return units;
}

bool sameStoneValue(const std::string& a, const std::string& b) {
    // One spelling is one value, numeric or not (a number reads to a finite value).
    if (a == b) return true;
    // Both texts must be numbers to be compared as such: "-" against "0" falls through to the text
    // comparison and differs.
    if (vb::IsNumeric(a) && vb::IsNumeric(b)) return vb::Val(a) == vb::Val(b);
    return a == b;
}

bool sameStoneValues(const ParamArray& a, const ParamArray& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameStoneValue(a[i], b[i])) return false;
    return true;
}

}  // namespace facetrix
