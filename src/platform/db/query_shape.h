// Reads just enough of a query's text to tell whether it reads one table, so that
// its rows can be written back by row id, and keeps such rows in row-id order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace facetrix::db::detail {

// For "SELECT <list> FROM <table> [[AS] alias] [WHERE ...] [ORDER BY ...] [LIMIT ...]"
// the text that also fetches the row id as the last column and orders the rows by
// row id (after the query's own ORDER BY terms, which keep precedence). Any other
// query (joins, grouping, compound selects, DISTINCT, sub-queries in FROM) gives nothing.
struct RowidQuery {
    std::string sql;    // the rewritten text
    std::string table;  // the table's name as the query spells it, without quotes
    bool everyColumn;   // the select list is "*": the table's every column, in its order
};
std::optional<RowidQuery> withRowid(std::string_view sql);

// The name, without quotes, when the whole text is a single table name ("Images").
std::optional<std::string> bareName(std::string_view sql);

// What a query's text says for its opening as a recordset: a table's bare name, or the
// one-table form read with row ids. The text alone decides both, so each text is worked
// out once in a process.
struct QueryPlan {
    std::optional<std::string> bare;
    std::optional<RowidQuery> rowid;
};
std::shared_ptr<const QueryPlan> queryPlan(std::string_view sql);

// The first keyword of a statement, upper-cased ("SELECT", "DELETE", ...).
std::string firstKeyword(std::string_view sql);

}  // namespace facetrix::db::detail
