// The rule parameters of a shape's laboratory pairs, as the rule-table grading reads them.

#include "classifier/rule_keys.h"

#include "classifier/class_database.h"
#include "classifier/shape_context.h"
#include "platform/db/recordset.h"
#include "platform/text_case.h"

#include <algorithm>

namespace facetrix {

// Collects the names of the stone values a shape's rule tables need. Each laboratory pair is
// walked in turn, and a parameter counts once its laboratory has at least one range row for it. No
// failure is caught here, so the caller gets a full list or none.
std::vector<std::string> ruleTableKeys(const db::Connection& classes, const std::string& shape) {
    std::vector<std::string> keys;
    const auto addRuled = [&](const std::string& type, const std::string& lab) {
        db::Recordset parameters;
        classdb::openParameters(parameters, classes, type, shape);
        for (; !parameters.isEOF(); parameters.moveNext()) {
            const std::string name = parameters.field("Parameters").toText();
            if (isComputedParameter(name)) continue;
            db::Recordset ranges;
            classdb::openRanges(ranges, classes, type, lab, name, shape);
            std::string key = platform::toUpperAscii(name);
            // Compared in capitals, so Table and TABLE give one key, kept at its first place.
            if (!ranges.isEOF() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    };
    for (const auto& [cutLab, symLab] : classdb::labPairs(classes, shape)) {
        addRuled("Cut", cutLab);
        addRuled("Sym", symLab);
    }
    return keys;
}

}  // namespace facetrix
