// The one reading of the scan export's key lines.

#include "common/scan_export_entries.h"

#include "platform/text_case.h"

#include <memory>
#include <mutex>
#include <set>

namespace facetrix {

namespace {

std::vector<platform::ProfileEntry> firstOfEachKey(const platform::ParsedProfile& reading) {
    std::vector<platform::ProfileEntry> entries;
    std::set<std::string> seen;
    for (auto& entry : platform::sectionEntries(reading, kScanExportSection))
        if (seen.insert(platform::toUpperAscii(entry.key)).second) entries.push_back(std::move(entry));
    return entries;
}

}  // namespace

// A road takes the entries several times from one reading of the export: they are picked
// out of a reading once, and again only from another (the file's content changed).
std::vector<platform::ProfileEntry> scanExportEntries(const std::filesystem::path& file) {
    return scanExportEntries(platform::profileReading(file));
}

std::vector<platform::ProfileEntry> scanExportEntries(const std::shared_ptr<const platform::ParsedProfile>& reading) {
    static std::mutex mutex;
    static std::shared_ptr<const platform::ParsedProfile> lastReading;
    static std::vector<platform::ProfileEntry> lastEntries;
    if (!reading) return {};
    std::lock_guard lock(mutex);
    if (reading != lastReading) {
        lastEntries = firstOfEachKey(*reading);
        lastReading = reading;
    }
    return lastEntries;
}

}  // namespace facetrix
