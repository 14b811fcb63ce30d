// The connections that every grading-database object shares.

#include "engines/grading_databases.h"

#include "vb/failure.h"

namespace facetrix {

db::Connection& GradingDatabases::labConnection(int n) {
    if (n < 0 || n >= static_cast<int>(LabConnections.size()))
        throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    auto& slot = LabConnections[static_cast<size_t>(n)];
    if (!slot) slot = std::make_unique<db::Connection>();
    return *slot;
}

void GradingDatabases::tellOnce(const std::string& message) {
    if (told_.insert(message).second) host.showInformation(message);
}

db::Connection& GradingDatabases::classNameConnection() {
    if (!ClassNameConnection) ClassNameConnection = std::make_unique<db::Connection>();
    return *ClassNameConnection;
}

}  // namespace facetrix
