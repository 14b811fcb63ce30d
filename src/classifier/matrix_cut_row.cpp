// A laboratory's cut classes by rule parameter, in result cells or grade-export lines.

#include "classifier/matrix_cut_row.h"

#include "classifier/class_database.h"
#include "vb/step.h"

#include <set>

namespace facetrix {

// Turns a matrix grading into named cut classes and hands them to a RuleTableSink. The grid is
// first reduced to one class per name, then matched with the brilliant's cut parameters from the
// class database. Both writeMatrixCutRow forms end in one batched update, sent only at finish.
NamedCutClasses matrixCutClasses(const MatrixGrading& graded) {
    NamedCutClasses out;
    std::set<std::string> named;
    for (std::size_t i = 0; i < graded.rows; ++i) {
        const auto& row = graded.grid[i];
        // The first row of a name wins: with VG and then G under one name, VG is kept.
        if (row[0].empty() || !named.insert(row[0]).second) continue;
        out.classes.emplace_back(row[0], row[3].empty() ? std::string(1, '-') : row[3]);
    }
    out.grade = graded.grade;
    return out;
}

void writeCutClasses(const NamedCutClasses& graded, const db::Connection& classes, RuleTableSink& sink) {
    // A cell the sink cannot take is passed over, as the rule tables pass it.
    const auto put = [&](const std::string& name, const std::string& text) {
        vb::step([&] { sink.parameter(name, text != "-", text); });
    };
    const auto classOf = [&](const std::string& name) {
        for (const auto& [gradedName, text] : graded.classes)
            if (gradedName == name) return text;
        return std::string(1, '-');
    };
    std::set<std::string> written;
    db::Recordset parameters;
    vb::step([&] { classdb::openParameters(parameters, classes, "Cut", "Brilliant"); });
    while (parameters.isOpen() && !parameters.isEOF()) {
        vb::step([&] {
            const std::string name = parameters.field("Parameters").toText();
            put(name, classOf(name));
            // put catches a sink failure itself, so a name the sink refused still counts as
            // written and the loop over the grading's classes does not try it again.
            written.insert(name);
        });
        // Without this exit, a move that keeps failing could leave the same row current and the
        // loop would not end.
        if (!vb::step([&] { parameters.moveNext(); })) break;
    }
    for (const auto& [name, text] : graded.classes)
        if (!written.contains(name)) put(name, text);
    // Without a class, ResultRowSink sets Cut_Over to "-" and leaves Cut_LAB as it was.
    const bool none = graded.grade.empty() || graded.grade == "-";
    vb::step([&] { sink.overall(none ? std::nullopt : std::optional<std::string>(graded.grade)); });
    // Runs outside vb::step, so a failed write of the batched cells reaches the caller.
    sink.finish();
}

std::string writeMatrixCutRow(const MatrixGrading& graded, db::Connection& reports, const db::Connection& classes,
                              const std::string& resultTable, const std::string& lab, int16_t rid) {
    ResultRowSink cells(reports, resultTable, "Cut", lab, rid, true);
    writeCutClasses(matrixCutClasses(graded), classes, cells);
    return graded.grade;
}

std::optional<std::string> writeMatrixCutRow(Program& program, db::Connection& reports, const db::Connection& classes,
                                             const std::string& resultTable, const std::string& lab, int16_t rid,
                                             const ParamArray& stone) {
    const std::optional<MatrixGrading> graded = matrixGrading(program, lab, stone);
    if (!graded) return std::nullopt;
    return writeMatrixCutRow(*graded, reports, classes, resultTable, lab, rid);
}

}  // namespace facetrix
