// Whether a table's first row already holds the values an edit would set.
#include "platform/db/row_holds.h"

#include "platform/db/column_fit.h"
#include "platform/db/query_shape.h"
#include "platform/db/statement.h"
#include "vb/failure_trace.h"

#include <cstring>
#include <exception>
#include <sqlite3.h>
#include <unordered_map>

namespace facetrix::db {

namespace {

// Whether the field at column k of the row holds what setting the value would leave there.
bool holds(const detail::Statement& statement, int k, const vb::Variant& value, std::string_view field) {
    sqlite3_stmt* row = statement.get();
    const detail::ColumnType type = detail::columnType(sqlite3_column_decltype(row, k));
    // A text into a text column is stored as it is, or refused when too long.
    if (type.kind == detail::ColumnType::Text && value.isText()) {
        const std::string& text = value.text();
        if (sqlite3_column_type(row, k) != SQLITE_TEXT) {
            if (type.maxLength == 0) return false;
        } else {
            const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(row, k));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, k));
            if (size == text.size() && (size == 0 || std::memcmp(stored, text.data(), size) == 0)) return true;
            if (type.maxLength == 0) return false;
        }
    }
    vb::Variant fitted;
    try {
        fitted = detail::fitToColumn(value, type, field);
    } catch (const std::exception& refused) {
        vb::noteCaught(refused);
        return true;  // the field keeps what it holds
    }
    if (sqlite3_column_type(row, k) == SQLITE_BLOB) return false;
    const vb::Variant stored = statement.column(k);
    return detail::storedAlready(fitted, stored, type.kind);
}

}  // namespace

bool firstRowHolds(const Connection& con, std::string_view query, const FieldValues& fields) {
    try {
        // The query as a recordset reads it, with its row ids in their order: the statement
        // prepared for the one serves the other.
        const auto rewritten = detail::withRowid(query);
        if (!rewritten) return false;
        detail::Statement statement(con.openSession().handle, rewritten->sql);
        sqlite3_stmt* row = statement.get();
        const int count = statement.columnCount() - 1;
        // Read from the file's table itself, not through a view or a temporary table of
        // that name: every column then comes from the same table, the first tells.
        if (count > 0) {
            const char* from = sqlite3_column_table_name(row, 0);
            const char* database = sqlite3_column_database_name(row, 0);
            if (!from || !database || std::string_view(database) != "main" || !detail::sameName(from, rewritten->table))
                return false;
        }
        std::unordered_map<std::string_view, int, detail::NameHash, detail::NameEqual> position;
        position.reserve(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) position.emplace(sqlite3_column_name(row, k), k);
        // The later of two settings of one column counts.
        std::vector<const FieldValues::value_type*> setting(static_cast<std::size_t>(count), nullptr);
        for (const auto& field : fields)
            if (const auto it = position.find(field.first); it != position.end())
                setting[static_cast<std::size_t>(it->second)] = &field;
        if (!statement.step()) return false;
        for (int k = 0; k < count; ++k) {
            const auto* field = setting[static_cast<std::size_t>(k)];
            if (field && !holds(statement, k, field->second, field->first)) return false;
        }
        return true;
    } catch (const std::exception& failure) {
        vb::noteCaught(failure);
        return false;
    }
}

}  // namespace facetrix::db
