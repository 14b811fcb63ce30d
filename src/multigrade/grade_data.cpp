// The grade-data source of the cut-row writers and its value conversions.

#include "multigrade/grade_data.h"

#include "input/scan_export_reader.h"
#include "platform/text_case.h"
#include "vb/number.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace facetrix::gradedata {

void open(db::Recordset& rs, const db::Connection& reports, bool recutMode) {
    rs.open(reports, recutMode ? "Select * from RecutGradeData" : "Select * from GradeData");
}

std::string plain(const vb::Variant& value) { return value.toText(); }

std::string guarded(const vb::Variant& value) { return value.isNull() ? std::string("0") : value.toText(); }

std::string joined(const vb::Variant& value) { return value.isNull() ? std::string() : value.toText(); }

namespace {

// A stone of the values a source gives under the scan-export keys (none: a value the stone lacks).
ParamArray stoneBy(const std::function<std::optional<std::string>(const std::string& key)>& valueOf) {
    // The keys the grade data holds beside those the scan export's reader takes.
    static constexpr std::array<StoneParamKey, 2> kFurther{
        {{"CULET_MM", stone::CuletMm}, {"SPREAD_PC", stone::Spread}}};
    ParamArray values(kStoneParamCount, std::string(1, '-'));
    const auto take = [&](const StoneParamKey& key) {
        if (auto value = valueOf(key.key)) values.at(static_cast<std::size_t>(key.index)) = std::move(*value);
    };
    for (const StoneParamKey& key : stoneParamKeys()) take(key);
    for (const StoneParamKey& key : kFurther) take(key);
    return values;
}

}  // namespace

ParamArray stone(const db::Recordset& gd) {
    // Each column of the key is read, the last value that is not Null taken.
    return stoneBy([&](const std::string& key) {
        std::optional<std::string> found;
        for (const std::string& name : gd.fieldNames()) {
            if (!platform::equalsIgnoreCase(name, key)) continue;
            const vb::Variant value = gd.field(name);
            if (!value.isNull()) found = value.toText();
        }
        return found;
    });
}

std::vector<platform::ProfileEntry> rowEntries(const db::Recordset& rs) {
    std::vector<platform::ProfileEntry> entries;
    const auto names = rs.fieldNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const vb::Variant value = rs.field(static_cast<int>(i));
        if (!value.isNull()) entries.push_back({names[i], value.toText()});
    }
    return entries;
}

ParamArray stoneOf(const std::vector<platform::ProfileEntry>& lines) {
    std::map<std::string, const std::string*> byName;
    for (const auto& line : lines) byName[platform::toUpperAscii(line.key)] = &line.value;
    return stoneBy([&](const std::string& key) -> std::optional<std::string> {
        const auto it = byName.find(platform::toUpperAscii(key));
        if (it == byName.end()) return std::nullopt;
        return *it->second;
    });
}

std::string leadingNumber(const vb::Variant& value) { return vb::CStr(vb::Val(joined(value))); }

}  // namespace facetrix::gradedata
