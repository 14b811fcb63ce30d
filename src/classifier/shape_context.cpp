// Setting the main window's shape context from the result-table map, and turning a
// rule parameter's name into the stone's value: computed values first, then the
// columns of the shape's data tables (or of the recut model's table).

#include "classifier/shape_context.h"

#include "classifier/class_database.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/reportdb_state.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/grading_databases.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>
#include <iterator>

namespace facetrix {

void cmbLabs1_Click(Program& program) {
    ClassifierState& c = program.classifier;
    c.GradeShape = program.app.ctype;
    c.ResultTable.clear();
    // A map that cannot be read names no table, as one without an item for the shape; the
    // map is then named with what is wrong with it, once a run, as a damaged database is.
    const auto map = program.folder.find("Shapes.txt");
    ShapeMapAnswer answer;
    vb::step([&] { answer = shapeMapAnswer(map, program.app.ctype, program.common.ReportConnection); });
    c.ResultTable = answer.table;
    if (!c.ResultTable.empty()) c.ShapeTables = shapeTablesFor(program.app.ctype);
    c.ResultTableFault.clear();
    if (answer.fault.empty()) return;
    c.ResultTableFault = shapeMapFaultText(map, answer.fault);
    tellShapeMapFault(program, c.ResultTableFault);
}

void tellShapeMapFault(Program& program, const std::string& faultText) {
    program.engines.databases().tellOnce(faultText + ": the laboratory pairs of the stone are not graded.");
}

namespace {

// The computed parameters: the name and its value, with withCalc or always.
struct Computed {
    const char* name;
    bool onlyWithCalc;
    std::string (*value)(const Program&);
};
std::string textOf(const vb::Variant& v) { return v.isNull() ? std::string() : v.toText(); }
constexpr Computed kComputed[] = {
    {"LGM", false, [](const Program& p) { return p.input.LgmValue; }},
    {"LGM_DEV", false, [](const Program& p) { return p.symmetry.SymmetryDetails[symmetryDetailIndex(kLgmDevRow, 1)]; }},
    {"Calc_Crn", true, [](const Program& p) { return textOf(p.reportdb.Calc_Crn); }},
    {"Calc_Pav", true, [](const Program& p) { return textOf(p.reportdb.Calc_Pav); }},
    {"Calc_Tbl", true, [](const Program& p) { return textOf(p.reportdb.Calc_Tbl); }},
    {"Calc_Grd", true, [](const Program& p) { return vb::CStr(p.reportdb.Calc_Grd); }},
};

}  // namespace

std::optional<std::string> computedParameter(const Program& program, const std::string& name, bool withCalc) {
    for (const Computed& c : kComputed)
        if (name == c.name && (withCalc || !c.onlyWithCalc)) return c.value(program);
    return std::nullopt;
}

bool isComputedParameter(const std::string& name) {
    return std::any_of(std::begin(kComputed), std::end(kComputed), [&](const Computed& c) { return name == c.name; });
}

std::string valueFromTables(const db::Connection& reportConnection, const std::vector<std::string>& tables,
                            const std::string& name, db::TableColumns* columns) {
    db::TableColumns own;
    if (!columns) columns = &own;
    for (const std::string& table : tables) {
        // The column name comes from the class database: it must be a column of the table.
        const auto stored = columns->stored(reportConnection, table, name);
        if (!stored) continue;
        // The first row's value alone, by a statement kept for the column.
        vb::Variant value;
        if (!vb::step([&] { value = reportConnection.firstValue(table, *stored); })) continue;
        return value.isNull() ? std::string() : value.toText();
    }
    return std::string();
}

std::string GetForCutSymDef(Program& program, const std::string& CutSymFieldName, db::TableColumns* columns) {
    if (auto computed = computedParameter(program, CutSymFieldName, true)) return *computed;
    return valueFromTables(program.common.ReportConnection, program.classifier.ShapeTables, CutSymFieldName, columns);
}

std::string RecutGetForCutSymDef(Program& program, const std::string& CutSymFieldName, db::TableColumns* columns) {
    return valueFromTables(program.common.ReportConnection, {kRecutValueTable}, CutSymFieldName, columns);
}

}  // namespace facetrix
