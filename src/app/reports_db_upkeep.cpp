// The reports database at start: compaction, the fallback open, the backup copy.

#include "app/reports_db_upkeep.h"

#include "app/program_end.h"
#include "platform/db/connection.h"
#include "platform/fs.h"
#include "program.h"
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

void RestoreReportsDb(Program& program) {
    const auto& folder = program.folder;
    // The copy takes the name of the file it replaces, "Reports.mdb" when there was none.
    const auto database = folder.find("Reports.mdb");
    vb::step([&] { platform::deleteFile(database); });
    vb::step([&] { platform::copyFile(folder.find("1.bak"), database); });
}

void EnsureReportsDb(Program& program) {
    if (!program.folder.present("Reports.mdb")) {
        const auto answer = askForBackup(program, "Reports.mdb Database not found- Do you want to copy from backup");
        if (answer == platform::MsgBoxResult::No) return;
        RestoreReportsDb(program);
    }
    auto& connection = program.common.ReportConnection;
    vb::step([&] {
        if (connection.isOpen()) connection.close();
    });
    vb::step([&] { connection.open(program.folder.find("Reports.mdb")); });
}

}  // namespace facetrix::SetR7ProcessStatus
