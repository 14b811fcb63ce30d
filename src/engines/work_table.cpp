// The work table "AGS" as a temporary view of the connection. Where the proportion table
// has an index led by ("Table", Pavilion, Crown, Serial), as the installed databases
// have, the view reads the table itself, filtered by the table % that one row of a
// temporary table holds, and the engines' lookups go through that index: another table %
// changes that row, not the schema, so the statements prepared on the connection stay
// prepared (a change of the schema makes SQLite prepare each of them again). Otherwise
// each table %'s rows are copied into a temporary table and indexed once per connection,
// so an edit that moves the table back and forth only points the view at another copy.

#include "engines/work_table.h"

#include "platform/db/recordset.h"
#include "vb/text.h"

#include <cctype>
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

// The row that the view over a proportion table filters by: the table's name and the
// table % as a bound value (so "Table" compares with it as with a bound parameter).
constexpr const char* kFilter = "AGS_filter";

// Whether the view reads source, filtered by the row of kFilter.
bool viewFilters(const db::Connection& con, const std::string& source) {
    if (!hasTempObjects(con, {kFilter, "AGS"})) return false;
    db::Recordset rs;
    rs.open(con, std::string("SELECT source FROM temp.") + kFilter);
    return !rs.isEOF() && rs.field(0).isText() && rs.field(0).text() == source;
}

}  // namespace

bool hasWorkTable(const db::Connection& con) { return con.isOpen() && hasTempObject(con, "AGS"); }

void refillWorkTable(db::Connection& con, const std::string& source, const vb::Variant& table) {
    const std::string from = con.checkedTable(source);
    if (viewFilters(con, from)) {
        con.execute(std::string("UPDATE temp.") + kFilter + " SET t=?", {table});
        return;
    }
    std::string rows;
    if (hasLookupIndex(con, source)) {
        con.execute(std::string("CREATE TEMP TABLE IF NOT EXISTS ") + kFilter + " (source, t)");
        con.execute(std::string("DELETE FROM temp.") + kFilter);
        con.execute(std::string("INSERT INTO temp.") + kFilter + " VALUES (?, ?)", {from, table});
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
        if (hasTempObject(con, kFilter)) con.execute(std::string("DELETE FROM temp.") + kFilter);
        rows = "temp.\"" + slice + "\"";
    }
    con.execute("DROP VIEW IF EXISTS temp.AGS");
    con.execute("CREATE TEMP VIEW AGS AS SELECT * FROM " + rows);
}

}  // namespace facetrix
