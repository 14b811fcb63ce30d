// The units shown behind the parameter boxes.

#include "input/stone_params.h"

#include <cctype>

namespace facetrix {

ParamArray newParamArray() { return ParamArray(kStoneParamCount); }

void SymbolSet(std::vector<std::string>& ParamUnits) {
    const std::string mm = " mm", pc = " %", deg = " \u00B0", ct = " Ct.";
    ParamUnits.assign(kStoneParamCount, std::string());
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

namespace {

// The digits after the decimal point of the number a text starts with; -1 without one.
int leadingDecimals(const std::string& text) {
    std::size_t i = text.rfind('-', 0) == 0 ? 1 : 0;
    const std::size_t whole = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == whole && (i >= text.size() || text[i] != '.')) return -1;
    if (i >= text.size() || text[i] != '.') return 0;
    const std::size_t point = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return static_cast<int>(i - point);
}

}  // namespace

std::string shownLikeBefore(const std::string& shownBefore, const std::string& value, const std::string& unit) {
    std::string text = value;
    const int had = leadingDecimals(value);
    const bool plainDecimal = had >= 0 && text.find_first_not_of("-0123456789.") == std::string::npos;
    const int wanted = leadingDecimals(shownBefore);
    if (plainDecimal && wanted > had) {
        if (had == 0) text += '.';
        text.append(static_cast<std::size_t>(wanted - had), '0');
    }
    return text + unit;
}

}  // namespace facetrix
