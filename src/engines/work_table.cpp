// The work table "AGS" as a temporary view of the connection, with a record beside it of
// the rows it holds, which every reader asks before it reads: engines of one laboratory
// (the program's own, a row's, an export's) share the view, and none of them can tell from
// its own memory where another left it. Where the proportion table has an index led by
// ("Table", Pavilion, Crown, Serial), as the installed databases have, the view reads the
// table itself, filtered by the table % its record holds, and the engines' lookups go
// through that index: another table % changes that row, not the schema, so the statements
// prepared on the connection stay prepared (a change of the schema makes SQLite prepare
// each of them again). Otherwise each table %'s rows are copied into a temporary table and
// indexed once per connection, so an edit that moves the table back and forth only points
// the view at another copy.

#include "engines/work_table.h"

#include "platform/db/recordset.h"
#include "vb/failure.h"
#include "vb/step.h"
#include "vb/text.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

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
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else
            name.append(1, 'x').append(std::to_string(static_cast<unsigned char>(c)));
    }
    return name;
}

// Whether the connection's temporary schema holds a table or view of each of the names
// (distinct names), in one look at it.
bool hasTempObjects(const db::Connection& con, const std::vector<std::string>& names) {
    std::string marks;
    std::vector<vb::Variant> values;
    for (const std::string& name : names) {
        marks += marks.empty() ? "?" : ", ?";
        values.emplace_back(name);
    }
    db::Recordset rs;
    rs.open(con, "SELECT count(*) FROM sqlite_temp_master WHERE type IN ('table','view') AND name IN (" + marks + ")",
            values);
    return rs.field(0).toNumber() >= static_cast<double>(names.size());
}

bool hasTempObject(const db::Connection& con, const std::string& name) { return hasTempObjects(con, {name}); }

// Whether the file's table has an index whose keys start
// with the columns the engines look rows up by.
bool hasLookupIndex(const db::Connection& con, const std::string& table) {
    static const char* const keys[] = {"Table", "Pavilion", "Crown", "Serial"};
    for (const std::vector<std::string>& columns : con.indexKeys(table)) {
        size_t matched = 0;
        for (; matched < columns.size() && matched < 4; ++matched)
            if (!vb::equalsNoCase(columns[matched], keys[matched])) break;
        if (matched == 4) return true;
    }
    return false;
}

// What the view records of the rows it holds, one row of a temporary table beside it: the
// source table as its caller named it, the table % (a bound value, so that "Table" compares
// with it as with a bound parameter) and, for a copy of the rows, the copy's name. The view
// over a table with the lookup index filters by that row's table %.
constexpr const char* kFilter = "AGS_filter";

struct Held {
    std::string source;
    bool sameTable;  // the table % is the one asked for, as the query compares it
    bool copied;
};

// What the view holds, as it records it; none while the connection holds no view or no record.
std::optional<Held> heldRows(const db::Connection& con, const vb::Variant& table) {
    if (!hasTempObjects(con, {kFilter, "AGS"})) return std::nullopt;
    db::Recordset rs;
    rs.open(con, std::string("SELECT source, t IS ?, slice FROM temp.") + kFilter, {table});
    if (rs.isEOF() || !rs.field(0).isText()) return std::nullopt;
    return Held{rs.field(0).text(), rs.field(1).toNumber() != 0, !rs.field(2).isNull()};
}

// Makes the view (and its record) read the rows asked for.
void pointView(db::Connection& con, const std::string& source, const vb::Variant& table,
               const std::optional<Held>& held) {
    // The view over the file's table takes another table % by its record's row alone.
    if (held && held->source == source && !held->copied) {
        con.execute(std::string("UPDATE temp.") + kFilter + " SET t=?", {table});
        return;
    }
    const std::string from = con.checkedTable(source);
    std::string rows;
    vb::Variant copy{vb::NullValue{}};
    if (hasLookupIndex(con, source)) {
        rows = "main." + from + " WHERE \"Table\"=(SELECT t FROM temp." + kFilter + ")";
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
        copy = vb::Variant(slice);
    }
    con.execute(std::string("CREATE TEMP TABLE IF NOT EXISTS ") + kFilter + " (source, t, slice)");
    con.execute(std::string("DELETE FROM temp.") + kFilter);
    con.execute(std::string("INSERT INTO temp.") + kFilter + " VALUES (?, ?, ?)", {vb::Variant(source), table, copy});
    con.execute("DROP VIEW IF EXISTS temp.AGS");
    con.execute("CREATE TEMP VIEW AGS AS SELECT * FROM " + rows);
}

}  // namespace

bool hasWorkTable(const db::Connection& con) { return con.isOpen() && hasTempObject(con, "AGS"); }

void refillWorkTable(db::Connection& con, const std::string& source, const vb::Variant& table) {
    const std::optional<Held> held = heldRows(con, table);
    if (held && held->source == source && held->sameTable) return;
    try {
        pointView(con, source, table, held);
    } catch (const vb::Failure&) {
        // A view that could not be pointed holds no other stone's rows: it goes, and a
        // query reads the file's own work table, which the program never fills.
        vb::step([&] { con.execute("DROP VIEW IF EXISTS temp.AGS"); });
        throw;
    }
}

}  // namespace facetrix
