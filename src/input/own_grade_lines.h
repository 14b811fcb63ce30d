// The keys of the grade lines the program writes itself: "Grade.txt", and the lines the
// stone-data export appends to the scan export ("a reader by key sees the first line of a
// key"). They hold the grades of the run that wrote them, never a measurement: no grader
// reads them back, and a later export of the same stone may write them with other grades.
#pragma once

#include "platform/ini.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::gradelines {

// The prefixes of the fixed laboratories' blocks ("GIA_TABLE_PC=56", "AGS_OVERALL=0 Ideal").
inline constexpr std::array<std::string_view, 5> kFixedLabPrefixes = {"AGS_", "AGSGOLD_", "GIA_", "HRDHA_", "HRD2009_"};

// The key of a rule-table block's line: the laboratory, the grading type ("Cut", "Sym", or
// in capitals for a parameter it classed) and the parameter ("IGI_SYM_TABLE_PC_DEV").
std::string ruleTableKey(std::string_view lab, std::string_view type, std::string_view parameter);
// The key of a rule-table block's overall class ("IGI_SYM_Over"); upperType in capitals.
std::string ruleTableOverallKey(std::string_view lab, std::string_view upperType);

// The deviation lines that open every block the stone-data export appends, one after
// another in this order: the largest azimuth deviation of the crown, pavilion, lower-half,
// upper-half and star facets, then the girdle-type deviation. A scanner may write these
// keys too; every reader then takes the scanner's line, the first.
inline constexpr std::array<std::string_view, 6> kDeviationLineKeys = {
    "CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", "PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV", "HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV",
    "UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV", "STAR_AZIMUTH_DEV_IDEAL_DEG_DEV",     "GIRDLE_TYPE_DEV"};

// Where the lines the stone-data export appended begin among the lines of a scan export
// (in file order): the first line of the first run of the deviation lines, one after
// another, at the start of its block. Every line from there to the end is the program's
// own: its grade lines, its template lines in any layout ("56.30;", "C-1",
// "TABLE_PC=56.30;") and the empty line that ends each export. lines.size() when the
// export holds none.
std::size_t ownLinesStart(const std::vector<platform::ProfileLine>& lines);

// The pattern grade the stone-data export writes after each rule-table block.
inline constexpr std::string_view kPatternGradeKey = "Pattern_Grade";

// Whether an upper-case key has the form of the program's own grade lines: a fixed
// laboratory's prefix, a rule-table block's "_CUT_" or "_SYM_" after its laboratory, or
// the pattern grade. A scanner's key of that form ("AGS_SPREAD_PC") is told apart by the
// caller, which knows the scanner's measurements.
bool hasGradeLineForm(std::string_view upperKey);

}  // namespace facetrix::gradelines
