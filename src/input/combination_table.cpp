// Reading the laboratory combination table.

#include "input/combination_table.h"

#include <vector>

namespace facetrix {

void SetCombiData(InputState& input, const std::string& Ret, int32_t Index) {
    std::vector<std::string> items(1);
    std::string field;
    for (char c : Ret) {
        if (c != ',') {
            field.push_back(c);
            continue;
        }
        if (items[0].empty()) items[0] = field;
        else items.push_back(field);
        field.clear();
    }
    auto& record = input.CombinationTable.at(static_cast<size_t>(Index)).fields;
    // List item -> record field (1-based): 0->1, 1->3, 2->2, 3..8->4..9.
    const int target[9] = {1, 3, 2, 4, 5, 6, 7, 8, 9};
    for (size_t i = 0; i < items.size() && i < 9; ++i) record[target[i] - 1] = items[i];
}

}  // namespace facetrix
