// Another program on a database file, for the tests: hold_database FILE read|write|change
// opens the file, begins a read transaction (read), takes its write lock (BEGIN IMMEDIATE:
// write) or takes it and changes the file (change: its header's user version set again),
// says "held" on standard output and keeps the hold until its standard input ends; then it
// commits, waiting up to 10 seconds for other programs' reads, and ends. Exit code 1 when
// the hold could not be taken, 3 when its commit failed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 1;
    sqlite3_busy_timeout(db, 10000);
    const bool change = std::strcmp(argv[2], "change") == 0;
    const bool write = change || std::strcmp(argv[2], "write") == 0;
    if (sqlite3_exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    // The same user version again: a change of the file that leaves its content as it was.
    int version = 0;
    if (change && (sqlite3_exec(
                       db, "PRAGMA user_version",
                       [](void* to, int, char** cells, char**) {
                           *static_cast<int*>(to) = std::atoi(cells[0]);
                           return 0;
                       },
                       &version, nullptr) != SQLITE_OK ||
                   sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(version)).c_str(), nullptr, nullptr,
                                nullptr) != SQLITE_OK))
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char buffer[64];
    while (::read(0, buffer, sizeof buffer) > 0) {}
    const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return committed ? 0 : 3;
}
