/*
 * Drives the start-up care of the reports database against a temporary home folder with scripted
 * dialogs: check the pages, keep the file as found as 1.bak, compact it, or offer that backup when
 * the file is damaged. Each test puts files into a state, queues the dialog answers the call will
 * ask for, makes the call, then reads the files, the recorded prompts and the program's runRefused
 * and runFailed texts. Answers have to be queued before the call, because the dialog is answered
 * while it runs. A ProgramEnd exception stands for a run that may not go on. The two damage
 * helpers rewrite bytes of Reports.mdb directly, so no database connection may be using it at that
 * moment.
 */
#include "app/reports_db_upkeep.h"

#include "app_home.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "reportdb/reports_connection.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace facetrix;
using namespace facetrix::SetR7ProcessStatus;
using facetrix::testing::AppHome;

namespace {

// Compared whole with the recorded prompts, so spelling, exclamation marks and the closing line
// break all count.
const char* kBackupPrompt =
    "Reports.mdb Database may be open or is corrrupted !!!\r\nDo you want to copy from Backup\r\n";
// Shown after the question above has been answered Yes and there is nothing whole to copy.
const char* kNoWholeBackup =
    "Reports.mdb is damaged and no whole backup \"1.bak\" can replace it; it was left as it is.";

// Pages past the header overwritten: the file still opens, its quick check fails.
void damagePages(AppHome& t) {
    std::string bytes = t.read("Reports.mdb");
    // Bytes 0 to 4095 stay, and at most 39 blocks of 4096 after them change. The cast keeps the
    // low byte of i * 31: 0 at 4096, 31 at 4097, 62 at 4098.
    for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 40; ++i) bytes[i] = static_cast<char>(i * 31);
    t.write("Reports.mdb", bytes);
}

