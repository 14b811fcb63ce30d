// Tells the two scan export generations apart and fills the GIA-rounded parameter
// set: ready-made from the newer generation, averaged per facet from the older one.
#pragma once

#include "input/input_state.h"

#include <filesystem>

namespace facetrix {

// Reads the working copy "Test.txt" of programFolder, sets IsCarbonExport and runs
// the matching reader. A failing step ends it; slots not yet written keep their values.
void Find_Carbon(InputState& input, const std::filesystem::path& programFolder);

// The newer generation: the "_GIA" keys stored as they come.
void FindGIA_Carbon(InputState& input, const std::filesystem::path& exportFile);
// The older generation: per-facet values rounded, averaged and turned into percentages.
// Fails on a zero diameter at the table percentage.
void FindGIA_Oxygen(InputState& input, const std::filesystem::path& exportFile);

}  // namespace facetrix
