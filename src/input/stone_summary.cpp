// The main proportions and the weight of the loaded stone, as text lines.

#include "input/stone_summary.h"

namespace facetrix {

// The order of this table is the order of the lines, and each index serves both P and units, so
// the two must be laid out alike.
std::vector<std::string> stoneSummary(const ParamArray& P, const std::vector<std::string>& units) {
    const std::pair<const char*, int> shown[] = {
        {"Diameter", stone::Diameter},
        {"Table", stone::Table},
        {"Crown angle", stone::CrownAngle},
        {"Crown height", stone::CrownHeight},
        {"Pavilion angle", stone::PavilionAngle},
        {"Pavilion depth", stone::PavilionDepth},
        {"Girdle", stone::GirdleBezel},
        {"Total depth", stone::TotalDepth},
        {"Culet", stone::Culet},
        {"Star", stone::Star},
        {"Lower half", stone::LowerHalf},
        {"Weight", stone::Weight},
        {"Estimated weight", stone::EstimatedWeight},
    };
    std::vector<std::string> lines;
    for (const auto& [name, index] : shown) {
        // A units list shorter than the index leaves the value without a unit instead of reading
        // past its end.
        const std::string unit = static_cast<size_t>(index) < units.size() ? units[index] : std::string();
        // Nothing separates value and unit, so a space between them has to come from the unit
        // text.
        lines.push_back(std::string(name) + ": " + P.at(index) + unit);
    }
    return lines;
}

}  // namespace facetrix
