// The password of the laboratories' grading databases, kept as a setting.

#include "engines/lab_database_password.h"

namespace facetrix {

std::string labDatabasePassword(const platform::SettingsStore& settings) {
    if (settings.has(kLabDatabasePasswordKey, kLabDatabasePasswordName))
        return settings.get(kLabDatabasePasswordKey, kLabDatabasePasswordName);
    return "Qpk4706r";
}

}  // namespace facetrix
