// The column lists of tables, each read once.

#include "platform/db/table_columns.h"

#include "platform/db/statement.h"
#include "vb/step.h"

namespace facetrix::db {

std::optional<std::string> TableColumns::quoted(const Connection& con, const std::string& table,
                                                const std::string& column) {
    auto it = lists_.find(table);
    if (it == lists_.end()) {
        std::optional<std::vector<std::string>> names;
        vb::step([&] { names = con.columnNames(table); });
        it = lists_.emplace(table, std::move(names)).first;
    }
    if (!it->second) return std::nullopt;
    for (const std::string& stored : *it->second)
        if (detail::sameName(stored, column)) return quoteName(stored);
    return std::nullopt;
}

}  // namespace facetrix::db
