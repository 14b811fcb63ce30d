// What a database file holds, as a test compares it before and after a run: whether
// it passes SQLite's integrity check and every row of the chosen tables as text, or every
// cell by name. The file is opened for writing, so a journal left by a cut run is rolled
// back first, as the program's next start would. Also the bytes of any file.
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

namespace dump {

// A database opened for writing, closed at its end; empty when it cannot be opened.
class Open {
public:
    explicit Open(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Open() { sqlite3_close(db_); }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    explicit operator bool() const { return db_ != nullptr; }

    void each(const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) const {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW) row(s);
        sqlite3_finalize(s);
    }
    std::vector<std::string> tables() const {
        std::vector<std::string> names;
        each("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name",
             [&](sqlite3_stmt* s) { names.push_back(text(s, 0)); });
        return names;
    }
    static std::string text(sqlite3_stmt* s, int i) {
        const auto* t = sqlite3_column_text(s, i);
        return t ? std::string(reinterpret_cast<const char*>(t)) : std::string("NULL");
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace dump

struct DatabaseDump {
    bool whole = false;
    std::string rows;                   // "[table]" then one line a row, cells ended by "|"
    std::map<std::string, int> counts;  // rows per table
};

// The given tables in that order, or every table by name when none is given.
inline DatabaseDump dumpDatabase(const std::filesystem::path& file, std::vector<std::string> tables = {}) {
    DatabaseDump d;
    const dump::Open db(file);
    if (!db) return d;
    db.each("PRAGMA integrity_check", [&](sqlite3_stmt* s) { d.whole = dump::Open::text(s, 0) == "ok"; });
    if (tables.empty()) tables = db.tables();
    for (const auto& table : tables) {
        d.rows += "[" + table + "]\n";
        db.each("SELECT * FROM \"" + table + "\"", [&](sqlite3_stmt* s) {
            for (int i = 0; i < sqlite3_column_count(s); ++i) d.rows += dump::Open::text(s, i) + "|";
            d.rows += "\n";
            ++d.counts[table];
        });
    }
    return d;
}

// Every cell by table, row and column, "Table[row].COLUMN", as text ("NULL" for Null);
// "UserData" without its row id, which tells only which road made the row the User
// Information is typed into.
inline std::map<std::string, std::string> databaseCells(const std::filesystem::path& file) {
    std::map<std::string, std::string> cells;
    const dump::Open db(file);
    if (!db) return cells;
    for (const auto& name : db.tables()) {
        int row = 0;
        db.each("SELECT * FROM \"" + name + "\"", [&](sqlite3_stmt* s) {
            ++row;
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                if (name != "UserData" || std::string(sqlite3_column_name(s, i)) != "RID")
                    cells[name + "[" + std::to_string(row) + "]." + sqlite3_column_name(s, i)] = dump::Open::text(s, i);
        });
    }
    return cells;
}

// The cells (or any named parts) of `after` that differ from `before`, one line each,
// "cell: before -> after"; "" when none does.
inline std::string changedCells(const std::map<std::string, std::string>& before,
                                const std::map<std::string, std::string>& after) {
    std::string said;
    for (const auto& [cell, value] : after) {
        const auto it = before.find(cell);
        const std::string was = it == before.end() ? "(none)" : it->second;
        if (was != value) said += cell + ": " + was + " -> " + value + "\n";
    }
    for (const auto& [cell, value] : before)
        if (!after.contains(cell)) said += cell + ": " + value + " -> (none)\n";
    return said;
}

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace facetrix::testing
