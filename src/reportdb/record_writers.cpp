// Placeholders of the report record writers: the rows and their columns belong to
// the report record writers and are filled in there.

#include "reportdb/record_writers.h"

#include "app/reports_db_upkeep.h"
#include "program.h"

namespace facetrix {

void SetDBData(Program& /*program*/, const std::string& /*TableName*/, const std::string& /*Suffix*/) {}

void SetDBData_Ivro(Program& /*program*/, const std::string& /*TableName*/, const std::string& /*Suffix*/,
                    int16_t& /*idx_val*/) {}

void SaveFacetDat(Program& program) {
    if (!program.input.StoneLoaded) return;
}

void OpenConnection(Program& program) { SetR7ProcessStatus::EnsureReportsDb(program); }

void ReportDirect(Program& /*program*/, bool /*print*/) {}

}  // namespace facetrix
