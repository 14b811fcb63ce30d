// The reports database at start: the damage check, the backup copy, compaction when it
// pays off, the fallback open; and the end of a run whose stone the database cannot take.

#include "app/reports_db_upkeep.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "platform/db/connection.h"
#include "platform/dialogs.h"
#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "platform/processes.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/reports_connection.h"
#include "vb/failure.h"
#include "vb/step.h"

#include <filesystem>
#include <fstream>
#include <string>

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

[[noreturn]] void inUse(Program& program) {
    reportsDatabaseFailed(program, "Reports.mdb is in use: " + db::lockedByAnotherProgram() + ".");
}

// The run is refused before anything is graded: the reason is kept for the run's end and
// told in the window (a message box), as well as on standard error at the end.
[[noreturn]] void refuseBeforeGrading(Program& program, const std::string& why) {
    program.app.runRefused = why;
    platform::MessageRequest message;
    message.prompt = why;
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Critical;
    vb::step([&] { program.dialogs().msgBox(message); });
    endProgram();
}

// The database is there but cannot be opened for a reason that is no damage (no permission
// to read it, a folder or a device in its place): the backup never replaces it, the run is
// refused before anything is graded, and the file stays as it is.
[[noreturn]] void cannotOpen(Program& program, const std::string& why) {
    refuseBeforeGrading(program, why +
                                     " The backup is copied only over a damaged database: Reports.mdb was left as it "
                                     "is, and nothing was graded.");
}

// The database is missing, damaged or cannot be opened: the backup is offered. No ends
// the program; a damaged database that no whole backup can replace ends the run with
// the reason, so that nothing is recorded into it and the run does not pass for a good one.
void offerBackup(Program& program) {
    const auto answer = askForBackup(
        program, "Reports.mdb Database may be open or is corrrupted !!!\r\nDo you want to copy from Backup\r\n");
    if (answer == platform::MsgBoxResult::No) endProgram();
    if (RestoreReportsDb(program) || !program.folder.present("Reports.mdb")) return;
    if (platform::openedByAnotherProcess(reportsDatabasePath(program)))
        reportsDatabaseFailed(
            program, "Reports.mdb is damaged and another program has it open; the backup was not copied over it.");
    refuseBeforeGrading(program,
                        "Reports.mdb is damaged and no whole backup \"1.bak\" can replace it; it was left as it is.");
}

// Beside the database: its stamp as the last run that ended cleanly left it.
std::filesystem::path cleanEndFile(const std::filesystem::path& database) {
    return database.parent_path() / (database.filename().string() + ".ended");
}

// The database's stamp and SQLite's change counter (which every commit moves, also one
// in the same tick of the file clock as the last) as a line; nothing when it cannot be
// looked at or a journal or log beside it may hold a transaction to roll back or replay.
std::string stampNow(const std::filesystem::path& database) {
    platform::FileStamp stamp;
    if (!platform::stampOf(database, stamp) || !stamp.regular) return {};
    std::error_code ec;
    for (const char* beside : {"-journal", "-wal"})
        if (std::filesystem::exists(database.string() + beside, ec) || ec) return {};
    char header[28] = {};
    std::ifstream in(database, std::ios::binary);
    if (!in.read(header, sizeof header)) return {};
    std::string counter;
    for (int i = 24; i < 28; ++i) counter += std::to_string(static_cast<unsigned char>(header[i])) + ".";
    return counter + platform::stampLine(stamp);
}

// Whether the file is as the last clean end left it. The note is taken away at once: a
// run cut short from here on leaves none, and the next start checks.
bool unchangedSinceCleanEnd(const std::filesystem::path& database) {
    const auto note = cleanEndFile(database);
    // No note (a first run, or one cut short) is no failure: the file is checked whole.
    std::error_code ec;
    if (!std::filesystem::exists(note, ec)) return false;
    std::string kept;
    if (!vb::step([&] { kept = platform::readBytes(note); })) return false;
    vb::step([&] { platform::deleteIfPresent(note); });
    const std::string now = stampNow(database);
    return !now.empty() && kept == now;
}

}  // namespace

void noteCleanEnd(Program& program) {
    vb::step([&] {
        const auto database = program.folder.find("reports.mdb");
        const std::string now = stampNow(database);
        if (!now.empty()) platform::writeBytes(cleanEndFile(database), now);
    });
}

void CompactReportsDb(Program& program, const std::filesystem::path& path) {
    const auto& folder = program.folder;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    folder.deleteIfPresent("temp.mdb");
    const db::DatabaseState state = db::databaseState(path, !unchangedSinceCleanEnd(path));
    // Locked by another program, or one we may not read, is no damage: the backup never
    // replaces such a file.
    if (state.busy) inUse(program);
    if (!state.cannotOpen.empty()) cannotOpen(program, state.cannotOpen);
    if (!state.whole) {
        offerBackup(program);
        return;
    }
    // The backup first (it is the file as it was before this start), then the compaction,
    // in place under the file's own locks: another program's copy of the file stays valid,
    // and while it reads, the compaction waits and then gives way.
    const auto backup = folder.find("1.bak");
    auto failed = vb::firstFailureEnds([&] { db::copyDatabaseFile(path, backup); });
    if (failed) {
        // The grading goes on, but the operator knows the safety copy is not this one.
        platform::MessageRequest message;
        message.prompt = "The backup " + backup.string() + " of Reports.mdb was not written: " + *failed +
                         "\r\nThe grading goes on without a new backup.";
        message.buttons = platform::MsgBoxButtons::OKOnly;
        message.icon = platform::MsgBoxIcon::Exclamation;
        vb::step([&] { program.dialogs().msgBox(message); });
    } else {
        failed = vb::firstFailureEnds([&] {
            if (state.freeShare >= kCompactWhenFree) db::compactInPlace(path);
        });
    }
    if (failed) OpenReportsDb(program);
}

void refuseMissingWithoutBackup(Program& program) {
    if (program.folder.present("Reports.mdb") || db::databaseIsWhole(program.folder.find("1.bak"))) return;
    refuseBeforeGrading(program,
                        "Reports.mdb was not found and no whole backup \"1.bak\" can take its place: nothing of this "
                        "stone could be recorded, and nothing was graded.");
}

void OpenReportsDb(Program& program) {
    if (program.folder.present("Reports.mdb")) {
        const db::DatabaseState state = db::databaseState(reportsDatabasePath(program));
        if (state.busy) inUse(program);
        if (!state.cannotOpen.empty()) cannotOpen(program, state.cannotOpen);
        if (state.whole && vb::step([&] { reopenReports(program); })) return;
    }
    offerBackup(program);
}

}  // namespace facetrix::SetR7ProcessStatus
