// The scan export looked over before the road grades it: a file that cannot be a scan
// export, or a stone that cannot exist, is refused with the reason, so nothing is graded
// from placeholder values and nothing of the previous stone is touched.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace facetrix {

// The largest scan export the program reads: a scanner's export is a few kilobytes.
constexpr std::size_t kLargestScanExport = 1u << 20;

// Why the export at file cannot be graded, or nothing when it can. Refused: a path that
// is not a regular file (a folder, a pipe, a device), a file that cannot be read or is
// larger than kLargestScanExport, text in an encoding other than single-byte text
// (UTF-16, binary bytes), no [NumericalParameters] section, no number and no cutting type
// in it, a key given twice anywhere in the file (or a further line without "=" after a
// key, which one import reads as a second value of it), a decimal comma, a number beyond
// what the program computes with, a value the grading reads as a number that is none
// ("abc", "NaN", "inf"; empty and "-" are missing values), a stone that cannot exist (a
// value outside what a scanner can measure on a real polished stone: a diameter below
// 0.1 mm, a pavilion angle of 89 degrees, a negative weight), and a CUTTING_TYPE that is
// missing or not among cuttingTypes. A "Brilliant" export also needs a diameter and at
// least one readable proportion; other cutting types go their own roads with what they hold.
std::optional<std::string> scanExportProblem(const std::filesystem::path& file,
                                             const std::vector<std::string>& cuttingTypes);

// The keys a round brilliant's export must give as numbers besides DIAMETER_MM (and the
// keys of its GIA-rounded set, giaRoundedSetKeys): without one, scanExportProblem refuses it.
std::span<const char* const> requiredKeys();

}  // namespace facetrix
