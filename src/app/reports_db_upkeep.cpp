// The reports database at start: the damage check, the backup copy, compaction when it
// pays off, the fallback open.

#include "app/reports_db_upkeep.h"

#include "platform/program_end.h"
#include "platform/db/connection.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/failure.h"
#include "vb/step.h"

namespace facetrix::SetR7ProcessStatus {

namespace {

platform::MsgBoxResult askForBackup(Program& program, const std::string& prompt) {
    platform::MessageRequest message;
    message.prompt = prompt;
    message.buttons = platform::MsgBoxButtons::YesNo;
    message.icon = platform::MsgBoxIcon::Information;
    return program.dialogs().msgBox(message);
}

void reopenReports(Program& program) {
    auto& connection = program.common.ReportConnection;
    if (connection.isOpen()) connection.close();
    connection.open(reportsDatabasePath(program));
}

// Compaction pays off only when this share of the file's pages is free.
constexpr double kCompactWhenFree = 0.25;

// The database is missing, damaged or cannot be opened: the backup is offered. No ends
// the program; a damaged database that no whole backup can replace ends the run with
// the reason, so that nothing is recorded into it and the run does not pass for a good one.
void offerBackup(Program& program) {
    const auto answer = askForBackup(
        program, "Reports.mdb Database may be open or is corrrupted !!!\r\nDo you want to copy from Backup\r\n");
    if (answer == platform::MsgBoxResult::No) endProgram();
    if (RestoreReportsDb(program) || !program.folder.present("Reports.mdb")) return;
    program.app.runRefused = "Reports.mdb is damaged and no whole backup \"1.bak\" can replace it; it was left as it is.";
    endProgram();
}

}  // namespace

void CompactReportsDb(Program& program, const std::filesystem::path& path) {
    const auto& folder = program.folder;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    folder.deleteIfPresent("temp.mdb");
    const db::DatabaseState state = db::databaseState(path);
    if (!state.whole) {
        offerBackup(program);
        return;
    }
    // The backup first (it is the file as it was before this start), then the compacted
    // copy, checked and on the disk before it takes the database's place in one rename.
    const auto failed = vb::firstFailureEnds([&] {
        platform::copyFileDurably(path, folder.find("1.bak"));
        if (state.freeShare < kCompactWhenFree) return;
        const auto temp = folder.find("temp.mdb");
        db::compactDatabase(path, temp);
        if (!db::databaseIsWhole(temp)) throw vb::Failure("The compacted copy of the reports database is damaged.");
        platform::replaceDurably(temp, path);
    });
    if (failed) {
        folder.deleteIfPresent("temp.mdb");
        OpenReportsDb(program);
    }
}

void OpenReportsDb(Program& program) {
    if (program.folder.present("Reports.mdb") && db::databaseIsWhole(reportsDatabasePath(program)) &&
        vb::step([&] { reopenReports(program); }))
        return;
    offerBackup(program);
}

// The same as the main window's OpenConnection.
void EnsureReportsDb(Program& program) { OpenConnection(program); }

}  // namespace facetrix::SetR7ProcessStatus
