// The scan export as every reader of the program takes it: one reading of its key lines,
// so the check, the imports and the graders see the same value for each key.
#pragma once

#include "platform/ini.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace facetrix {

// The section of the scan export that holds the stone's measurements.
inline constexpr const char* kScanExportSection = "NumericalParameters";

// The key lines of the export's [NumericalParameters] section in file order, read as the
// profile reader reads them: the section's name and the keys without regard to case,
// blanks and tabs around key and value removed, one pair of surrounding quotes removed,
// ";" comment lines, blank lines and lines without "=" passed over, and of equal keys the
// first (the export check refuses a key given twice). A missing file or section gives no
// entry.
std::vector<platform::ProfileEntry> scanExportEntries(const std::filesystem::path& file);
// The same from a reading of the export (none gives no entry).
std::vector<platform::ProfileEntry> scanExportEntries(const std::shared_ptr<const platform::ParsedProfile>& reading);

}  // namespace facetrix
