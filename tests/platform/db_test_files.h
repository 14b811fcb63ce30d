// Temporary database files for the database layer's tests: a fresh folder per test
// and a database built from a few statements.
#pragma once

#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>

#include "platform/db/connection.h"

namespace facetrix::db::testing {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("facetrix-db-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Creates the database file from the statements and leaves it closed.
inline std::filesystem::path makeDatabase(const std::filesystem::path& path,
                                          std::initializer_list<const char*> statements) {
    Connection connection;
    connection.create(path);
    for (const char* sql : statements) connection.execute(sql);
    connection.close();
    return path;
}

}  // namespace facetrix::db::testing
