// The report's queries, read-only, and the items filled from them.

#include "reports/report_data.h"

#include "platform/db/connection.h"
#include "platform/db/deferred_read.h"
#include "platform/db/statement.h"
#include "platform/db/write_batch.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"
#include "vb/number.h"
#include "vb/text.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sqlite3.h>

namespace facetrix::reports {
namespace {

struct Rows {
    std::vector<std::string> columns;  // upper case
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<double>> numbers;  // NaN where the value is no number

    int column(const std::string& name) const {
        const std::string upper = vb::UCase(name);
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == upper) return static_cast<int>(i);
        return -1;
    }
    std::string first(const std::string& name) const {
        const int c = column(name);
        if (c < 0 || rows.empty()) return "-";
        return rows[0][c];
    }
};

[[noreturn]] void dbFail(sqlite3* db, const std::string& what) {
    throw vb::Failure(vb::ErrorNumber::DatabaseError, what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// The query's rows. Its statement is kept with the handle for the next reading of the
// report: a report's queries over the wide views cost far more to prepare than to run.
Rows run(sqlite3* db, const ReportQuery& query) {
    std::optional<db::detail::Statement> statement;
    try {
        statement.emplace(db, query.sql);
    } catch (const vb::Failure& failure) {
        throw vb::Failure(vb::ErrorNumber::DatabaseError,
                          "The report's query \"" + query.name + "\" cannot run: " + failure.description());
    }
    sqlite3_stmt* raw = statement->get();
    if (!sqlite3_stmt_readonly(raw))
        throw vb::Failure(vb::ErrorNumber::DatabaseError,
                          "The report's query \"" + query.name + "\" would change the database");
    Rows rows;
    const int n = sqlite3_column_count(raw);
    for (int i = 0; i < n; ++i) rows.columns.push_back(vb::UCase(sqlite3_column_name(raw, i)));
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::vector<std::string> row;
        std::vector<double> values;
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(raw, i)) {
                case SQLITE_NULL:
                    row.emplace_back();
                    values.push_back(NAN);
                    break;
                case SQLITE_INTEGER:
                    row.push_back(std::to_string(sqlite3_column_int64(raw, i)));
                    values.push_back(static_cast<double>(sqlite3_column_int64(raw, i)));
                    break;
                case SQLITE_FLOAT:
                    row.push_back(vb::CStr(sqlite3_column_double(raw, i)));
                    values.push_back(sqlite3_column_double(raw, i));
                    break;
                case SQLITE_BLOB: {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, i));
                    row.emplace_back(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(raw, i)));
                    values.push_back(NAN);
                    break;
                }
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
                    row.emplace_back(text ? text : "");
                    char* end = nullptr;
                    const double v = std::strtod(row.back().c_str(), &end);
                    values.push_back(!row.back().empty() && end && *end == '\0' ? v : NAN);
                }
            }
        }
        rows.rows.push_back(std::move(row));
        rows.numbers.push_back(std::move(values));
    }
    if (rc != SQLITE_DONE) dbFail(db, "The report's query \"" + query.name + "\" failed");
    return rows;
}

// The text with its fields filled in; `fields` (when given) receives each field's value in order.
std::string fill(const std::string& text, const std::map<std::string, Rows>& data, const std::string& today,
                 std::vector<std::string>* fields = nullptr) {
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find('{', at);
        if (open == std::string::npos) break;
        const size_t close = text.find('}', open);
        out += text.substr(at, open - at);
        const std::string field = text.substr(open + 1, close - open - 1);
        const size_t dot = field.find('.');
        std::string value;
        if (field == "page" || field == "pages")
            value = "{" + field + "}";  // filled in page by page
        else if (dot == std::string::npos)
            value = today;
        else
            value = data.at(field.substr(0, dot)).first(field.substr(dot + 1));
        out += value;
        if (fields) fields->push_back(std::move(value));
        at = close + 1;
    }
    return out + text.substr(at);
}

double value(const Rows& rows, const char* name) {
    const int c = rows.column(name);
    return c < 0 || rows.rows.empty() ? NAN : rows.numbers[0][c];
}

std::string picture(sqlite3* db, const std::string& name) {
    // A picture is a column of the Images table, chosen by name from the table's own columns.
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "select name from pragma_table_info('Images')", -1, &raw, nullptr) != SQLITE_OK)
        return {};
    std::string column;
    while (sqlite3_step(raw) == SQLITE_ROW) {
        const std::string c = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        if (vb::UCase(c) == vb::UCase(name)) column = c;
    }
    sqlite3_finalize(raw);
    if (column.empty()) return {};
    const std::string sql = "select \"" + column + "\" from Images where \"" + column + "\" is not null limit 1";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return {};
    std::string bytes;
    if (sqlite3_step(raw) == SQLITE_ROW && sqlite3_column_type(raw, 0) == SQLITE_BLOB)
        bytes.assign(static_cast<const char*>(sqlite3_column_blob(raw, 0)),
                     static_cast<size_t>(sqlite3_column_bytes(raw, 0)));
    sqlite3_finalize(raw);
    return bytes;
}

