// Placeholders of the report record writers: the rows and their columns belong to
// the report record writers and are filled in there.

#include "reportdb/record_writers.h"

#include "program.h"
#include "vb/step.h"

namespace facetrix {

void SetDBData(Program& /*program*/, const std::string& /*TableName*/, const std::string& /*Suffix*/) {}

void SetDBData_Ivro(Program& /*program*/, const std::string& /*TableName*/, const std::string& /*Suffix*/,
                    int16_t& /*idx_val*/) {}

void SaveFacetDat(Program& program) {
    if (!program.input.StoneLoaded) return;
}

void OpenConnection(Program& program) {
    auto& connection = program.common.ReportConnection;
    vb::step([&] {
        if (connection.isOpen()) connection.close();
    });
    vb::step([&] { connection.open(program.folder.find("Reports.mdb")); });
}

}  // namespace facetrix
