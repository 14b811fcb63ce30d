// The scan export's values for one grading, read with the profile reader's rules.

#include "engines/gia/export_values.h"

#include "platform/fs.h"
#include "vb/number.h"

namespace facetrix {

ExportValues::ExportValues(const std::filesystem::path& programFolder)
    : section_("NumericalParameters", platform::findIgnoringCase(programFolder, "Test.txt")) {}

double ExportValues::operator()(std::string_view key) const {
    const auto value = section_.value(key);  // the first of equal keys, letter case aside
    return value ? vb::Val(value->substr(0, 254)) : 0;
}

}  // namespace facetrix
