// The work table "AGS" as a temporary table of the connection.

#include "engines/work_table.h"

#include "platform/db/recordset.h"

namespace facetrix {

bool hasWorkTable(const db::Connection& con) {
    if (!con.isOpen()) return false;
    db::Recordset rs;
    rs.open(con, "SELECT count(*) FROM sqlite_temp_master WHERE type='table' AND name='AGS'");
    return rs.field(0).toNumber() > 0;
}

void refillWorkTable(db::Connection& con, const std::string& source, const vb::Variant& table) {
    const std::string from = con.checkedTable(source);
    con.execute("DROP TABLE IF EXISTS temp.AGS");
    con.execute("CREATE TEMP TABLE AGS AS SELECT * FROM main." + from + " WHERE \"Table\"=?", {table});
    // The engines look the stone's angles up in it at every grading.
    con.execute("CREATE INDEX temp.AGS_PavilionCrown ON AGS (Pavilion, Crown, Serial)");
}

}  // namespace facetrix
