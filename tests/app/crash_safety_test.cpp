// A run of the road cut short at every step that changes the reports database or its
// backup: the database's file writes and syncs (through an SQLite file layer that ends
// the process at the chosen step) and the steps of the program's own durable copies
// and renames. After each cut the database must be whole and hold either the previous
// stone's records or the new stone's, complete; the backup, when there is one, whole.
// A process ended at once leaves its files as they are at that moment, so one run that
// copies the files at every step gives what a cut at each step leaves; real cuts at some
// of the steps show that their files match those copies.
#include "app/startup_road.h"
#include "forms/forms.h"
#include "platform/db/connection.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "support/database_dump.h"
#include "support/installation_copy.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/test_clock.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace facetrix;

namespace {

constexpr int kCut = 86;

// ---- The cut: after a given count of steps the process ends at once, as if killed.
int stepsLeft = -1;  // -1: never cut

// ---- Or the copies: at each step, before it, the files the checks read are copied into
// a numbered folder under `copiesTo` (when set).
fs::path copiesTo;
fs::path copiedHome;
int stepsCopied = 0;

void copyAtStep() {
    const fs::path into = copiesTo / std::to_string(stepsCopied++);
    fs::create_directories(into);
    for (const auto& e : fs::directory_iterator(copiedHome)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Reports.mdb", 0) == 0 || name.rfind("1.bak", 0) == 0) fs::copy_file(e.path(), into / name);
    }
}

void reached() {
    if (!copiesTo.empty()) copyAtStep();
    if (stepsLeft < 0) return;
    if (stepsLeft-- == 0) ::_exit(kCut);
}

// ---- An SQLite file layer over the default one that counts the steps that change
// the files of the reports database ("Reports.mdb", its journal, "temp.mdb").
sqlite3_vfs* base = nullptr;
sqlite3_vfs counting{};

struct CountedFile {
    sqlite3_file file;  // what SQLite sees: methods below
    bool counted;
    sqlite3_file* inner;  // the default layer's file, right after this struct
};
sqlite3_io_methods methods{};

CountedFile* self(sqlite3_file* f) { return reinterpret_cast<CountedFile*>(f); }

bool countedName(const char* name) {
    if (!name) return false;
    const std::string n = fs::path(name).filename().string();
    return n.rfind("Reports.mdb", 0) == 0 || n.rfind("temp.mdb", 0) == 0;
}

int xWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (self(f)->counted) reached();
    return self(f)->inner->pMethods->xWrite(self(f)->inner, data, amount, offset);
}
int xSync(sqlite3_file* f, int flags) {
    if (self(f)->counted) reached();
    return self(f)->inner->pMethods->xSync(self(f)->inner, flags);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (self(f)->counted) reached();
    return self(f)->inner->pMethods->xTruncate(self(f)->inner, size);
}
int xClose(sqlite3_file* f) {
    const int rc = self(f)->inner->pMethods->xClose(self(f)->inner);
    return rc;
}
#define PASS(name, sig, args) \
    int name sig { return self(f)->inner->pMethods->name args; }
PASS(xRead, (sqlite3_file * f, void* d, int n, sqlite3_int64 o), (self(f)->inner, d, n, o))
PASS(xFileSize, (sqlite3_file * f, sqlite3_int64* s), (self(f)->inner, s))
PASS(xLock, (sqlite3_file * f, int l), (self(f)->inner, l))
PASS(xUnlock, (sqlite3_file * f, int l), (self(f)->inner, l))
PASS(xCheckReservedLock, (sqlite3_file * f, int* r), (self(f)->inner, r))
PASS(xFileControl, (sqlite3_file * f, int op, void* a), (self(f)->inner, op, a))
PASS(xSectorSize, (sqlite3_file * f), (self(f)->inner))
PASS(xDeviceCharacteristics, (sqlite3_file * f), (self(f)->inner))
#undef PASS

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    CountedFile* c = self(f);
    c->inner = reinterpret_cast<sqlite3_file*>(c + 1);
    c->counted = countedName(name);
    const int rc = base->xOpen(base, name, c->inner, flags, outFlags);
    c->file.pMethods = rc == SQLITE_OK && c->inner->pMethods ? &methods : nullptr;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (countedName(name)) reached();  // deleting the journal is the commit itself
    return base->xDelete(base, name, syncDir);
}

