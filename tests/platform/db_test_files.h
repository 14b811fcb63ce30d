// A database built from a few statements, for the database layer's tests.
#pragma once

#include "platform/db/connection.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <initializer_list>

namespace facetrix::db::testing {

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
