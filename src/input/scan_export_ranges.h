// Where each value of a scan export can lie on a polished diamond: one table for every
// value the grading reads, the check's only source of ranges.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace facetrix {

// A measured value's range, both ends included.
struct ValueRange {
    double low, high;
};

// A key of the table and its range. The table names each measure once; its variants
// share the range (see rangeOf).
struct PhysicalRange {
    const char* key;
    ValueRange range;
};
std::span<const PhysicalRange> physicalRanges();

// The range of an upper-case key: a key of the table, or one followed by "_MIN", "_MAX",
// "_AVG" or a facet's number ("CROWN_ANGLE_DEG_3"); a key followed by "_DEV" is the
// spread of its values, from 0 to the width of its range. Nothing for other keys.
std::optional<ValueRange> rangeOf(std::string_view upperKey);

// A value outside the range of its key, in the words every refusal of one uses:
// "TABLE_PC=190 (a polished diamond's TABLE_PC lies from 20 to 95)"; `more` goes before
// the closing parenthesis (" on DIAMETER_MM=6.450").
std::string outsideRange(std::string_view key, std::string_view value, ValueRange range, std::string_view more = {});

// Whether an upper-case key names a measure by its unit or kind (a part "PC", "MM",
// "DEG", "DEV" or "CT" between underscores): its value is read as a number wherever
// the program uses it, so it must be one or be missing.
bool namesMeasure(std::string_view upperKey);

}  // namespace facetrix
