// What the multi-lab grade orchestration keeps for the whole run: the laboratory pair
// being graded or written.
#pragma once

#include <string>

namespace facetrix {

struct MultigradeState {
    // The cut and symmetry laboratory of the pair being graded or written; the grade
    // exports set both for every pair they write and leave the last one.
    std::string CurrentCutLab, CurrentSymLab;
};

}  // namespace facetrix
