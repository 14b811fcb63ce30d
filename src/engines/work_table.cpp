// The work table "AGS" as a temporary view of the connection. Where the proportion table
// has an index led by ("Table", Pavilion, Crown, Serial), as the installed databases
// have, the view reads the table itself, filtered by the table %, and the engines'
// lookups go through that index. Otherwise each table %'s rows are copied into a
// temporary table and indexed once per connection, so an edit that moves the table back
// and forth only points the view at another copy.

#include "engines/work_table.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/db/recordset.h"
#include "vb/text.h"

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

// Whether the file's table has an index whose keys start
// with the columns the engines look rows up by.
bool hasLookupIndex(const db::Connection& con, const std::string& table) {
    static const char* const keys[] = {"Table", "Pavilion", "Crown", "Serial"};
    db::Recordset indexes;
    indexes.open(con, "SELECT name FROM pragma_index_list(?, 'main') WHERE partial=0", {table});
    for (; !indexes.isEOF(); indexes.moveNext()) {
        db::Recordset columns;
        columns.open(con, "SELECT name FROM pragma_index_info(?, 'main') ORDER BY seqno", {indexes.field(0)});
        size_t matched = 0;
        for (; !columns.isEOF() && matched < 4; columns.moveNext(), ++matched)
            if (!vb::equalsNoCase(columns.field(0).toText(), keys[matched])) break;
        if (matched == 4) return true;
    }
    return false;
}

// The value as an SQL literal that compares exactly as the value bound as a parameter
// would (the db layer binds whole numbers as integers); none where no literal does.
std::optional<std::string> literalOf(const db::Connection& con, const vb::Variant& value) {
    if (value.isNull() || value.isEmpty()) return std::string("NULL");
    if (value.isText()) {
        const std::string& s = value.text();
        if (s.find('\0') != std::string::npos) return std::nullopt;
        std::string out = "'";
        for (char c : s) {
            if (c == '\'') out += '\'';
            out += c;
        }
        return out + "'";
    }
    if (!value.isNumber()) return std::nullopt;
    const double d = value.number();
    if (!std::isfinite(d)) return std::nullopt;
    if (std::trunc(d) == d && std::fabs(d) < 9.0e15) return std::to_string(static_cast<long long>(d));
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", d);
    std::string literal = text;
    if (literal.find_first_of(".e") == std::string::npos) literal += ".0";
    // SQLite reads the text back itself: keep it only when it gives the same real.
    db::Recordset check;
    check.open(con, "SELECT typeof(" + literal + ")='real' AND " + literal + "=?", {value});
    if (check.field(0).toNumber() != 1) return std::nullopt;
    return literal;
}

}  // namespace

bool hasWorkTable(const db::Connection& con) { return con.isOpen() && hasTempObject(con, "AGS"); }

void refillWorkTable(db::Connection& con, const std::string& source, const vb::Variant& table) {
    const std::string from = con.checkedTable(source);
    std::string rows;
    const std::optional<std::string> literal = literalOf(con, table);
    if (literal && hasLookupIndex(con, source)) {
        rows = "main." + from + " WHERE \"Table\"=" + *literal;
    } else {
        const std::string slice = sliceName(source, table);
        if (!hasTempObject(con, slice)) {
            con.execute("CREATE TEMP TABLE \"" + slice + "\" AS SELECT * FROM main." + from + " WHERE \"Table\"=?",
                        {table});
            // The engines look the stone's angles up in it at every grading.
            con.execute("CREATE INDEX temp.\"" + slice + "_PavilionCrown\" ON \"" + slice +
                        "\" (Pavilion, Crown, Serial)");
        }
        rows = "temp.\"" + slice + "\"";
    }
    con.execute("DROP VIEW IF EXISTS temp.AGS");
    con.execute("CREATE TEMP VIEW AGS AS SELECT * FROM " + rows);
}

}  // namespace facetrix
