// Another program on a database file, for the tests: hold_database FILE read|write opens
// the file, begins a read transaction (a read) or takes its write lock (BEGIN IMMEDIATE),
// says "held" on standard output and keeps the hold until its standard input ends; then it
// commits and ends. Exit code 1 when the hold could not be taken.
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 1;
    sqlite3_busy_timeout(db, 10000);
    const bool write = std::strcmp(argv[2], "write") == 0;
    if (sqlite3_exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char buffer[64];
    while (::read(0, buffer, sizeof buffer) > 0) {}
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}
