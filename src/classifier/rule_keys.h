// The scan export keys a shape's rule-table grading reads from the stone: the rule
// parameters the class database grades it by.
#pragma once

#include "platform/db/connection.h"

#include <string>
#include <vector>

namespace facetrix {

// Of each laboratory pair of the shape (MultiData), the cut parameters with range rows of
// the pair's cut laboratory and the symmetry parameters with range rows of its symmetry
// laboratory, as the grading selects them (parameters in ID order, cut before symmetry),
// each once, in capitals. The computed names (isComputedParameter) are no keys of the
// export and are left out. Fails as the selections do.
std::vector<std::string> ruleTableKeys(const db::Connection& classes, const std::string& shape);

}  // namespace facetrix
