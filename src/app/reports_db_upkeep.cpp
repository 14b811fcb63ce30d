// The reports database at start: compaction, the fallback open, the backup copy.

#include "app/reports_db_upkeep.h"

#include "app/program_end.h"
#include "platform/db/connection.h"
#include "platform/fs.h"
#include "program.h"
#include "reportdb/reports_connection.h"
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
    connection.open(program.folder.find("Reports.mdb"));
}

}  // namespace

void CompactReportsDb(Program& program, const std::filesystem::path& path) {
    const auto& folder = program.folder;
    const auto failed = vb::firstFailureEnds([&] {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return;
        const auto temp = folder.find("temp.mdb");
        folder.deleteIfPresent("temp.mdb");
        db::compactDatabase(path, temp);
        platform::copyFile(path, folder.find("1.bak"));
        platform::deleteFile(path);
        platform::copyFile(temp, path);
        platform::deleteFile(temp);
    });
    if (failed) OpenReportsDb(program);
}

void OpenReportsDb(Program& program) {
    if (program.folder.present("Reports.mdb") && vb::step([&] { reopenReports(program); })) return;
    const auto answer = askForBackup(
        program, "Reports.mdb Database may be open or is corrrupted !!!\r\nDo you want to copy from Backup\r\n");
    if (answer == platform::MsgBoxResult::No) endProgram();
    RestoreReportsDb(program);
}

// The same as the main window's OpenConnection.
void EnsureReportsDb(Program& program) { OpenConnection(program); }

}  // namespace facetrix::SetR7ProcessStatus
