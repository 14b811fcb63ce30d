// The work table "AGS" as a temporary view of the connection over a temporary copy of
// one table %'s rows. Each table % is copied and indexed once per connection, so an
// edit that moves the table back and forth only points the view at another copy.

#include "engines/work_table.h"

#include <cctype>
#include <string>

#include "platform/db/recordset.h"

namespace facetrix {

namespace {

// The name of the copy of source's rows for the table % given: the value's text with
// every character other than a letter or digit spelled as its code.
std::string sliceName(const std::string& source, const vb::Variant& table) {
    std::string name = "AGS_rows_";
    for (char c : source)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    name += '_';
    if (table.isNull()) return name + "null";
    for (char c : table.toText()) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        else name.append(1, 'x').append(std::to_string(static_cast<unsigned char>(c)));
    }
    return name;
}

bool hasTempObject(const db::Connection& con, const std::string& name) {
    db::Recordset rs;
    rs.open(con, "SELECT count(*) FROM sqlite_temp_master WHERE type IN ('table','view') AND name=?", {name});
    return rs.field(0).toNumber() > 0;
}

}  // namespace

bool hasWorkTable(const db::Connection& con) { return con.isOpen() && hasTempObject(con, "AGS"); }

void refillWorkTable(db::Connection& con, const std::string& source, const vb::Variant& table) {
    const std::string from = con.checkedTable(source);
    const std::string slice = sliceName(source, table);
    if (!hasTempObject(con, slice)) {
        con.execute("CREATE TEMP TABLE \"" + slice + "\" AS SELECT * FROM main." + from + " WHERE \"Table\"=?",
                    {table});
        // The engines look the stone's angles up in it at every grading.
        con.execute("CREATE INDEX temp.\"" + slice + "_PavilionCrown\" ON \"" + slice + "\" (Pavilion, Crown, Serial)");
    }
    con.execute("DROP VIEW IF EXISTS temp.AGS");
    con.execute("CREATE TEMP VIEW AGS AS SELECT * FROM temp.\"" + slice + "\"");
}

}  // namespace facetrix
