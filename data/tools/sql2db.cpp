// Builds one SQLite database from SQL text files, applied in the order given, and marks it
// as a database of the installation (its header's application id, FACETRIX_DATABASE_ID).
// Usage: sql2db OUT.db FILE.sql [FILE.sql ...]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sqlite3.h>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: sql2db OUT.db [FILE.sql ...]\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::filesystem::path tmp = out.string() + ".building";
    std::filesystem::remove(tmp);
    sqlite3* db = nullptr;
    if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
        std::cerr << "sql2db: cannot create " << tmp << "\n";
        return 1;
    }
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "sql2db: cannot read " << argv[i] << "\n";
            sqlite3_close(db);
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        char* err = nullptr;
        if (sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::cerr << "sql2db: " << argv[i] << ": " << (err ? err : "error") << "\n";
            sqlite3_free(err);
            sqlite3_close(db);
            return 1;
        }
    }
    const std::string mark = "PRAGMA application_id = " + std::to_string(FACETRIX_DATABASE_ID);
    sqlite3_exec(db, mark.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::filesystem::rename(tmp, out);
    return 0;
}
