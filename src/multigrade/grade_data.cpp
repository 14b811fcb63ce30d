// The grade-data source of the cut-row writers and its value conversions.

#include "multigrade/grade_data.h"

#include "input/scan_export_reader.h"
#include "platform/text_case.h"
#include "vb/number.h"

#include <array>

namespace facetrix::gradedata {

void open(db::Recordset& rs, const db::Connection& reports, bool recutMode) {
    rs.open(reports, recutMode ? "Select * from RecutGradeData" : "Select * from GradeData");
}

std::string plain(const vb::Variant& value) { return value.toText(); }

std::string guarded(const vb::Variant& value) { return value.isNull() ? std::string("0") : value.toText(); }

std::string joined(const vb::Variant& value) { return value.isNull() ? std::string() : value.toText(); }

ParamArray stone(const db::Recordset& gd) {
    // The keys the grade data holds beside those the scan export's reader takes.
    static constexpr std::array<StoneParamKey, 2> kFurther{
        {{"CULET_MM", stone::CuletMm}, {"SPREAD_PC", stone::Spread}}};
    ParamArray values(kStoneParamCount, std::string(1, '-'));
    const auto take = [&](const StoneParamKey& key) {
        for (const std::string& name : gd.fieldNames()) {
            if (!platform::equalsIgnoreCase(name, key.key)) continue;
            const vb::Variant value = gd.field(name);
            if (!value.isNull()) values.at(static_cast<std::size_t>(key.index)) = value.toText();
        }
    };
    for (const StoneParamKey& key : stoneParamKeys()) take(key);
    for (const StoneParamKey& key : kFurther) take(key);
    return values;
}

std::string leadingNumber(const vb::Variant& value) { return vb::CStr(vb::Val(joined(value))); }

}  // namespace facetrix::gradedata
