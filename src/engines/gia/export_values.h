// The numbers of the stone's scan-export keys as the GIA-family engines read them: section
// [NumericalParameters] of "Test.txt", keys without regard to case, the first of two
// equal keys, a missing key or file as 0; for a stone opened from a stone file its own
// values under their keys, and no other key; for a stone handed to a grading, its own export.
// Read once for all the keys of one grading.
#pragma once

#include "platform/ini.h"

#include <optional>
#include <string_view>
#include <vector>

namespace facetrix {

struct Program;
class GradedStone;

class ExportValues {
public:
    explicit ExportValues(Program& program);
    // The export of the stone handed: its own lines, else the stone shown's export (or, for a
    // stone without one, its values under their keys).
    ExportValues(Program& program, const GradedStone& stone);
    // The number at the start of the key's value; 0 when missing.
    double operator()(std::string_view key) const;
    // Whether the stone gives the key.
    bool has(std::string_view key) const;
    // Whether the stone gives the key a value: neither empty nor "-", the scanner's mark
    // for a value it did not measure.
    bool measured(std::string_view key) const;

private:
    std::optional<std::string_view> value(std::string_view key) const;

    std::optional<platform::ProfileSectionReading> section_;
    std::vector<platform::ProfileEntry> own_;
};

}  // namespace facetrix
