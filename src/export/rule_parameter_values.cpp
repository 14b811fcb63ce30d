// The value a grade export grades a rule parameter of the stone by.

#include "export/rule_parameter_values.h"

#include "classifier/shape_context.h"

namespace facetrix {

std::string exportedRuleValue(const Program& program, const std::string& name,
                              const std::function<std::string(const std::string&)>& fromExport) {
    if (auto computed = computedParameter(program, name, true)) return *computed;
    return fromExport(name);
}

}  // namespace facetrix
