// The imported stone tables brought up to the edited stone.

#include "reportdb/edited_stone_import.h"

#include "common/common_state.h"
#include "input/input_state.h"
#include "input/scan_export_reader.h"
#include "platform/db/recordset.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/step.h"

#include <string>

namespace facetrix {

void importEditedStone(Program& program) { importEditedStone(program, program.common.ReportConnection); }

void importEditedStone(Program& program, db::Connection& con) {
    if (!con.isOpen()) return;
    program.input.EditsImported = true;
    const auto& P = program.input.StoneParams;
    for (int n = 1; n <= 7; ++n) {
        const std::string table = "Round" + std::to_string(n);
        if (!con.hasTable(table)) continue;
        vb::step([&] {
            db::Recordset rs;
            rs.open(con, wholeTableQuery(con, table));
            if (rs.isEOF()) return;
            bool changed = false;
            for (const StoneParamKey& key : stoneParamKeys()) {
                const std::string& value = P.at(static_cast<std::size_t>(key.index));
                if (value == "-" || value.empty()) continue;
                for (const std::string& column : rs.fieldNames())
                    if (column == key.key) {
                        vb::step([&] { rs.setField(column, value); });
                        changed = true;
                    }
            }
            if (changed) rs.update();
        });
    }
}

}  // namespace facetrix
