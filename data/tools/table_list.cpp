// Lists the tables and views of built databases as C++ initialisers, one per database:
//   {"Reports.mdb", {"Images", "YK08_ACTUAL", ...}},
// so that the program knows every table its installation makes in each file.
// Usage: table_list OUT.inc DATABASE...
// OUT.inc is rewritten only when its text changes, so that an unchanged list recompiles nothing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <sstream>
#include <string>

namespace {

bool listTables(const std::filesystem::path& file, std::ostream& out) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::cerr << "table_list: cannot open " << file << "\n";
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* sql =
        "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::cerr << "table_list: " << file << ": " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return false;
    }
    out << "{\"" << file.filename().string() << "\", {";
    bool first = true;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (name.find_first_of("\"\\") != std::string::npos) {
            std::cerr << "table_list: " << file << ": a table name holds a quote or a backslash\n";
            sqlite3_finalize(stmt);
            sqlite3_close(db);
            return false;
        }
        out << (first ? "" : ", ") << '"' << name << '"';
        first = false;
    }
    out << "}},\n";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: table_list OUT.inc DATABASE...\n";
        return 2;
    }
    std::ostringstream text;
    text << "// Made by data/tools/table_list from the built databases; do not edit.\n";
    for (int i = 2; i < argc; ++i)
        if (!listTables(argv[i], text)) return 1;
    const std::filesystem::path out = argv[1];
    {
        std::ifstream in(out, std::ios::binary);
        std::stringstream before;
        before << in.rdbuf();
        if (in && before.str() == text.str()) return 0;
    }
    std::ofstream(out, std::ios::binary | std::ios::trunc) << text.str();
    return 0;
}
