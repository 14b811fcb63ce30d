// Tells the two scan export generations apart and fills the GIA-rounded parameter
// set: ready-made from the newer generation, averaged per facet from the older one.
#pragma once

#include "input/input_state.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace facetrix {

// Whether an export is of the newer generation, which gives the GIA-rounded values
// ready-made: VERSION_NUMBER begins "HP Carbon", STONE_FILENAME ends in "ox2z" (or "ox2Z")
// and DIAMETER_MM_GIA_ROUNDED is present.
bool isNewerGeneration(const std::string& version, const std::string& stoneFile, bool hasGiaDiameter);

// The keys the generation's GIA-rounded set is taken from, facets spelled out
// ("TABLE_MM_1" to "TABLE_MM_4"). A missing one would stand in the set as 0, or count as
// 0 in a facets' mean: the GIA grade cannot do without any of them.
std::vector<std::string> giaRoundedSetKeys(bool newerGeneration);

// Reads the working copy "Test.txt" of programFolder, sets IsCarbonExport and runs
// the matching reader. A failing step ends it; slots not yet written keep their values.
void Find_Carbon(InputState& input, const std::filesystem::path& programFolder);

// The newer generation: the "_GIA" keys stored as they come.
void FindGIA_Carbon(InputState& input, const std::filesystem::path& exportFile);
// The older generation: per-facet values rounded, averaged and turned into percentages
// of the mean of DIAMETER_MM_MIN and DIAMETER_MM_MAX, or of DIAMETER_MM when either is
// missing or not above 0. Fails on a zero diameter at the table percentage.
void FindGIA_Oxygen(InputState& input, const std::filesystem::path& exportFile);

// The text of an export's key ("-" for a missing one).
using ExportKeyText = std::function<std::string(const std::string&)>;

// The GIA-rounded set of an export read by key, as a load of it from the program folder takes
// it: of the generation it is, with GIA's total depth (giaTotalDepthOf). A step that fails
// leaves the slots not yet read at 0.
struct ExportGiaSet {
    GiaRoundedParamSet rounded;
    bool newerGeneration = false;
};
ExportGiaSet giaRoundedSetOf(const ExportKeyText& text);
// GIA's total depth: the total depth in millimetres (to three decimals) over its own diameter,
// in per cent to two decimals. Fails without a diameter to divide by.
double giaTotalDepthOf(double totalDepthMm, const vb::Variant& giaDiameter);

// The measured set of a parameter array: each of its fourteen values rounded to the
// decimals the set keeps, the narrow girdle maximum in single precision. The rounding
// leaves each numeric entry in three-decimal form. A value the array lacks is 0, never
// an earlier stone's.
MeasuredParams measuredSetOf(ParamArray& P);

// The FacetWare paintings from the crown and pavilion painting texts in degrees: each
// taken with two decimals and rounded to one, and their sum.
void takeFacetWarePaintings(InputState& input, const std::string& crown, const std::string& pavilion);

// A stone opened from a stone file, which holds no facets: both sets from the stone's
// values as loaded (the file's first block, ActualParams), rounded as the sets keep them,
// the diameter the mean of the largest and smallest as the older generation takes it.
// The star, upper and lower-half angles, which the file does not hold, are Null. The
// FacetWare paintings and total depth come from the same values.
void FindGIA_StoneFile(InputState& input);

}  // namespace facetrix
