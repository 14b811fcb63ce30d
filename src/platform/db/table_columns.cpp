// The column lists of tables, each read once.

#include "platform/db/table_columns.h"

#include "platform/db/statement.h"
#include "vb/step.h"

namespace facetrix::db {

// Quotes the spelling that stored finds, so both share one kept list per table.
std::optional<std::string> TableColumns::quoted(const Connection& con, const std::string& table,
                                                const std::string& column) {
    const auto name = stored(con, table, column);
    if (!name) return std::nullopt;
    return quoteName(*name);
}

std::optional<std::string> TableColumns::stored(const Connection& con, const std::string& table,
                                                const std::string& column) {
    // The key is the table name alone, in exact letter case: "Orders" and "orders" are read
    // separately, and another connection would get the first one's list.
    auto it = lists_.find(table);
    if (it == lists_.end()) {
        std::optional<std::vector<std::string>> names;
        vb::step([&] { names = con.columnNames(table); });
        // An unset list is kept too, so a table that gave none is not read again.
        it = lists_.emplace(table, std::move(names)).first;
    }
    if (!it->second) return std::nullopt;
    for (const std::string& name : *it->second)
        if (detail::sameName(name, column)) return name;
    return std::nullopt;
}

}  // namespace facetrix::db
