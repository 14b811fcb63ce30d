// The shared connection to the reports database and the start of every record rewrite.

#include "reportdb/reports_connection.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "program.h"
#include "reportdb/reports_db_restore.h"

namespace facetrix {

std::string OpenConnection(Program& program) {
    auto& con = program.common.ReportConnection;
    // Starts as true, so a presence check that fails raises no question and the opening below is
    // tried anyway.
    bool present = true;
    vb::step([&] { present = program.folder.present("Reports.mdb"); });
    // After a No, a connection still open counts as success and gives an empty text; this return
    // comes before the close below, so that connection stays usable.
    if (!present && !backupCopyWanted(program))
        return con.isOpen() ? std::string() : "the file is missing and was not copied from the backup";
    vb::step([&] {
        if (con.isOpen()) con.close();
    });
    // The failure text is kept only for the message: whether the connection ends up open decides
    // the result, and a closed one without a text gets a general reason.
    const auto failure = vb::firstFailureEnds([&] { con.open(program.folder.find("Reports.mdb")); });
    if (con.isOpen()) return {};
    std::string why = failure ? *failure : "it could not be opened";
    // One closing full stop is dropped so that callers can build the reason into their own
    // sentence: "file is locked." comes back as "file is locked".
    if (!why.empty() && why.back() == '.') why.pop_back();
    return why;
}

bool backupCopyWanted(Program& program) {
    platform::MessageRequest question;
    question.prompt = "Reports.mdb Database not found- Do you want to copy from backup";
    question.buttons = platform::MsgBoxButtons::YesNo;
    question.icon = platform::MsgBoxIcon::Information;
    if (program.dialogs().msgBox(question) != platform::MsgBoxResult::Yes) return false;
    bool copied = false;
    // A restore that fails leaves copied false, so the window is not told, yet the function still
    // returns true: the result is the operator's answer, and OpenConnection goes on to its
    // opening, which gives the reason.
    vb::step([&] { copied = SetR7ProcessStatus::RestoreReportsDb(program); });
    if (copied) program.app.reportPresentation->recordsCopiedFromBackup();
    return true;
}

void followReportsFile(Program& program) {
    auto& con = program.common.ReportConnection;
    if (con.connectionText().empty() || (con.isOpen() && con.holdsTheFileAtItsPath())) return;
    vb::step([&] {
        if (con.isOpen()) con.close();
    });
    bool present = false;
    vb::step([&] { present = program.folder.present("Reports.mdb"); });
    // A file that cannot be opened is left to the step's writers, which say why.
    if (present) vb::step([&] { con.open(SetR7ProcessStatus::reportsDatabasePath(program)); });
}

void reportsDatabaseFailed(Program& program, const std::string& why) {
    constexpr const char* kNothingKept = "Nothing of this stone was recorded.";
    // The reason is stored before the message is shown, so it is kept even when the message box
    // fails.
    program.app.runFailed = why + " " + kNothingKept;
    platform::MessageRequest message;
    message.prompt = why + "\r\n" + kNothingKept;
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Critical;
    vb::step([&] { program.dialogs().msgBox(message); });
    endProgram();
}

namespace {

std::string lackOf(Program& program, const db::Connection& con) {
    std::optional<std::string> lacked;
    // An empty text also stands for a closed connection or a lookup that failed; only a non-empty
    // one is a finding.
    if (!con.isOpen() || !vb::step([&] { lacked = con.lackedTable(); }) || !lacked) return {};
    return "The database " + SetR7ProcessStatus::reportsDatabasePath(program).string() +
           " is damaged: it lacks its table " + *lacked;
}

}  // namespace

std::string reportsDatabaseLack(Program& program) {
    const auto& shared = program.common.ReportConnection;
    if (shared.isOpen() && shared.holdsTheFileAtItsPath()) return lackOf(program, shared);
    if (!program.folder.present("Reports.mdb")) return {};
    // A local connection does the looking, so the shared one keeps its state, open or closed.
    db::Connection own;
    if (!vb::step([&] { own.open(SetR7ProcessStatus::reportsDatabasePath(program)); })) return {};
    return lackOf(program, own);
}

void requireReportTables(Program& program) {
    if (const std::string lack = reportsDatabaseLack(program); !lack.empty())
        reportsDatabaseFailed(program, lack + ": the stone is not graded.");
}

db::Connection& reportConnection(Program& program) {
    auto& con = program.common.ReportConnection;
    auto& refused = program.app.recordsRefused;
    // A file deleted, renamed away or replaced since the opening would take the records
    // where no one sees them again: the connection is opened again on the file there now.
    if (con.isOpen() && !con.holdsTheFileAtItsPath()) vb::step([&] { con.close(); });
    // Once refused, the road does not ask again at each of its writers.
    if (con.isOpen() || !refused.empty()) return con;
    const std::string why = OpenConnection(program);
    // The fixed opening words keep this text non-empty even without a reason, which the test above
    // relies on to stop asking again.
    if (!con.isOpen()) refused = "It could not be opened: " + why;
    return con;
}

void loadMainWindowFirst(Program& program) { program.app.reportPresentation->loadWindow(); }

std::string wholeTableQuery(const db::Connection& con, const std::string& table) {
    return "Select * from " + con.checkedTable(table);
}

void beginRecordRewrite(db::Connection& con, db::Recordset& rs, const std::string& table) {
    // The old rows go before the new one is added, so the table ends with a single record.
    vb::step([&] { con.execute("Delete from " + con.checkedTable(table)); });
    vb::step([&] {
        if (rs.isOpen()) rs.close();
    });
    vb::step([&] { rs.open(con, wholeTableQuery(con, table)); });
    // The row is only begun here: the caller sets its other columns and stores it with update, as
    // SetDBData_Ivro does.
    vb::step([&] { rs.addNew(); });
    setColumn(rs, "RID", [] { return 101; });
}

}  // namespace facetrix
