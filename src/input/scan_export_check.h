// The scan export looked over before the road grades it: a file that cannot be a scan
// export, or a stone that cannot exist, is refused with the reason, so nothing is graded
// from placeholder values and nothing of the previous stone is touched.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace facetrix {

// Why the export at file cannot be graded, or nothing when it can. Refused: a path that
// is not a regular file (a folder, a pipe, a device), a file that cannot be read, text in
// an encoding other than single-byte text (UTF-16, binary bytes), no [NumericalParameters]
// section, no number and no cutting type in it, a decimal comma, a number beyond what the
// program computes with, and a stone that cannot exist (a negative weight, a crown or
// pavilion angle outside 0 to 90 degrees, percentages outside their range). A
// "Brilliant" export also needs a diameter above 0 and at least one readable proportion;
// other cutting types go their own roads with what they hold.
std::optional<std::string> scanExportProblem(const std::filesystem::path& file);

}  // namespace facetrix
