// The one-row report records of the stone as loaded and of its recut proposal, the
// automatic-recut records and the FacetWare record. Entry points of the report
// record writers.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

void SetDBData(Program& program, const std::string& TableName, const std::string& Suffix);
void SetDBData_Ivro(Program& program, const std::string& TableName, const std::string& Suffix, int16_t& idx_val);
void SaveFacetDat(Program& program);
// frmgrading.OpenConnection: ReportConnection (re)opened on "Reports.mdb", offering the
// backup when the database is missing.
void OpenConnection(Program& program);

}  // namespace facetrix
