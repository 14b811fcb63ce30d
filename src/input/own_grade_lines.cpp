// The form of the program's own grade-line keys.

#include "input/own_grade_lines.h"

#include "platform/text_case.h"

#include <algorithm>

namespace facetrix::gradelines {

namespace {

// The rule-table blocks' grading types between the laboratory and the parameter.
constexpr std::string_view kCutInfix = "_CUT_", kSymInfix = "_SYM_";

}  // namespace

std::string ruleTableKey(std::string_view lab, std::string_view type, std::string_view parameter) {
    std::string key(lab);
    key.append("_").append(type).append("_").append(parameter);
    return key;
}

// "Over" keeps its small letters, so the key must be raised to capitals before hasGradeLineForm is
// asked about it.
std::string ruleTableOverallKey(std::string_view lab, std::string_view upperType) {
    return ruleTableKey(lab, upperType, "Over");
}

bool hasGradeLineForm(std::string_view upperKey) {
    if (std::any_of(kFixedLabPrefixes.begin(), kFixedLabPrefixes.end(),
                    [&](std::string_view prefix) { return upperKey.starts_with(prefix); }))
        return true;
    if (upperKey == platform::toUpperAscii(kPatternGradeKey)) return true;
    // "<lab>_CUT_<parameter>" or "<lab>_SYM_<parameter>", the laboratory not empty.
    for (std::string_view infix : {kCutInfix, kSymInfix}) {
        // Text is needed on both sides of the infix: "IGI_CUT_TABLE_PC" has it at 3, and 3 + 5 is
        // less than 16, so it counts; "_CUT_X" and "IGI_CUT_" do not.
        const auto at = upperKey.find(infix);
        if (at != std::string_view::npos && at > 0 && at + infix.size() < upperKey.size()) return true;
    }
    return false;
}

std::size_t ownLinesStart(const std::vector<platform::ProfileLine>& lines) {
    // All six keys must follow one another in order, so a lone deviation line from a scanner opens
    // no block. It reads six lines from at, which the loop below guarantees exist.
    const auto opensBlock = [&](std::size_t at) {
        for (std::size_t k = 0; k < kDeviationLineKeys.size(); ++k) {
            const platform::ProfileLine& line = lines[at + k];
            if (line.kind != platform::ProfileLineKind::Key ||
                platform::toUpperAscii(line.key) != kDeviationLineKeys[k])
                return false;
        }
        return true;
    };
    // The sum stands on the left because lines.size() - 6 would wrap round for a shorter list. Ten
    // lines give starts 0 to 4.
    for (std::size_t at = 0; at + kDeviationLineKeys.size() <= lines.size(); ++at)
        if (opensBlock(at)) return at;
    return lines.size();
}

}  // namespace facetrix::gradelines
