// The report record writers: the one-row records of the stone as loaded and of its
// recut proposal, the recut candidates, the per-laboratory grade tables, the FacetWare
// record and the extra-field record of the reports database. They grade nothing: they
// copy what the main window, the engines and the classifier hold from the last grading.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// frmgrading.SetDBData: rewrites the stone record of TableName ("YK08_ACTUAL" with the
// prefix "ACT_", "YK08_RECUT" with "RCT_") from StoneParams and the grading results,
// refreshes the per-laboratory grade tables of that side ("A" or "R") and marks with
// "*" every recut value that differs from the actual record. ReportConnection is opened
// again when closed; nothing when it cannot be (the road is told, reportConnection).
void SetDBData(Program& program, const std::string& TableName, const std::string& Suffix);

// frmgrading.SetDBData_Ivro: rewrites a recut candidate table ("YK08_AutoGrade_" and the
// column) from candidate column idx_val of RecutCandidates and the GIA grade block.
void SetDBData_Ivro(Program& program, const std::string& TableName, const std::string& Suffix, int16_t& idx_val);

// frmgrading.ExportClass: the per-laboratory grade tables, columns prefixed with XCap.
void ExportClass(Program& program, const std::string& XCap);

// frmgrading.SaveFacetDat: rewrites "YK08_FACETWARE" and column 1 of the two GIA
// symmetry detail tables; while the FacetWare data entry has not run it first switches
// the main window to the values as measured.
void SaveFacetDat(Program& program);

// frmgrading.SetDBextr: refills "extra_Fields" from the keys of "Test.txt" that its
// columns name.
void SetDBextr(Program& program);
// The same on another connection to the reports database, through the recordset given:
// the report window's road fills it for every shape it imports.
void fillExtraFields(Program& program, db::Connection& con, db::Recordset& rec);

// frmgrading.ReportDirect: the tool bar's hook before a report is shown or printed; it
// does nothing.
void ReportDirect(Program& program, bool& RptPrint);

}  // namespace facetrix
