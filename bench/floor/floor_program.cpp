// The floor of a run: a process that starts, reads the scan export and writes one row
// into an SQLite database, as little as a grading program can do on its disk.
// floor_program EXPORT DATABASE
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[2], &db) != SQLITE_OK) return 1;
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS Runs (bytes INTEGER)", nullptr, nullptr, nullptr);
    const std::string insert = "INSERT INTO Runs VALUES (" + std::to_string(text.size()) + ")";
    const int rc = sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}
