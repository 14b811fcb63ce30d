// The numbers of the scan export's keys as the GIA-family engines read them: section
// [NumericalParameters] of "Test.txt", keys without regard to case, the first of two
// equal keys, a missing key or file as 0. Read once for all the keys of one grading.
#pragma once

#include "platform/ini.h"

#include <filesystem>
#include <string_view>

namespace facetrix {

class ExportValues {
public:
    explicit ExportValues(const std::filesystem::path& programFolder);
    // The number at the start of the key's value; 0 when missing.
    double operator()(std::string_view key) const;

private:
    platform::ProfileSectionReading section_;
};

}  // namespace facetrix
