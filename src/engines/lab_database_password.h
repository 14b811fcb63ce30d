// The password of the laboratories' grading databases, kept as a setting with its
// long-standing value instead of in the program. SQLite files carry no password,
// so the database layer does not need it; it stays available for files that do.
#pragma once

#include "platform/settings.h"

#include <string>

namespace facetrix {

inline constexpr const char* kLabDatabasePasswordKey = "SOFTWARE\\Brillora\\Settings";
inline constexpr const char* kLabDatabasePasswordName = "LabDatabasePassword";

// The setting's value; the long-standing value when it is not set.
std::string labDatabasePassword(const platform::SettingsStore& settings);

}  // namespace facetrix
