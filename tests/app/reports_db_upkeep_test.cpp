#include <gtest/gtest.h>

#include "platform/program_end.h"
#include "app/reports_db_upkeep.h"
#include "app_home.h"

using namespace facetrix;
using namespace facetrix::SetR7ProcessStatus;
using facetrix::testing::AppHome;

namespace {

const char* kBackupPrompt = "Reports.mdb Database may be open or is corrrupted !!!\r\nDo you want to copy from Backup\r\n";

}  // namespace

TEST(ReportsDbUpkeep, CompactionKeepsThePreviousFileAsBackup) {
    for (bool staleTemp : {false, true}) {
        AppHome t;
        if (staleTemp) t.write("temp.mdb", "left from an earlier run");
        const std::string before = t.read("Reports.mdb");
        CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
        EXPECT_TRUE(t.read("1.bak") == before) << staleTemp;
        EXPECT_FALSE(t.exists("temp.mdb")) << staleTemp;
        EXPECT_FALSE(t.program.common.ReportConnection.isOpen());
        db::Connection reports;
        reports.open(t.home() / "Reports.mdb");
        EXPECT_TRUE(reports.hasTable("Images"));
        EXPECT_TRUE(t.dialogs.calls().empty());
    }
}

TEST(ReportsDbUpkeep, DamageBehindAWholeHeaderIsFoundAndOnlyAWholeBackupReplacesIt) {
    // Pages past the header overwritten: the file still opens, its quick check fails.
    const auto damage = [](AppHome& t) {
        std::string bytes = t.read("Reports.mdb");
        for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 40; ++i) bytes[i] = static_cast<char>(i * 31);
        t.write("Reports.mdb", bytes);
    };
    AppHome withBackup;
    const std::string good = withBackup.read("Reports.mdb");
    withBackup.write("1.bak", good);
    damage(withBackup);
    withBackup.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    CompactReportsDb(withBackup.program, withBackup.program.folder.find("reports.mdb"));
    EXPECT_EQ(withBackup.dialogs.prompts(), std::vector<std::string>{kBackupPrompt});
    EXPECT_TRUE(withBackup.read("Reports.mdb") == good);
    EXPECT_TRUE(withBackup.program.app.runRefused.empty());

    AppHome without;
    damage(without);
    const std::string damaged = without.read("Reports.mdb");
    without.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    EXPECT_THROW(CompactReportsDb(without.program, without.program.folder.find("reports.mdb")), ProgramEnd);
    EXPECT_TRUE(without.read("Reports.mdb") == damaged) << "never deleted without a whole copy";
    EXPECT_NE(without.program.app.runRefused.find("Reports.mdb is damaged"), std::string::npos);
    EXPECT_FALSE(without.exists("1.bak")) << "a damaged database is no backup";
}

TEST(ReportsDbUpkeep, CompactsOnlyWhenAQuarterIsFreeAndNeverWritesThroughALinkedBackup) {
    AppHome t;
    t.write("elsewhere.db", "keep");
    std::filesystem::create_symlink(t.home() / "elsewhere.db", t.home() / "1.bak");
    const auto database = t.home() / "Reports.mdb";
    const std::string before = t.read("Reports.mdb");
    CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
    EXPECT_TRUE(t.read("Reports.mdb") == before) << "few free pages: left as it is";
    EXPECT_EQ(t.read("elsewhere.db"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(t.home() / "1.bak"));
    EXPECT_TRUE(t.read("1.bak") == before);

    {
        db::Connection reports;
        reports.open(database);
        reports.execute("CREATE TABLE Filler (b BLOB)");
        for (int i = 0; i < 200; ++i) reports.execute("INSERT INTO Filler VALUES (zeroblob(4000))");
        reports.execute("DROP TABLE Filler");
        reports.close();
    }
    const auto grown = std::filesystem::file_size(database);
    CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
    EXPECT_LT(std::filesystem::file_size(database), grown);
    EXPECT_TRUE(db::databaseIsWhole(database));
    EXPECT_FALSE(t.exists("temp.mdb"));
}

TEST(ReportsDbUpkeep, MissingDatabaseIsLeftToTheNextOpen) {
    AppHome t(false);
    CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
    EXPECT_FALSE(t.exists("1.bak"));
    EXPECT_FALSE(t.program.common.ReportConnection.isOpen());
    EXPECT_TRUE(t.dialogs.calls().empty());
}

TEST(ReportsDbUpkeep, FailedCompactionOffersTheBackup) {
    // A file that is not a database cannot be compacted nor opened: the backup is offered.
    AppHome t;
    t.write("1.bak", t.read("Reports.mdb"));
    t.write("Reports.mdb", "damaged");
    t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
    ASSERT_EQ(t.dialogs.prompts(), std::vector<std::string>{kBackupPrompt});
    EXPECT_EQ(t.dialogs.messages()[0].buttons, platform::MsgBoxButtons::YesNo);
    EXPECT_TRUE(t.read("Reports.mdb") == t.read("1.bak"));
    EXPECT_FALSE(t.program.common.ReportConnection.isOpen());

    AppHome refused;
    refused.write("Reports.mdb", "damaged");
    refused.dialogs.answerMsgBox(platform::MsgBoxResult::No);
    EXPECT_THROW(CompactReportsDb(refused.program, refused.program.folder.find("reports.mdb")), ProgramEnd);
}

TEST(ReportsDbUpkeep, OpenReportsDbOpensAWorkingDatabase) {
    AppHome t;
    OpenReportsDb(t.program);
    EXPECT_TRUE(t.program.common.ReportConnection.isOpen());
    EXPECT_TRUE(t.dialogs.calls().empty());
}

TEST(ReportsDbUpkeep, RestoreNeedsAWholeBackup) {
    // No backup, or one that is no database: the database stays as it is.
    for (const char* backup : {static_cast<const char*>(nullptr), "not a database"}) {
        AppHome t;
        if (backup) t.write("1.bak", backup);
        const std::string before = t.read("Reports.mdb");
        EXPECT_FALSE(RestoreReportsDb(t.program));
        EXPECT_TRUE(t.read("Reports.mdb") == before);
    }
}

TEST(ReportsDbUpkeep, EnsureReportsDbOpensOrOffersTheBackup) {
    AppHome present;
    EnsureReportsDb(present.program);
    EnsureReportsDb(present.program);  // open before: closed and opened again
    EXPECT_TRUE(present.program.common.ReportConnection.isOpen());
    EXPECT_TRUE(present.dialogs.calls().empty());

    struct Case { platform::MsgBoxResult answer; bool open; };
    for (const Case c : {Case{platform::MsgBoxResult::No, false}, Case{platform::MsgBoxResult::Yes, true}}) {
        AppHome t;
        t.write("1.bak", t.read("Reports.mdb"));
        std::filesystem::remove(t.home() / "Reports.mdb");
        t.dialogs.answerMsgBox(c.answer);
        EnsureReportsDb(t.program);
        EXPECT_EQ(t.dialogs.prompts(),
                  std::vector<std::string>{"Reports.mdb Database not found- Do you want to copy from backup"});
        EXPECT_EQ(t.program.common.ReportConnection.isOpen(), c.open);
        EXPECT_EQ(t.program.folder.present("Reports.mdb"), c.open);
    }
}
