// The scan export looked over before the road grades it: a file that cannot be a scan
// export, or a stone that cannot exist, is refused with the reason, so nothing is graded
// from placeholder values and nothing of the previous stone is touched.
#pragma once

#include "input/scan_export_agreement.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

// The largest scan export the program reads: a scanner's export is a few kilobytes.
constexpr std::size_t kLargestScanExport = 1u << 20;

// The numbers the check took from an export: its [NumericalParameters] keys (upper case)
// that hold a usable number, each with its text and the number every reader takes from it.
using ScanExportNumbers = std::map<std::string, ExportNumber>;

// Why the export at file cannot be graded, or nothing when it can. Refused: a path that
// is not a regular file (a folder, a pipe, a device), a file that cannot be read or is
// larger than kLargestScanExport, text in an encoding other than single-byte text
// (UTF-16, binary bytes), no [NumericalParameters] section, no number and no cutting type
// in it, a key given twice anywhere in the file with different values (the program's own
// grade lines excepted: gradelines::hasGradeLineForm), a further line without "=" after a
// key (the lines the stone-data export appended are the program's own,
// gradelines::ownLinesStart: there a line without "=" and a later line of a key given
// before are read by no reader and pass, and only a measure's first line is checked), a
// decimal comma, a number in another spelling than a plain decimal
// (isPlainDecimal), a value the grading reads as a number that is none ("abc", "NaN",
// "inf"; empty and "-" are missing values), a semi-polished flag other than 0 or 1, a stone
// that cannot exist (a value outside what a scanner can measure on a real polished stone:
// a diameter below 0.1 mm, a pavilion angle of 89 degrees, a negative weight), and a
// CUTTING_TYPE that is missing or not among cuttingTypes. A "Brilliant" export also needs
// every key of requiredBrilliantKeys, holding a number; the keys other cutting types are
// graded by come from the class database's rules (missingKeyProblem). For an export it
// takes, the check's numbers go to taken.
std::optional<std::string> scanExportProblem(const std::filesystem::path& file,
                                             const std::vector<std::string>& cuttingTypes,
                                             ScanExportNumbers* taken = nullptr);

// Why an export whose numbers the check took (scanExportProblem's taken) cannot be graded
// by rules that read keys: the first of keys (in capitals) without a usable number, named,
// with the reason it is needed. Nothing when each of them holds one.
std::optional<std::string> missingKeyProblem(const std::filesystem::path& file, const ScanExportNumbers& numbers,
                                             const std::vector<std::string>& keys, const std::string& reason);

// The keys a round brilliant is refused without, of the generation given: every key its
// grading reads as a number (gradedBrilliantKeys) and the keys the generation's GIA-rounded
// set is taken from (the newer generation is the one that gives DIAMETER_MM_GIA_ROUNDED:
// without it an export is of the older generation).
std::vector<std::string> requiredBrilliantKeys(bool newerGeneration);

}  // namespace facetrix
