// The one reading of the scan export's key lines.

#include "common/scan_export_entries.h"

namespace facetrix {

std::vector<platform::ProfileEntry> scanExportEntries(const std::filesystem::path& file) {
    return platform::readProfileSection(kScanExportSection, file);
}

}  // namespace facetrix
