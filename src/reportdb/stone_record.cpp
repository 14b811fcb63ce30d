#include "reportdb/record_writers.h"
namespace facetrix {
void SetDBData(Program&, const std::string&, const std::string&) {}
void SetDBData_Ivro(Program&, const std::string&, const std::string&, int16_t&) {}
void SaveFacetDat(Program&) {}
void ExportClass(Program&, const std::string&) {}
}
