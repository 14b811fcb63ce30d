// What a database file holds, as a test compares it before and after a run: whether
// it passes SQLite's integrity check and every row of the chosen tables as text. The
// file is opened for writing, so a journal left by a cut run is rolled back first, as
// the program's next start would. Also the bytes of any file.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace facetrix::testing {

struct DatabaseDump {
    bool whole = false;
    std::string rows;                   // "[table]" then one line a row, cells ended by "|"
    std::map<std::string, int> counts;  // rows per table
};

// The given tables in that order, or every table by name when none is given.
inline DatabaseDump dumpDatabase(const std::filesystem::path& file, std::vector<std::string> tables = {}) {
    DatabaseDump d;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return d;
    }
    const auto each = [&](const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) row(s);
        sqlite3_finalize(s);
    };
    const auto text = [](sqlite3_stmt* s, int i) {
        const auto* t = sqlite3_column_text(s, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("NULL");
    };
    each("PRAGMA integrity_check", [&](sqlite3_stmt* s) { d.whole = text(s, 0) == "ok"; });
    if (tables.empty())
        each("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name",
             [&](sqlite3_stmt* s) { tables.push_back(text(s, 0)); });
    for (const auto& table : tables) {
        d.rows += "[" + table + "]\n";
        each("SELECT * FROM \"" + table + "\"", [&](sqlite3_stmt* s) {
            for (int i = 0; i < sqlite3_column_count(s); ++i) d.rows += text(s, i) + "|";
            d.rows += "\n";
            ++d.counts[table];
        });
    }
    sqlite3_close(db);
    return d;
}

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace facetrix::testing
