// The stone parameter array: 54 texts, one per parameter box of the main window,
// the index of every measured and derived value, and the unit shown behind each box.
#pragma once

#include <string>
#include <vector>

namespace facetrix {

// The stone parameter array and its copies (ActualParams, RecutParams, GradedParams).
// An entry holds a number as text with "." as decimal point, a word, or "-" for a
// value that the scan export lacks.
using ParamArray = std::vector<std::string>;

constexpr int kStoneParamCount = 54;  // indexes 0 to 53
constexpr int kLastStoneParam = 53;

// Indexes of StoneParams.
namespace stone {
constexpr int SpinStep = 0;  // step of the value spinners
constexpr int Diameter = 1;  // mean diameter, mm
constexpr int Table = 2;     // %
constexpr int TableMm = 3;
constexpr int PavilionAngle = 4;  // degrees
constexpr int PavilionDepth = 5;  // %
constexpr int PavilionDepthMm = 6;
constexpr int CrownAngle = 7;   // degrees
constexpr int CrownHeight = 8;  // %
constexpr int CrownHeightMm = 9;
constexpr int LowerGirdleDepth = 10;  // lower-girdle facet depth, %
constexpr int Star = 11;              // star facet length, %
constexpr int GirdleBezel = 12;       // girdle at the bezels, %
constexpr int GirdleBezelMm = 13;
constexpr int GirdleBezelMin = 14;
constexpr int GirdleBezelMinMm = 15;
constexpr int GirdleBezelMax = 16;
constexpr int GirdleBezelMaxMm = 17;
constexpr int GirdleBone = 18;  // girdle at the bones, %
constexpr int GirdleBoneMm = 19;
constexpr int GirdleBoneMin = 20;
constexpr int GirdleBoneMinMm = 21;
constexpr int GirdleBoneMax = 22;
constexpr int GirdleBoneMaxMm = 23;
constexpr int GirdleNarrow = 24;  // girdle at the narrow points, %
constexpr int GirdleNarrowMm = 25;
constexpr int GirdleNarrowMin = 26;
constexpr int GirdleNarrowMinMm = 27;
constexpr int GirdleNarrowMax = 28;
constexpr int GirdleNarrowMaxMm = 29;
constexpr int CrownHeightBoneDev = 30;  // %
constexpr int TotalDepth = 31;          // %
constexpr int TotalDepthMm = 32;
constexpr int Culet = 33;  // %
constexpr int CuletMm = 34;
constexpr int Spread = 35;             // %
constexpr int CuttingType = 36;        // shape word such as "Brilliant"
constexpr int DiameterMax = 37;        // mm
constexpr int DiameterDeviation = 38;  // %
constexpr int Weight = 39;             // carat
constexpr int EstimatedWeight = 40;    // carat
constexpr int CuletCopy = 41;          // copy of 33 kept by the interactive grading
constexpr int CuletMmCopy = 42;        // copy of 34
constexpr int LowerHalf = 43;          // lower-half facet length, %
constexpr int SemiPolished = 44;       // "0" = polished
constexpr int FishEye = 45;            // degrees
constexpr int Kozibe = 46;             // degrees
constexpr int CrownPainting = 47;      // degrees, mean
constexpr int PavilionPainting = 48;   // degrees, mean
constexpr int CrownPaintingKind = 49;  // "Digging" or "Painting"
constexpr int PavilionPaintingKind = 50;
constexpr int DiameterMin = 51;  // mm
constexpr int PavilionPaintingKindCopy = 52;
constexpr int PaintingSum = 53;  // crown plus pavilion painting, degrees

// ChangedParamIndex after a step that changed several values at once: the main
// window's UpdateData derives the whole set again.
constexpr int WholeSetChanged = 899;
// ChangedParamIndex after a preset file was read into the entries: no change
// procedure answers to it, so the set is derived again as for WholeSetChanged.
constexpr int PresetRead = 99;

// The entries that hold words, not numbers: the cutting type and the kinds of digging or
// painting.
constexpr bool holdsWord(int index) {
    return index == CuttingType || index == CrownPaintingKind || index == PavilionPaintingKind ||
           index == PavilionPaintingKindCopy;
}
}  // namespace stone

// A fresh array of 54 empty texts, as the main window's load sizes it.
ParamArray newParamArray();

// frmgrading.SymbolSet: sizes ParamUnits to the indexes of StoneParams and fills
// the unit of every box (" mm", " %", " °", " Ct." or the empty text).
void SymbolSet(std::vector<std::string>& ParamUnits);
// The units SymbolSet fills.
std::vector<std::string> boxUnits();

// Two texts of a stone entry hold the same value: equal numbers in any spelling ("6.450"
// and "6.45"), or equal texts.
bool sameStoneValue(const std::string& a, const std::string& b);
// Every entry of the two arrays holds the same value.
bool sameStoneValues(const ParamArray& a, const ParamArray& b);

}  // namespace facetrix
