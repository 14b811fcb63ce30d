// The scan export's values for one grading, read with the profile reader's rules.

#include "engines/gia/export_values.h"

#include <vector>

#include "platform/fs.h"
#include "platform/ini.h"
#include "vb/number.h"
#include "vb/text.h"

namespace facetrix {

ExportValues::ExportValues(const std::filesystem::path& programFolder) {
    // The keys of the section the last object of this thread read, and its values: a
    // grading reads the same export many times over.
    struct Last {
        std::vector<platform::ProfileEntry> entries;
        std::shared_ptr<const Values> values;
    };
    thread_local Last last;
    const auto file = platform::findIgnoringCase(programFolder, "Test.txt");
    auto entries = platform::readProfileSection("NumericalParameters", file);
    if (!last.values || entries != last.entries) {
        auto values = std::make_shared<Values>();
        for (const auto& entry : entries)
            values->emplace(vb::UCase(entry.key), entry.value);   // the first of equal keys stays
        last = {std::move(entries), std::move(values)};
    }
    values_ = last.values;
}

double ExportValues::operator()(std::string_view key) const {
    const auto it = values_->find(vb::UCase(key));
    return it == values_->end() ? 0 : vb::Val(it->second.substr(0, 254));
}

}  // namespace facetrix
