// The answer of a range suggestion: rows of (proposed value, class name, class
// colour) texts, the last row left empty; 100 empty rows when nothing was found.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace facetrix {

struct SuggestionArray {
    std::vector<std::array<std::string, 3>> rows;
    // The index of the last row; 99 is the answer that nothing was found.
    int lastRow() const { return static_cast<int>(rows.size()) - 1; }
};

}  // namespace facetrix
