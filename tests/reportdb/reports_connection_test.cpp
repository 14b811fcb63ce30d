// The (re)opening of the reports database connection and the restore offer for a
// missing file.

#include "reportdb/reports_connection.h"

#include "common/common_state.h"
#include "platform/fs.h"
#include "support/temp_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Runs OpenConnection with the database file present or missing and checks the connection, the
// files and the question asked. With the file present it closes and reopens without asking. With
// it missing, the answer decides: No keeps the connection as it is, Yes copies 1.bak into place
// and opens it, or ends with a closed connection if there is no backup. The answer has to be
// queued before the call, because the question comes up inside it.
const char* const kRestoreQuestion = "Reports.mdb Database not found- Do you want to copy from backup";

TEST(OpenConnection, ReopensAnOpenConnectionOnThePresentFile) {
    TempProgram t;
    t.install("Reports.mdb");
    auto& con = t.program.common.ReportConnection;
    con.open(t.home() / "Reports.mdb");
    // An open connection looks the same before and after the call, so this recordset serves as the
    // witness: it closes along with the connection it was opened on.
    db::Recordset rows;
    rows.open(con, "Select * from YK08_ACTUAL");

    OpenConnection(t.program);

    EXPECT_TRUE(con.isOpen());
    EXPECT_FALSE(rows.isOpen()) << "the connection was closed on the way";
    EXPECT_TRUE(t.dialogs.messages().empty());
}

TEST(OpenConnection, MissingFileDeclinedLeavesTheConnectionAsItWas) {
    TempProgram t;
    t.install("Reports.mdb");
    // A backup exists here, so the missing copy at the end can only be due to the answer No.
    t.write("1.bak", "");
    auto& con = t.program.common.ReportConnection;
    con.open(t.home() / "Reports.mdb");
    std::filesystem::remove(t.home() / "Reports.mdb");
    t.dialogs.answerMsgBox(platform::MsgBoxResult::No);

    OpenConnection(t.program);

    const auto messages = t.dialogs.messages();
    // ASSERT stops the test here when no question was asked, before messages[0] is read from an
    // empty list.
    ASSERT_EQ(messages.size(), 1u);
    const auto& asked = messages[0];
    EXPECT_EQ(asked.prompt, kRestoreQuestion);
    EXPECT_EQ(asked.buttons, platform::MsgBoxButtons::YesNo);
    EXPECT_EQ(asked.icon, platform::MsgBoxIcon::Information);
    EXPECT_FALSE(asked.title.has_value());
    EXPECT_TRUE(con.isOpen());
    EXPECT_FALSE(t.program.folder.present("Reports.mdb")) << "no copy is made";
}

TEST(OpenConnection, MissingFileRestoredFromTheBackupAndOpened) {
    TempProgram t;
    t.install("Reports.mdb");
    // Renaming gives a backup with real tables for hasTable to find. Both names must exist
    // afterwards: the backup is copied, not moved.
    std::filesystem::rename(t.home() / "Reports.mdb", t.home() / "1.bak");
    t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);

    OpenConnection(t.program);

    auto& con = t.program.common.ReportConnection;
    EXPECT_TRUE(t.program.folder.present("Reports.mdb"));
    EXPECT_TRUE(t.program.folder.present("1.bak"));
    ASSERT_TRUE(con.isOpen());
    EXPECT_TRUE(con.hasTable("YK08_ACTUAL"));
}

TEST(OpenConnection, RestoreWithoutBackupLeavesTheConnectionClosed) {
    TempProgram t;
    t.install("Reports.mdb");
    auto& con = t.program.common.ReportConnection;
    con.open(t.home() / "Reports.mdb");
    std::filesystem::remove(t.home() / "Reports.mdb");
    // Unlike No, a Yes gives up the open connection even though nothing can be restored, and the
    // failed attempt must not leave a new Reports.mdb behind.
    t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);

    OpenConnection(t.program);

    EXPECT_FALSE(con.isOpen());
    EXPECT_FALSE(t.program.folder.present("Reports.mdb"));
}

}  // namespace
}  // namespace facetrix
