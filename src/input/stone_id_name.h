// The stone id, measure number and archive name of a scan: built from a stone-id
// rule record when a scan is archived, and cut back out of an archived file's name.
#pragma once

#include <optional>
#include <string>

namespace facetrix {

// One record of "Stone_Export.txt": five items in this order.
struct StoneExportRule {
    std::string suffix;         // last part of the archive name, as a rule ".txt"
    std::string sourceFile;     // file beside the program that is archived
    std::string archiveFolder;  // folder that receives the archive copies
    std::string idSeparator;    // between the stone id and the number
    std::string counterSuffix;  // between the number and the suffix
};

struct StoneIdentity {
    std::string StoneId;
    std::string StoneIdCounter;
    std::string StoneIdWithCounter;
};

// The archive name of measurement n: id, separator, n, counter suffix, suffix.
std::string archiveName(const StoneExportRule& rule, const std::string& stoneId, const std::string& counter);

// Cuts the stone id and measure number out of a chosen file's full path N: the
// first length-of-archive-folder characters and the one after them are skipped
// (only their number counts), the id runs to the id separator, the number to the
// counter suffix. Nothing when a separator is not found where it is looked for
// (an empty id separator included).
std::optional<StoneIdentity> cutStoneIdentity(const std::string& N, const StoneExportRule& rule);

}  // namespace facetrix
