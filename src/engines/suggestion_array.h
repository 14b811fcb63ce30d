// The answer of a range suggestion: rows of (proposed value, class name, class
// colour) texts, the last row left empty; 100 empty rows when nothing was found.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace facetrix {

struct SuggestionArray {
    // The last row's index of the answer that nothing was found (a search that found
    // exactly 99 values reads the same).
    static constexpr int kNothingFound = 99;

    std::vector<std::array<std::string, 3>> rows;
    int lastRow() const { return static_cast<int>(rows.size()) - 1; }
};

}  // namespace facetrix
