// What the rule-table classifier keeps for the main window: the shape context of
// the loaded stone, the working recordsets of a grading run, and the class
// matrices and overall classes of IGI and the user laboratory.
#pragma once

#include "common/lab_result.h"
#include "common/laboratory.h"
#include "platform/db/recordset.h"

#include <array>
#include <string>
#include <vector>

namespace facetrix {

// Rows 0-16 (one per rule parameter), columns 0-7: name, value, class serial,
// class name, minimum, maximum, two spare columns.
using ClassMatrix = std::array<std::array<std::string, 8>, 17>;

struct ClassifierState {
    // Shape context: the shape whose rule tables are read, the result table of
    // the reports database that receives the grades ("" when the map names none),
    // and the shape's data tables in the order their columns are searched.
    std::string GradeShape;
    std::string ResultTable;
    std::vector<std::string> ShapeTables;
    // Why the result-table map gave the shape no table the road can grade into, naming
    // the map; "" when it gave one.
    std::string ResultTableFault;

    // The parameter rows of a grading run, and the main window's working
    // recordset: the range rows of the current parameter, then the class row.
    db::Recordset ParaRec;
    db::Recordset Rec;
    // The matrix classifier's own connection to the class database, opened anew by
    // each of its runs and closed at the run's end.
    db::Connection MatrixConnection;

    // The grids of the last IGI and user-laboratory runs (the range windows read a row's
    // parameter name and serial from them).
    ClassMatrix IgiClassMatrix{};
    ClassMatrix UserLabClassMatrix{};
    // The last IGI and user-laboratory runs: each row's serial and class, and the overall
    // class name as the grade.
    LabResult igi{lab::IGI};
    LabResult userLab{lab::UserLab};
    // The stone parameter arrays those runs graded: a result row of the same stone takes
    // the run's grading.
    std::vector<std::string> igiStone, userLabStone;
};

}  // namespace facetrix
