// The one reading of the scan export's key lines.

#include "common/scan_export_entries.h"

#include "platform/text_case.h"

#include <set>

namespace facetrix {

std::vector<platform::ProfileEntry> scanExportEntries(const std::filesystem::path& file) {
    std::vector<platform::ProfileEntry> entries;
    std::set<std::string> seen;
    for (auto& entry : platform::readProfileSection(kScanExportSection, file))
        if (seen.insert(platform::toUpperAscii(entry.key)).second) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace facetrix
