// A result row's cut cells from IGI's or the user laboratory's matrix grading.

#include "classifier/matrix_cut_row.h"

#include "classifier/class_database.h"
#include "classifier/matrix_classifier.h"
#include "classifier/rule_table_grading.h"
#include "vb/step.h"

#include <map>
#include <set>

namespace facetrix {

std::optional<std::string> writeMatrixCutRow(Program& program, db::Connection& reports, const db::Connection& classes,
                                             const std::string& resultTable, const std::string& lab, int16_t rid,
                                             const ParamArray& stone) {
    const std::optional<MatrixGrading> graded = matrixGrading(program, lab, stone);
    if (!graded) return std::nullopt;
    std::map<std::string, std::string> classOf;
    for (std::size_t i = 0; i < graded->rows; ++i) {
        const auto& row = graded->grid[i];
        if (!row[0].empty()) classOf[row[0]] = row[3].empty() ? std::string(1, '-') : row[3];
    }
    ResultRowSink cells(reports, resultTable, "Cut", lab, rid, true);
    // A column the table lacks is passed over, as the rule tables pass it.
    const auto cell = [&](const std::string& name, const std::string& text) {
        vb::step([&] { cells.parameter(name, true, text); });
    };
    std::set<std::string> written;
    db::Recordset parameters;
    vb::step([&] { classdb::openParameters(parameters, classes, "Cut", "Brilliant"); });
    while (parameters.isOpen() && !parameters.isEOF()) {
        vb::step([&] {
            const std::string name = parameters.field("Parameters").toText();
            const auto it = classOf.find(name);
            cell(name, it == classOf.end() ? std::string(1, '-') : it->second);
            written.insert(name);
        });
        if (!vb::step([&] { parameters.moveNext(); })) break;
    }
    for (const auto& [name, text] : classOf)
        if (!written.contains(name)) cell(name, text);
    const bool none = graded->grade.empty() || graded->grade == "-";
    vb::step([&] { cells.overall(none ? std::nullopt : std::optional<std::string>(graded->grade)); });
    cells.finish();
    return graded->grade;
}

}  // namespace facetrix
