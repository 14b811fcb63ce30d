// The shape a scan export's cutting type names. The program compares a cutting type with
// its shape names without regard to letter case, as the class database and the
// result-table map do: "brilliant" is a round brilliant, "oval" a fancy shape.
#pragma once

#include "platform/text_case.h"

#include <string_view>

namespace facetrix {

inline bool isShape(std::string_view cuttingType, std::string_view name) {
    return platform::equalsIgnoreCase(cuttingType, name);
}

inline bool isBrilliant(std::string_view cuttingType) { return isShape(cuttingType, "Brilliant"); }

enum class ShapeFamily { Round, Fancy, StepCut };

// "Brilliant": round; "Marquise", "Oval", "Pear", "Heart": fancy; every other text, the
// empty text included: step cut.
ShapeFamily shapeFamilyOf(std::string_view cuttingType);

}  // namespace facetrix
