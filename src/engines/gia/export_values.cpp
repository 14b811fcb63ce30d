// The stone's scan-export values for one grading, read with the profile reader's rules.

#include "engines/gia/export_values.h"

#include "input/graded_stone.h"
#include "input/input_state.h"
#include "input/stone_entries.h"
#include "platform/text_case.h"
#include "program.h"
#include "vb/number.h"

namespace facetrix {

ExportValues::ExportValues(Program& program) {
    // This test decides which of two sources is filled, and value() relies on it: section_ when a
    // scan export exists, otherwise own_ with the stone's own entries.
    if (stoneHasScanExport(program.input))
        section_.emplace("NumericalParameters", shownStoneExport(program));
    else
        own_ = stoneOwnEntries(program.input);
}

ExportValues::ExportValues(Program& program, const GradedStone& stone) {
    // The order of the tests matters: a stone that brings its own export lines is read from them
    // even when it is also marked measured.
    if (const auto* entries = stone.exportEntries())
        own_ = *entries;
    else if (stone.measured)
        section_.emplace("NumericalParameters", shownStoneExport(program));
    else
        own_ = stoneOwnEntries(stone.values(), program.input.StoneId);
}

std::optional<std::string_view> ExportValues::value(std::string_view key) const {
    if (section_) return section_->value(key);  // the first of equal keys, letter case aside
    // The scan stops at the first match, so of two equal keys the earlier entry counts, as in the
    // section.
    for (const auto& entry : own_)
        if (platform::equalsIgnoreCase(entry.key, key)) return std::string_view(entry.value);
    return std::nullopt;
}

double ExportValues::operator()(std::string_view key) const {
    const auto found = value(key);
    // Only the first 254 characters are read. A missing key and a written zero both give 0, so a
    // caller that must tell them apart asks has() or measured().
    return found ? vb::Val(found->substr(0, 254)) : 0;
}

bool ExportValues::has(std::string_view key) const { return value(key).has_value(); }

bool ExportValues::measured(std::string_view key) const {
    const auto found = value(key);
    return found && !found->empty() && *found != "-";
}

}  // namespace facetrix
