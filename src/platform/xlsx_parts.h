// Where a workbook's package keeps its parts (the workbook, its first sheet, shared texts,
// styles, the formulas' calculation order), and the package's lists changed when the
// program adds a part, drops one, or asks the reader to calculate every formula anew.
#pragma once

#include "platform/xlsx_package.h"

#include <map>
#include <string>
#include <vector>

namespace facetrix::platform {

struct XlsxParts {
    std::string workbook, relations;  // the workbook part and its relationships' part
    std::string firstSheet;
    std::vector<std::string> sheets;               // every worksheet, the first among them
    std::string sharedStrings, styles, calcChain;  // "" for a part the workbook does not have
};

// The parts of the package; vb::Failure when it has no workbook or no sheet.
XlsxParts findParts(const XlsxPackage& package);

// The texts of the shared strings' part: each item's runs joined, phonetic hints left out.
std::vector<std::string> sharedStrings(const std::string& xml);

// Adds to `changed` what the package needs besides the first sheet written anew (given in
// `changed`):
// `styles` (the style sheet's new XML, "" when unchanged) as the styles part, made and
// listed where the workbook had none; the calculation order dropped when a formula cell
// was written over (the spreadsheet makes it anew); and, as written cells may feed any
// formula, every formula's stored result left out (every sheet's) and the workbook marked
// to be calculated when it is next opened.
void completeChanges(const XlsxPackage& package, const XlsxParts& parts, const std::string& styles,
                     bool formulaReplaced, std::map<std::string, std::string>& changed,
                     std::vector<std::string>& removed);

}  // namespace facetrix::platform
