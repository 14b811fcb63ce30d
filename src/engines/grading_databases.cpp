// The connections that every grading-database object shares.

#include "engines/grading_databases.h"

#include "platform/db/damage_notes.h"
#include "vb/failure.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <filesystem>

namespace facetrix {

// Hands out shared database connections, one for each laboratory number and one for class names,
// creating each on first request without opening it. It also remembers which messages and damaged
// files have been reported. A caller calls beginReads before a group of reads and readsFailed
// after it.
db::Connection& GradingDatabases::labConnection(int n) {
    // The sign is tested before the cast below, which would turn -1 into a huge index.
    if (n < 0 || n >= static_cast<int>(LabConnections.size()))
        throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
    auto& slot = LabConnections[static_cast<size_t>(n)];
    if (!slot) slot = std::make_unique<db::Connection>();
    return *slot;
}

void GradingDatabases::tellOnce(const std::string& message) {
    // The insert succeeds only for a new text, so a repeated message is shown once.
    if (told_.insert(message).second) host.showInformation(message);
}

// The file and its damage are recorded even when the message itself has been shown before.
void GradingDatabases::tellDamaged(const std::filesystem::path& file, const std::string& damage,
                                   const std::string& message) {
    if (std::find(damagedTold_.begin(), damagedTold_.end(), file) == damagedTold_.end()) damagedTold_.push_back(file);
    damagesTold_.emplace(file.native(), damage);
    tellOnce(message);
}

// Clears both signs that readsFailed looks at, so earlier failures do not count against the new
// reads.
void GradingDatabases::beginReads(const db::Connection& con) {
    UnreadTable.clear();
    reads_ = db::DamageWatch(con.connectionText());
}

bool GradingDatabases::readsFailed() const { return !UnreadTable.empty() || reads_.met(); }

db::Connection& GradingDatabases::classNameConnection() {
    if (!ClassNameConnection) ClassNameConnection = std::make_unique<db::Connection>();
    return *ClassNameConnection;
}

// The key is the file name without its extension, and only for .mdb and .enc in any case:
// "data/ABC.MDB" gives "ABC". Other texts give an empty key, which is kept as well, so each text
// is worked out once.
const std::string& GradingDatabases::labKey(const std::string& connectionText) {
    const auto kept = labKeys_.find(connectionText);
    if (kept != labKeys_.end()) return kept->second;
    std::string key;
    vb::step([&] {
        const std::filesystem::path file(connectionText);
        const std::string extension = file.extension().string();
        if (vb::equalsNoCase(extension, ".mdb") || vb::equalsNoCase(extension, ".enc")) key = file.stem().string();
    });
    return labKeys_.emplace(connectionText, std::move(key)).first->second;
}

}  // namespace facetrix