void installCountingLayer() {
    base = sqlite3_vfs_find(nullptr);
    counting = *base;
    counting.zName = "counting";
    counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + base->szOsFile;
    counting.xOpen = xOpen;
    counting.xDelete = xDelete;
    methods.iVersion = 1;
    methods.xClose = xClose;
    methods.xRead = xRead;
    methods.xWrite = xWrite;
    methods.xTruncate = xTruncate;
    methods.xSync = xSync;
    methods.xFileSize = xFileSize;
    methods.xLock = xLock;
    methods.xUnlock = xUnlock;
    methods.xCheckReservedLock = xCheckReservedLock;
    methods.xFileControl = xFileControl;
    methods.xSectorSize = xSectorSize;
    methods.xDeviceCharacteristics = xDeviceCharacteristics;
    sqlite3_vfs_register(&counting, 1);
    platform::setCrashPoint([](const char*) { reached(); });
}

// ---- The road in a program folder, in this process.
void runRoad(const fs::path& at) {
    platform::ScriptedDialogs dialogs;
    dialogs.setDefaultMsgBoxAnswer(platform::MsgBoxResult::Yes);
    platform::TestClock clock;
    Program program(platform::ProgramFolder(at / "home", at / "drive"), platform::SettingsStore(at / "settings.ini"));
    program.useDialogs(dialogs);
    program.useClock(clock);
    try {
        SetR7ProcessStatus::Main(program);
    } catch (const ProgramEnd&) {}
    program.forms.closeDown();
}

// The road in a child process, cut after `steps` counted steps (never for -1); whether it was cut.
bool runCut(const fs::path& at, int steps) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        installCountingLayer();
        stepsLeft = steps;
        runRoad(at);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the run died of signal " << WTERMSIG(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == kCut;
}

// The road in a child process, not cut, copying the files at every step into `into`/0,
// `into`/1, ...; the count of steps.
int runCopyingAtEachStep(const fs::path& at, const fs::path& into) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        installCountingLayer();
        copiesTo = into;
        copiedHome = at / "home";
        runRoad(at);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not end normally";
    int steps = 0;
    while (fs::exists(into / std::to_string(steps))) ++steps;
    return steps;
}

// The stone's records: every row of the stone tables, and whether the file is whole.
facetrix::testing::DatabaseDump records(const fs::path& file) {
    return facetrix::testing::dumpDatabase(
        file, {"YK08_ACTUAL", "YK08_RECUT", "YK08_FACETWARE", "YK08_AGS", "YK08_AGSGOLD", "YK08_GIA", "YK08_IIDGR",
               "YK08_HA", "YK08_HRD09", "YK08_IGI", "YK08_USERLAB", "GIA_Facetware_SYM"});
}

void replaceValue(std::string& text, const std::string& key, const std::string& value) {
    const auto at = text.find("\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    const auto end = text.find('\r', at + 1);
    text.replace(at + 1, end - at - 1, key + "=" + value);
}

// The installation under installed/home with the sample stone recorded by a whole run.
void installWithSampleRecorded(const TempFolder& installed) {
    facetrix::testing::copyInstallation(installed.path() / "home");
    installed.write("home/GIAGrid.dat.part1", "12");
    installed.write("home/GIAGrid.dat.part2", "345");
    installed.write("home/GIAGrade.mdb.part1", "a");
    installed.write("home/GIAGrade.mdb.part2", "b");
    ASSERT_FALSE(runCut(installed.path(), -1));
}

// The names in the folder of copies under way ("1.bak.copy-Ab12Cd").
std::vector<std::string> copiesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".copy-") != std::string::npos)
            names.push_back(e.path().filename().string());
    return names;
}

}  // namespace

