// The shape families of the cutting types.

#include "common/shape_names.h"

namespace facetrix {

ShapeFamily shapeFamilyOf(std::string_view cuttingType) {
    if (isBrilliant(cuttingType)) return ShapeFamily::Round;
    for (std::string_view fancy : {"Marquise", "Oval", "Pear", "Heart"})
        if (isShape(cuttingType, fancy)) return ShapeFamily::Fancy;
    return ShapeFamily::StepCut;
}

}  // namespace facetrix
