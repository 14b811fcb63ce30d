// The rule-table classifier's results that outlive a classification: the copies of
// its result matrix taken after the IGI and after the user laboratory's run.
// Entry point of the rule-table classifier; its own work fills these in.
#pragma once

#include <string>
#include <vector>

namespace facetrix {

// A result grid of texts addressed as [row][column]: parameter, value, class serial,
// class name and the like per rule parameter; cells no classification filled are "".
using ClassMatrix = std::vector<std::vector<std::string>>;

inline ClassMatrix newClassMatrix(int rows, int columns) {
    return ClassMatrix(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns)));
}

struct ClassifierState {
    ClassMatrix IgiClassMatrix = newClassMatrix(16, 8);      // rows 0-15, columns 0-7
    ClassMatrix UserLabClassMatrix = newClassMatrix(17, 8);  // rows 0-16, columns 0-7
};

}  // namespace facetrix
