// The grade-data source of the cut-row writers and its value conversions.

#include "multigrade/grade_data.h"

#include "vb/number.h"

namespace facetrix::gradedata {

void open(db::Recordset& rs, const db::Connection& reports, bool recutMode) {
    rs.open(reports, recutMode ? "Select * from RecutGradeData" : "Select * from GradeData");
}

std::string plain(const vb::Variant& value) { return value.toText(); }

std::string guarded(const vb::Variant& value) { return value.isNull() ? std::string("0") : value.toText(); }

std::string joined(const vb::Variant& value) { return value.isNull() ? std::string() : value.toText(); }

std::string leadingNumber(const vb::Variant& value) { return vb::CStr(vb::Val(joined(value))); }

}  // namespace facetrix::gradedata