// The first page of the table "Images" overwritten: the schema still reads, the quick
// check fails.
void damageImagesTable(AppHome& t) {
    sqlite3* handle = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int page = 0, pageSize = 0;
    ASSERT_EQ(sqlite3_open((t.home() / "Reports.mdb").c_str(), &handle), SQLITE_OK);
    // The order of the two queries matters: the first result goes into page because page is still
    // 0, the second into pageSize because a table's root page is never 0.
    for (const char* sql : {"SELECT rootpage FROM sqlite_schema WHERE name = 'Images'", "PRAGMA page_size"}) {
        ASSERT_EQ(sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        (page == 0 ? page : pageSize) = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    // Closed before the bytes are rewritten, so that no connection has the file open while it
    // changes underneath.
    sqlite3_close(handle);
    std::string bytes = t.read("Reports.mdb");
    // SQLite counts pages from 1: page 5 of 4096 bytes starts at 4 * 4096 = 16384.
    const auto from = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    // Page 1 carries the file header and the schema; overwriting it would spoil the opening itself
    // instead of leaving damage that only a page check finds.
    ASSERT_GT(page, 1);
    ASSERT_LE(from + static_cast<std::size_t>(pageSize), bytes.size());
    for (std::size_t i = from; i < from + static_cast<std::size_t>(pageSize); ++i) bytes[i] = static_cast<char>(i * 31);
    t.write("Reports.mdb", bytes);
}

}  // namespace

TEST(ReportsDbUpkeep, CompactionKeepsThePreviousFileAsBackup) {
    for (bool staleTemp : {false, true}) {
        AppHome t;
        // A leftover temp.mdb must neither stop the compaction nor survive it.
        if (staleTemp) t.write("temp.mdb", "left from an earlier run");
        const std::string before = t.read("Reports.mdb");
        CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
        EXPECT_TRUE(t.read("1.bak") == before) << staleTemp;
        EXPECT_FALSE(t.exists("temp.mdb")) << staleTemp;
        // The program's shared connection is left closed, so the test looks at the result through
        // one of its own.
        EXPECT_FALSE(t.program.common.ReportConnection.isOpen());
        db::Connection reports;
        reports.open(t.home() / "Reports.mdb");
        EXPECT_TRUE(reports.hasTable("Images"));
        EXPECT_TRUE(t.dialogs.calls().empty());
    }
}

TEST(ReportsDbUpkeep, DamageBehindAWholeHeaderIsFoundAndOnlyAWholeBackupReplacesIt) {
    const auto damage = [](AppHome& t) { damagePages(t); };
    AppHome withBackup;
    const std::string good = withBackup.read("Reports.mdb");
    withBackup.write("1.bak", good);
    damage(withBackup);
    withBackup.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    CompactReportsDb(withBackup.program, withBackup.program.folder.find("reports.mdb"));
    EXPECT_EQ(withBackup.dialogs.prompts(), std::vector<std::string>{kBackupPrompt});
    EXPECT_TRUE(withBackup.read("Reports.mdb") == good);
    // A successful restore is no refusal: the call returns and the run goes on.
    EXPECT_TRUE(withBackup.program.app.runRefused.empty());

    AppHome without;
    damage(without);
    const std::string damaged = without.read("Reports.mdb");
    without.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    // The same answer, Yes, ends the program here, since consent alone gives nothing to copy from.
    EXPECT_THROW(CompactReportsDb(without.program, without.program.folder.find("reports.mdb")), ProgramEnd);
    EXPECT_TRUE(without.read("Reports.mdb") == damaged) << "never deleted without a whole copy";
    EXPECT_NE(without.program.app.runRefused.find("Reports.mdb is damaged"), std::string::npos);
    EXPECT_FALSE(without.exists("1.bak")) << "a damaged database is no backup";
}

// The pages are checked unless the file is as the last clean end of a run left it. The
// damage is made before the clean end is noted, so that only a page check can find it.
TEST(ReportsDbUpkeep, PagesAreCheckedUnlessTheFileIsAsACleanEndLeftIt) {
    // What happens to the file between the noted clean end and the start under test; the page
    // check may be skipped for Nothing alone.
    enum class Since { Nothing, StartCutShort, WrittenElsewhere, JournalBeside, NoNote };
    struct Case {
        Since since;
        bool checked;
    };
    const Case cases[] = {{Since::Nothing, false},
                          {Since::StartCutShort, true},
                          {Since::WrittenElsewhere, true},
                          {Since::JournalBeside, true},
                          {Since::NoNote, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.since));
        AppHome t;
        damageImagesTable(t);
        noteCleanEnd(t.program);
        ASSERT_TRUE(t.exists("Reports.mdb.ended"));
        const auto reports = t.program.folder.find("reports.mdb");
        switch (c.since) {
            case Since::Nothing:
                break;
            case Since::StartCutShort:
                // A start that the note spares, then killed before its clean end.
                CompactReportsDb(t.program, reports);
                ASSERT_TRUE(t.dialogs.prompts().empty());
                break;
            case Since::WrittenElsewhere: {
                sqlite3* other = nullptr;
                ASSERT_EQ(sqlite3_open(reports.c_str(), &other), SQLITE_OK);
                // Writing user_version changes the file but repairs nothing in the damaged Images
                // page.
                EXPECT_EQ(sqlite3_exec(other, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
                sqlite3_close(other);
                break;
            }
            case Since::JournalBeside:
                // An empty journal is enough: the database itself is unchanged, and the mere
                // presence of the file beside it calls for the check.
                t.write("Reports.mdb-journal", "");
                break;
            case Since::NoNote:
                std::filesystem::remove(t.home() / "Reports.mdb.ended");
                break;
        }
        // Read after the case's own change, so the backup is compared with what this start finds,
        // not with what the clean end left.
        const std::string before = t.read("Reports.mdb");
        if (c.checked) t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
        bool ended = false;
        // One call serves both outcomes, so the exception is caught and noted instead of being
        // expected outright.
        try {
            CompactReportsDb(t.program, reports);
        } catch (const ProgramEnd&) {
            ended = true;
        }
        EXPECT_EQ(ended, c.checked);
        // The damage without a whole backup refuses the run, and the window says why.
        const std::vector<std::string> told =
            c.checked ? std::vector<std::string>{kBackupPrompt, kNoWholeBackup} : std::vector<std::string>{};
        // The order counts too: first the question, then, after Yes, the reason for the refusal. A
        // spared start shows no window.
        EXPECT_EQ(t.dialogs.prompts(), told);
        EXPECT_EQ(t.program.app.runRefused.find("Reports.mdb is damaged") != std::string::npos, c.checked);
        // The backup of every start that goes on is the file as the start found it.
        if (!c.checked) {
            EXPECT_TRUE(t.read("1.bak") == before);
        }
        EXPECT_FALSE(t.exists("Reports.mdb.ended")) << "a start takes the note away";
    }
}

TEST(ReportsDbUpkeep, CompactsOnlyWhenAQuarterIsFreeAndNeverWritesThroughALinkedBackup) {
    AppHome t;
    t.write("elsewhere.db", "keep");
    std::filesystem::create_symlink(t.home() / "elsewhere.db", t.home() / "1.bak");
    const auto database = t.home() / "Reports.mdb";
    const std::string before = t.read("Reports.mdb");
    CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
    EXPECT_TRUE(t.read("Reports.mdb") == before) << "few free pages: left as it is";
    // The link is replaced by a regular file; writing through it would have put the database into
    // elsewhere.db.
    EXPECT_EQ(t.read("elsewhere.db"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(t.home() / "1.bak"));
    EXPECT_TRUE(t.read("1.bak") == before);

    {
        db::Connection reports;
        reports.open(database);
        reports.execute("CREATE TABLE Filler (b BLOB)");
        // About 800,000 bytes go in. Dropping the table only marks its pages free, which brings
        // the file over the quarter that triggers compaction.
        for (int i = 0; i < 200; ++i) reports.execute("INSERT INTO Filler VALUES (zeroblob(4000))");
        reports.execute("DROP TABLE Filler");
        reports.close();
    }
    // Measured after the drop and the close, so the later decrease comes from the compaction
    // alone.
    const auto grown = std::filesystem::file_size(database);
    struct stat beforeCompaction {
    }, afterCompaction{};
    ::stat(database.c_str(), &beforeCompaction);
    CompactReportsDb(t.program, t.program.folder.find("reports.mdb"));
    ::stat(database.c_str(), &afterCompaction);
    EXPECT_LT(std::filesystem::file_size(database), grown);
    EXPECT_EQ(afterCompaction.st_ino, beforeCompaction.st_ino)
        << "compacted in place: other programs' copies stay valid";
    EXPECT_TRUE(db::databaseIsWhole(database));
    EXPECT_FALSE(t.exists("temp.mdb"));
}

TEST(ReportsDbUpkeep, TheBackupNeverReplacesADatabaseThatIsWholeOrOpenElsewhere) {
    // A whole database is no damage: the backup stays where it is.
    AppHome whole;
    whole.write("1.bak", whole.read("Reports.mdb"));
    EXPECT_FALSE(RestoreReportsDb(whole.program));

    // A damaged one that another process has open: neither restored nor touched.
    AppHome t;
    const std::string good = t.read("Reports.mdb");
    t.write("1.bak", good);
    t.write("Reports.mdb", "damaged");
    // The child reports through ready that it has the file open, and stays alive until a byte
    // arrives through done.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // A plain read-only descriptor without any lock is already enough to forbid the restore.
        const int fd = ::open((t.home() / "Reports.mdb").c_str(), O_RDONLY);
        char c = fd >= 0 ? '1' : '0';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(done[0], &c, 1);  // until the test is done
        ::_exit(0);
    }
    char opened = 0;
    // Blocks until the child has tried to open the file; without this wait the call below could
    // run first and find nobody holding it.
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    ASSERT_EQ(opened, '1');
    t.dialogs.answerMsgBox(platform::MsgBoxResult::Yes);
    EXPECT_THROW(CompactReportsDb(t.program, t.program.folder.find("reports.mdb")), ProgramEnd);
    (void)!::write(done[1], "x", 1);
    ::waitpid(other, nullptr, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
    EXPECT_EQ(t.read("Reports.mdb"), "damaged");
    // A database in use is told in runFailed, whereas damage without a whole backup is told in
    // runRefused; the next check keeps the two apart.
    EXPECT_NE(t.program.app.runFailed.find("another program has it open"), std::string::npos)
        << t.program.app.runFailed;
    EXPECT_TRUE(t.program.app.runRefused.empty());
}

TEST(ReportsDbUpkeep, MissingDatabaseIsLeftToTheNextOpen) {
    AppHome t(false);
    // With no database there is nothing to back up, compact or ask about, and the call must not
    // end the program.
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
    // The backup is copied, not moved: afterwards both names hold the same content.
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

// The connection a writer needs (the pictures' store, the records) opens through this.
TEST(ReportsDbUpkeep, OpenConnectionOpensOrOffersTheBackup) {
    AppHome present;
    // An empty string is the result for success.
    EXPECT_EQ(OpenConnection(present.program), "");
    EXPECT_EQ(OpenConnection(present.program), "");  // open before: closed and opened again
    EXPECT_TRUE(present.program.common.ReportConnection.isOpen());
    EXPECT_TRUE(present.dialogs.calls().empty());

    struct Case {
        platform::MsgBoxResult answer;
        bool open;
    };
    for (const Case c : {Case{platform::MsgBoxResult::No, false}, Case{platform::MsgBoxResult::Yes, true}}) {
        AppHome t;
        t.write("1.bak", t.read("Reports.mdb"));
        // The file is missing here, not damaged, which leads to a different question from
        // kBackupPrompt.
        std::filesystem::remove(t.home() / "Reports.mdb");
        t.dialogs.answerMsgBox(c.answer);
        OpenConnection(t.program);
        EXPECT_EQ(t.dialogs.prompts(),
                  std::vector<std::string>{"Reports.mdb Database not found- Do you want to copy from backup"});
        EXPECT_EQ(t.program.common.ReportConnection.isOpen(), c.open);
        // After No, no file may appear: an open that created an empty database would pass for a
        // real one at the next start.
        EXPECT_EQ(t.program.folder.present("Reports.mdb"), c.open);
    }
}
