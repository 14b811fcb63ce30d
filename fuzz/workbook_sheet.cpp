// Feeds arbitrary bytes, as a customer's workbook may hold them, to the readers and writers
// of a sheet's and a style sheet's XML: none may crash, and a sheet that can be read takes
// the export's cells so that they read back as written.

#include "platform/xlsx_sheet.h"
#include "platform/xlsx_styles.h"
#include "vb/failure.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace facetrix::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    try {
        XlsxStyles styles{xml};
        styles.showsDate(1);
        styles.keepsText(2);
        styles.withFormat(1, "yyyy-mm-dd hh:mm:ss");
        if (const auto changed = styles.changed()) {
            XlsxStyles again{*changed};
            if (!again.showsDate(again.withFormat(0, "hh:mm:ss"))) std::abort();
        }
    } catch (const facetrix::vb::Failure&) {}
    try {
        const XlsxSheet sheet(xml);
        XlsxStyles styles{std::nullopt};
        sheet.values({"shared"}, styles);
        CellWrites writes;
        writes[{1, 1}] = {false, "A-1", {}};
        writes[{3, 2}] = {false, " B&<2> ", {}};
        writes[{2, 5}] = {true, "", {2025, 3, 4, 10, 30, 0}};
        bool replaced = false;
        const std::string written = sheet.written(writes, styles, replaced);
        const XlsxSheet back(written);
        const XlsxStyles shown{styles.changed()};
        const auto values = back.values({"shared"}, shown);
        const auto at = [&](CellAddress a) {
            const auto it = values.find(a);
            return it == values.end() ? std::string() : it->second;
        };
        // Texts whatever the cell's style; the date under the style made for it (the input's
        // own styles are not given, so no other cell's number is checked).
        if (at({1, 1}) != "A-1" || at({3, 2}) != " B&<2> " || at({2, 5}) != "2025-03-04 10:30:00") std::abort();
    } catch (const facetrix::vb::Failure&) {}
    return 0;
}
