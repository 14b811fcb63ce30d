// Lists the tables and views of built databases as C++ initialisers, one per database,
// with the CREATE text of each table as the file keeps it:
//   {"Reports.mdb", {"Images", "YK08_ACTUAL", ...}, {{"Images", R"x(CREATE TABLE ...)x"}, ...}},
// so that the program knows every table its installation makes in each file, and every
// column of each with its declaration.
// Usage: table_list OUT.inc DATABASE...
// OUT.inc is rewritten only when its text changes, so that an unchanged list recompiles nothing.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <string_view>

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
        "SELECT name, type, sql FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' "
        "ESCAPE '\\' "
        "ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::cerr << "table_list: " << file << ": " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return false;
    }
    out << "{\"" << file.filename().string() << "\", {";
    std::ostringstream definitions;
    bool first = true, firstTable = true;
    static constexpr std::string_view kEnd = ")facetrix\"";
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        const std::string create = text ? text : "";
        if (name.find_first_of("\"\\") != std::string::npos || create.find(kEnd) != std::string::npos) {
            std::cerr << "table_list: " << file << ": the table " << name
                      << "'s name holds a quote or a backslash, or its text the end of a raw literal\n";
            sqlite3_finalize(stmt);
            sqlite3_close(db);
            return false;
        }
        out << (first ? "" : ", ") << '"' << name << '"';
        first = false;
        if (type != "table") continue;
        definitions << (firstTable ? "" : ",\n  ") << "{\"" << name << "\", R\"facetrix(" << create << kEnd << "}";
        firstTable = false;
    }
    out << "}, {" << definitions.str() << "}},\n";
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
