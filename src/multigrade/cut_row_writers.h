// The result rows of the fixed cut laboratories (GIA, IIDGR, AGS, AGS Gold, HRD Hearts
// & Arrows, HRD 2009): each call grades the stone with the laboratory's engine and adds
// one complete row (RID, the pair, the overall class and the sub-grade columns) to the
// window's result table. Each window has its own set; they differ in where the stone's
// values come from and in how they meet failures.
#pragma once

#include "input/input_state.h"
#include "platform/db/connection.h"

#include <string>
#include <vector>

namespace facetrix {

struct Program;

// Where a writer adds its row and where it reads the stone.
struct CutRowTarget {
    Program& program;
    db::Connection& reports;  // the window's connection to the reports database
    std::string resultTable;  // the window's result table
    bool recutMode;           // the grade data is "RecutGradeData" when set, else "GradeData"
    bool reportWindow;        // the report window's copy
};

// The main window's writers, on its shared connection, result table and recut flag.
// RID is the row number; the GIA row stores CurrentGradeRid instead.
void GradeCutGIA(Program& program, const double& RID);
void GradeCutIIDGR(Program& program, const double& RID);
void GradeCutAGS(Program& program, const double& RID);
void GradeCutAGSGold(Program& program, const double& RID);
void GradeCutHRDHA(Program& program, const double& RID);
void GradeCutHRD2009(Program& program, const double& RID);

// The writers of either window. The GIA and AGS rows of the main window skip their
// failing steps; every other writer ends at its first failure, which reaches the caller
// with the row unsaved. The IIDGR row's grade takes the laboratory combinations of the
// program's list, as its tile's does; combinations that could not be read whole leave the
// row unwritten.
void writeGiaRow(const CutRowTarget& target, const double& RID);
void writeIidgrRow(const CutRowTarget& target, const double& RID);
void writeAgsRow(const CutRowTarget& target, const double& RID);
void writeAgsGoldRow(const CutRowTarget& target, const double& RID);
void writeHeartsArrowsRow(const CutRowTarget& target, const double& RID);
void writeHrd2009Row(const CutRowTarget& target, const double& RID);

// The main window's target: ReportConnection, the shape's result table, the recut flag.
CutRowTarget mainWindowTarget(Program& program);

}  // namespace facetrix