TEST(CrashSafety, ACutAtAnyStepLeavesTheDatabaseWholeWithOneStoneComplete) {
    // The previous stone: the sample, recorded by a whole run.
    TempFolder installed;
    installWithSampleRecorded(installed);
    if (HasFatalFailure()) return;
    const facetrix::testing::DatabaseDump previous = records(installed.path() / "home" / "Reports.mdb");
    ASSERT_TRUE(previous.whole);
    ASSERT_NE(previous.rows.find("SAMPLE-001"), std::string::npos);

    // Free pages enough that the next start compacts, and the next stone's export.
    {
        db::Connection reports;
        reports.open(installed.path() / "home" / "Reports.mdb");
        reports.execute("CREATE TABLE Filler (b BLOB)");
        for (int i = 0; i < 200; ++i) reports.execute("INSERT INTO Filler VALUES (zeroblob(4000))");
        reports.execute("DROP TABLE Filler");
        reports.close();
    }
    ASSERT_GT(db::freeShare(installed.path() / "home" / "Reports.mdb"), 0.25);
    std::string next = facetrix::testing::fileBytes(installed.path() / "home" / "Test.txt");
    replaceValue(next, "STONE_ID", "NEXT-002");
    replaceValue(next, "TABLE_PC", "56.80");
    installed.write("home/Test.txt", next);

    // The next stone recorded by a whole run.
    TempFolder whole;
    fs::copy(installed.path(), whole.path(), fs::copy_options::recursive);
    ASSERT_FALSE(runCut(whole.path(), -1));
    const facetrix::testing::DatabaseDump complete = records(whole.path() / "home" / "Reports.mdb");
    ASSERT_TRUE(complete.whole);
    ASSERT_NE(complete.rows.find("NEXT-002"), std::string::npos);
    ASSERT_NE(complete.rows, previous.rows);

    // What a cut leaves at each step: the files as they are just before the step.
    TempFolder copying, copies;
    fs::copy(installed.path(), copying.path(), fs::copy_options::recursive);
    const int steps = runCopyingAtEachStep(copying.path(), copies.path());
    EXPECT_EQ(records(copying.path() / "home" / "Reports.mdb").rows, complete.rows);
    for (int step = 0; step < steps; ++step) {
        const fs::path left = copies.path() / std::to_string(step);
        // The next start finds the database as the cut left it, and must see it whole.
        const facetrix::testing::DatabaseDump after = records(left / "Reports.mdb");
        EXPECT_TRUE(after.whole) << "cut after " << step << " steps";
        EXPECT_TRUE(after.rows == previous.rows || after.rows == complete.rows)
            << "cut after " << step << " steps: a stone's records are partly written";
        if (fs::exists(left / "1.bak")) {
            EXPECT_TRUE(db::databaseIsWhole(left / "1.bak")) << "cut after " << step << " steps";
        }
    }
    EXPECT_GT(steps, 10);
    std::cout << "cut at " << steps << " steps\n";

    // Real cuts at some steps (the first, every 100th, the last) leave what the copies hold.
    std::vector<int> cutAt{0, steps - 1};
    for (int step = 100; step < steps - 1; step += 100) cutAt.push_back(step);
    for (const int step : cutAt) {
        TempFolder at;
        fs::copy(installed.path(), at.path(), fs::copy_options::recursive);
        ASSERT_TRUE(runCut(at.path(), step)) << "the run was not cut at step " << step;
        const fs::path left = copies.path() / std::to_string(step);
        const fs::path home = at.path() / "home";
        const auto cut = records(home / "Reports.mdb"), copied = records(left / "Reports.mdb");
        EXPECT_EQ(cut.whole, copied.whole) << "step " << step;
        EXPECT_EQ(cut.rows, copied.rows) << "step " << step;
        EXPECT_EQ(fs::exists(home / "1.bak"), fs::exists(left / "1.bak")) << "step " << step;
        if (fs::exists(home / "1.bak") && fs::exists(left / "1.bak")) {
            EXPECT_EQ(records(home / "1.bak").rows, records(left / "1.bak").rows) << "step " << step;
        }
    }
    // One step more than there are: the run is not cut.
    TempFolder whole2;
    fs::copy(installed.path(), whole2.path(), fs::copy_options::recursive);
    EXPECT_FALSE(runCut(whole2.path(), steps));
}

TEST(CrashSafety, TheNextStartRemovesTheCopyACutLeftBesideTheBackup) {
    TempFolder installed;
    installWithSampleRecorded(installed);
    if (HasFatalFailure()) return;
    const auto previous = records(installed.path() / "home" / "Reports.mdb");
    // The first cut that leaves the start-up backup's copy under way.
    for (int steps = 0; steps < 100; ++steps) {
        TempFolder at;
        fs::copy(installed.path(), at.path(), fs::copy_options::recursive);
        const fs::path home = at.path() / "home";
        ASSERT_TRUE(runCut(at.path(), steps)) << "the road ended before a copy was cut, after " << steps << " steps";
        const auto left = copiesIn(home);
        if (left.empty()) continue;
        for (const auto& name : left) EXPECT_EQ(name.rfind("1.bak.copy-", 0), 0u) << name;

        ASSERT_FALSE(runCut(at.path(), -1));
        EXPECT_EQ(copiesIn(home), std::vector<std::string>{});
        EXPECT_TRUE(db::databaseIsWhole(home / "1.bak"));
        EXPECT_TRUE(records(home / "Reports.mdb").whole);
        EXPECT_EQ(records(home / "1.bak").rows, previous.rows) << "the backup holds the stone before this start";
        return;
    }
    FAIL() << "no cut left a copy beside the backup";
}
