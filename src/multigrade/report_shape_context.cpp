// The report window's shape context: the shape of the first "UserData" row, its result
// table from "Shapes.txt" ("PrinceCutSym" when the map has no item for the shape) and
// its data tables; and the reset of the result table's first row before a grading
// rewrites it. Nothing is caught: the first failure ends the step and reaches the caller.

#include <optional>

#include "classifier/class_database.h"
#include "platform/text_input.h"
#include "program.h"
#include "forms/windows/report_form.h"

namespace facetrix {
namespace {

// The table of the first item "<shape>~<table>" whose shape is the given one; none
// when no item names it. Items without "~" name no shape and are passed over.
std::optional<std::string> mappedTable(const std::filesystem::path& map, const std::string& shape) {
    for (const std::string& item : platform::readListItems(map)) {
        const auto tilde = item.find('~');
        if (tilde == std::string::npos) continue;
        if (item.compare(0, tilde, shape) == 0) return item.substr(tilde + 1);
    }
    return std::nullopt;
}

}  // namespace

void ReportForm::loadShapeContext() {
    db::Recordset rs;
    rs.open(OwnReportConnection, "Select SHAPE from UserData");
    GradeShape = rs.field("SHAPE").toText();
    rs.close();
    ResultTable.clear();
    ResultTable = mappedTable(program_.folder.find("Shapes.txt"), GradeShape).value_or("PrinceCutSym");
    // An item that names the shape but no table leaves the context there.
    if (ResultTable.empty()) return;
    ShapeTables = shapeTablesFor(GradeShape);
}

// The first row gets RID 101 and "-" in every other column.
void ReportForm::resetFirstResultRow() {
    if (ResultTable.empty()) return;
    db::Recordset rs;
    rs.open(OwnReportConnection, "Select * from " + OwnReportConnection.checkedTable(ResultTable));
    if (rs.isEOF()) return;
    rs.setField(0, 101);
    for (int i = 1; i < rs.fieldCount(); ++i) rs.setField(i, "-");
    rs.update();
}

void ReportForm::LoadShapeTables() {
    loadShapeContext();
    resetFirstResultRow();
}

}  // namespace facetrix
