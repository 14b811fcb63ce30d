// The value a grade export grades a rule parameter of the stone by.
#pragma once

#include <functional>
#include <string>

namespace facetrix {

struct Program;

// A computed parameter (the LGM, its spread over the pavilion positions, the report
// import's proportions) as the road computed it for the stone, which no scan export holds;
// any other parameter as the scan export gives its key (`fromExport`).
std::string exportedRuleValue(const Program& program, const std::string& name,
                              const std::function<std::string(const std::string&)>& fromExport);

}  // namespace facetrix
