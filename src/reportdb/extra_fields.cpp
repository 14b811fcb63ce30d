// The extra-field record: one row whose columns, from the third on, are named like keys
// of the scan export and take those keys' values, so that a report file can print any
// key by adding a column. Also the tool bar's empty report hook.

#include "common/common_state.h"
#include "common/profile_readers.h"
#include "input/stone_entries.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"

namespace facetrix {

void SetDBextr(Program& program) {
    auto& con = program.common.ReportConnection;
    if (!con.isOpen()) return;
    fillExtraFields(program, con, program.recordWriters.Rec);
}

void fillExtraFields(Program& program, db::Connection& con, db::Recordset& Rec) {
    beginRecordRewrite(con, Rec, "extra_Fields");
    // A stone opened from a stone file gives its own values, never the export graded before.
    const StoneKeyValues value(program);
    // The column count is read before every pass; an unreadable count ends the fill.
    for (int i = 2;; ++i) {
        int count = 0;
        if (!vb::step([&] { count = Rec.fieldCount(); }) || i >= count) break;
        vb::step([&] { Rec.setField(i, writtenValue(value(Rec.fieldName(i)))); });
    }
    vb::step([&] { Rec.update(); });
}

void ReportDirect(Program& /*program*/, bool& /*RptPrint*/) {}

}  // namespace facetrix
