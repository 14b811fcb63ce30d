// The column lists of tables, each read once for as long as the list is kept: for a run
// of statements that changes no table's columns and names a table's columns many times.
#pragma once

#include "platform/db/connection.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace facetrix::db {

class TableColumns {
public:
    // The column of that name (letter case aside) as the table stores it, quoted for
    // SQL; none when the table lacks it or cannot be read.
    std::optional<std::string> quoted(const Connection& con, const std::string& table, const std::string& column);
    // The same, unquoted.
    std::optional<std::string> stored(const Connection& con, const std::string& table, const std::string& column);

private:
    std::map<std::string, std::optional<std::vector<std::string>>> lists_;
};

}  // namespace facetrix::db
