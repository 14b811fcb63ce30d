// The sample stone's measured values (data/samples' SAMPLE-001, as the scan export gives
// them), by parameter index, for fixtures that set the stone without reading an export.
#pragma once

#include "input/stone_params.h"

#include <utility>

namespace facetrix::testing {

inline constexpr std::pair<int, const char*> kSampleStoneValues[] = {
    {stone::Diameter, "6.450"},
    {stone::Table, "56.30"},
    {stone::PavilionAngle, "40.80"},
    {stone::PavilionDepth, "43.07"},
    {stone::CrownAngle, "34.50"},
    {stone::CrownHeight, "15.02"},
    {stone::LowerGirdleDepth, "77.60"},
    {stone::Star, "50.10"},
    {stone::GirdleBezel, "3.40"},
    {stone::GirdleBezelMin, "3.28"},
    {stone::GirdleBezelMax, "3.52"},
    {stone::GirdleBone, "3.36"},
    {stone::GirdleBoneMin, "3.24"},
    {stone::GirdleBoneMax, "3.48"},
    {stone::GirdleNarrow, "1.45"},
    {stone::GirdleNarrowMin, "1.15"},
    {stone::GirdleNarrowMax, "1.75"},
    {stone::CrownHeightBoneDev, "0.05"},
    {stone::TotalDepth, "61.49"},
    {stone::TotalDepthMm, "3.966"},
    {stone::Culet, "0.20"},
    {stone::Spread, "-1.59"},
    {stone::CuttingType, "Brilliant"},
    {stone::Weight, "1.0065"},
    {stone::LowerHalf, "78.00"},
    {stone::CrownPainting, "0.3"},
    {stone::PavilionPainting, "0.2"},
};

}  // namespace facetrix::testing
