// The rows of the small band, description and class tables of a grading database,
// read once and kept while the database file is unchanged, so that one grading does
// not read the same table dozens of times. Any change of the file (its identity,
// size, time or SQLite's change counter) drops what was kept from it.
#pragma once

#include "platform/db/connection.h"
#include "vb/variant.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix {

struct CachedTable {
    std::vector<std::string> names;              // the columns, in table order
    std::vector<std::vector<vb::Variant>> rows;  // in row-id order
    std::vector<size_t> bySerial;                // row numbers ordered by Serial, ties in row-id order
    // Lists of row numbers a caller picked from these rows, under the caller's key. They
    // live with the rows: a change of the file replaces both.
    mutable std::map<std::string, std::vector<size_t>, std::less<>> picked;

    // The position of a column (letter case aside); none when there is none.
    std::optional<size_t> find(std::string_view name) const;
    // The same; vb::Failure when there is none.
    size_t column(std::string_view name) const;
};

class TableCache {
public:
    TableCache();
    ~TableCache();
    TableCache(const TableCache&) = delete;
    TableCache& operator=(const TableCache&) = delete;

    // The whole table as the database behind con holds it now. Fails as a query
    // would: on a closed connection or an unknown table.
    const CachedTable& table(const db::Connection& con, std::string_view name);

private:
    // One database file: its stamp, and the tables read from it.
    struct FileWatch;

    std::map<std::string, std::unique_ptr<FileWatch>, std::less<>> files_;
};

}  // namespace facetrix
