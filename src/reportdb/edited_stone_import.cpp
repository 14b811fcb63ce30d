// The imported stone tables brought up to the edited stone.

#include "reportdb/edited_stone_import.h"

#include "common/common_state.h"
#include "grading/graded_stones.h"
#include "input/input_state.h"
#include "input/scan_export_reader.h"
#include "input/stone_entries.h"
#include "input/stone_params.h"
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
    // The stone the actual record holds: never a recut proposal shown beside it.
    const auto& P = recordedStoneValues(program);
    const auto& loaded = program.input.ActualParams;
    const StoneKeyValues own(program);
    // A value the edit moved, in the export's words; every other one as the stone's own line
    // gives it, never as the window rounds it (the weight 1.0065 shown as 1.007) or words it
    // (the painting words exchanged).
    const auto stored = [&](const StoneParamKey& key) {
        const auto at = static_cast<std::size_t>(key.index);
        if (at < loaded.size() && sameStoneValue(P.at(at), loaded[at])) return own(key.key);
        const bool paintingWord = key.index == stone::CrownPaintingKind || key.index == stone::PavilionPaintingKind;
        return paintingWord ? exchangedPaintingWord(P.at(at)) : P.at(at);
    };
    for (int n = 1; n <= 7; ++n) {
        const std::string table = "Round" + std::to_string(n);
        if (!con.hasTable(table)) continue;
        vb::step([&] {
            db::Recordset rs;
            rs.open(con, wholeTableQuery(con, table));
            if (rs.isEOF()) return;
            bool changed = false;
            for (const StoneParamKey& key : stoneParamKeys()) {
                const std::string value = stored(key);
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