// A stored value in a display format ("0.00", "0.000"), as the program writes its numbers
// (vb::Format); a value that is no number (empty, "-", a word) stays as it is, and so does
// every value under a pattern vb::Format does not know. `marked` tells whether the value
// carried the marks "*" of a recut value that differs from the stone as loaded (one for
// each time it was marked); the text is without them.
std::string formatted(const char* raw, const char* pattern, bool& marked) {
    std::string shown = raw ? raw : "";
    const size_t marks = shown.find_last_not_of('*') + 1;
    marked = marks > 0 && marks < shown.size();
    if (marked) shown.erase(marks);
    try {
        shown = vb::Format(std::string_view(shown), pattern ? pattern : "");
    } catch (const vb::Failure& unknownPattern) {
        vb::noteCaught(unknownPattern);
    }
    return shown;
}

const char* textOf(sqlite3_value* value) { return reinterpret_cast<const char*>(sqlite3_value_text(value)); }

// fmt(value, pattern): the value formatted, a marked value with one " *" after it.
// fmt(value, pattern, loaded): the same, but the mark stays only where the figure as
// printed differs from the value as loaded printed alike: a difference the reader can see.
void formatFunction(sqlite3_context* context, int arguments, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    bool marked = false, ignored = false;
    std::string shown = formatted(textOf(args[0]), textOf(args[1]), marked);
    if (marked && arguments == 3 && sqlite3_value_type(args[2]) != SQLITE_NULL)
        marked = formatted(textOf(args[2]), textOf(args[1]), ignored) != shown;
    if (marked) shown += " *";
    sqlite3_result_text(context, shown.c_str(), static_cast<int>(shown.size()), SQLITE_TRANSIENT);
}

// The report's content from a handle that sees the reports database as the report shows it.
ReportContent readFrom(const ReportDefinition& definition, const std::shared_ptr<sqlite3>& db,
                       const std::string& today);

[[noreturn]] void cannotOpen(const std::filesystem::path& database, const std::string& why) {
    throw vb::Failure(vb::ErrorNumber::DatabaseError,
                      "The reports database \"" + database.string() + "\" cannot be opened: " + why);
}

}  // namespace

ReportContent readContent(const ReportDefinition& definition, const std::filesystem::path& database,
                          const std::string& today) {
    // While the road's batch of this stone's records is open, only the batch's handle sees
    // them: read through it (every query is checked to only read). Otherwise a handle that
    // sees what a new read-only one would, one that has read the database's large schema
    // already where there is one.
    std::shared_ptr<sqlite3> db = db::WriteBatch::lentFor(database);
    if (!db) {
        std::string why;
        db = db::handleForReading(database, 2000, why);
        if (!db) cannotOpen(database, why);
    }
    return readFrom(definition, db, today);
}

ReportContent readContent(const ReportDefinition& definition, db::DeferredRead& read, const std::string& today) {
    std::string why;
    const std::shared_ptr<sqlite3> db = read.handle(2000, why);
    if (!db) cannotOpen(read.file(), why);
    return readFrom(definition, db, today);
}

namespace {

ReportContent readFrom(const ReportDefinition& definition, const std::shared_ptr<sqlite3>& db,
                       const std::string& today) {
    sqlite3* raw = db.get();
    db::detail::defineFunctionOnce(raw, "fmt", 2, formatFunction);
    db::detail::defineFunctionOnce(raw, "fmt", 3, formatFunction);

    std::map<std::string, Rows> data;
    for (const ReportQuery& q : definition.queries) data[q.name] = run(raw, q);

    ReportContent content;
    content.title = definition.title;
    if (definition.footer) content.footer = fill(definition.footer->text, data, today);
    for (const ReportSection& section : definition.sections) {
        if (!section.when.empty() && data.at(section.when).rows.empty()) continue;
        ContentSection out{&section, {}};
        for (const ReportItem& item : section.items) {
            ContentItem c;
            c.item = &item;
            switch (item.kind) {
                case ItemKind::Text:
                    c.text = fill(item.text, data, today, &c.fields);
                    break;
                case ItemKind::Table: {
                    const Rows& rows = data.at(item.query);
                    std::vector<int> columns;
                    for (const TableColumn& column : item.columns) columns.push_back(rows.column(column.field));
                    for (const auto& row : rows.rows) {
                        std::vector<std::string> cells;
                        for (int c2 : columns) cells.push_back(c2 < 0 ? "-" : row[c2]);
                        c.rows.push_back(std::move(cells));
                    }
                    break;
                }
                case ItemKind::Picture:
                    c.pictureBytes = picture(raw, item.picture);
                    break;
                case ItemKind::Diagram: {
                    const Rows& rows = data.at(item.query);
                    c.proportions = {value(rows, "TABLE_PC"),          value(rows, "CROWN_ANGLE"),
                                     value(rows, "CROWN_HEIGHT_PC"),   value(rows, "PAVILION_ANGLE"),
                                     value(rows, "PAVILION_DEPTH_PC"), value(rows, "GIRDLE_PC"),
                                     value(rows, "TOTAL_DEPTH_PC"),    value(rows, "CULET_PC")};
                    break;
                }
                default:
                    break;
            }
            out.items.push_back(std::move(c));
        }
        content.sections.push_back(std::move(out));
    }
    return content;
}

}  // namespace

}  // namespace facetrix::reports
