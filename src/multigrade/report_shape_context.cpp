// The report window's shape context: the shape of the first "UserData" row, its result
// table from "Shapes.txt" ("PrinceCutSym" when the map has no item for the shape) and
// its data tables. Nothing is caught: the first failure ends the step and reaches the
// caller.

#include "classifier/class_database.h"
#include "classifier/shape_context.h"
#include "forms/windows/report_form.h"
#include "platform/fs.h"
#include "program.h"

namespace facetrix {

void ReportForm::loadShapeContext() {
    db::Recordset rs;
    rs.open(OwnReportConnection, "Select SHAPE from UserData");
    GradeShape = rs.field("SHAPE").toText();
    rs.close();
    ResultTable.clear();
    const auto map = program_.folder.find("Shapes.txt");
    ResultTable = mappedResultTable(map, GradeShape).value_or("PrinceCutSym");
    // An item that names the shape but no table leaves the context there.
    if (ResultTable.empty()) return;
    // A table the reports database lacks is named with the map, as the main window names it.
    if (const std::string fault = unheldResultTable(ResultTable, GradeShape, OwnReportConnection); !fault.empty())
        tellShapeMapFault(program_, shapeMapFaultText(map, fault));
    ShapeTables = shapeTablesFor(GradeShape);
}

}  // namespace facetrix
