// The floor of a run: a process that starts, reads the scan export and commits one row
// into an existing table of an existing SQLite file (one synced commit), as little as a
// grading program can do on its disk.
//   floor_program EXPORT DATABASE           the run timed: the row into table Runs
//   floor_program --prepare DATABASE        makes the file and its table Runs, untimed
// The file is never created by the timed run: a missing file or table fails it.
#include <cstring>
#include <fstream>
#include <iterator>
#include <sqlite3.h>
#include <string>

namespace {

int prepare(const char* path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return 1;
    const int rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS Runs (bytes INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (std::strcmp(argv[1], "--prepare") == 0) return prepare(argv[2]);
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 1;
    }
    const std::string insert = "INSERT INTO Runs VALUES (" + std::to_string(text.size()) + ")";
    const int rc = sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 1;
}
