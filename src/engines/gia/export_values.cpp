// The scan export's values for one grading, read with the profile reader's rules.

#include "engines/gia/export_values.h"

#include "platform/fs.h"
#include "platform/ini.h"
#include "vb/number.h"
#include "vb/text.h"

namespace facetrix {

ExportValues::ExportValues(const std::filesystem::path& programFolder) {
    const auto file = platform::findIgnoringCase(programFolder, "Test.txt");
    for (const auto& entry : platform::readProfileSection("NumericalParameters", file))
        values_.emplace(vb::UCase(entry.key), entry.value);   // the first of equal keys stays
}

double ExportValues::operator()(std::string_view key) const {
    const auto it = values_.find(vb::UCase(key));
    return it == values_.end() ? 0 : vb::Val(it->second.substr(0, 254));
}

}  // namespace facetrix
