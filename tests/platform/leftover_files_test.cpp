// Leftover temporary files: only names the program gives its temporary files are removed,
// and only when no process uses them any more.
#include "platform/leftover_files.h"

#include "platform/fs.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
namespace platform = facetrix::platform;

namespace {

// The plain names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no set order, so the names are sorted to let a
    // test compare the whole list with an expected list sorted the same way.
    std::sort(names.begin(), names.end());
    return names;
}

// A process that holds the file open until it is ended; ends it at the end of the scope.
class Holder {
public:
    explicit Holder(const fs::path& file) {
        // The pipe makes the constructor wait: the child writes one byte after its open, and the
        // parent's read blocks until that byte comes, so the file is already held when the
        // constructor returns.
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(file.c_str(), O_RDONLY);
            // A failed open is reported as '0' instead of ending the child silently, so the parent
            // fails on the value and doesn't wait for a byte.
            char c = fd >= 0 ? '1' : '0';
            (void)!::write(ready[1], &c, 1);
            ::pause();
            ::_exit(0);
        }
        char c = 0;
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        EXPECT_EQ(c, '1') << "the holder opened the file";
        ::close(ready[0]);
        ::close(ready[1]);
    }
    // The child sleeps in pause() and has to be killed; waitpid then reaps it. A Holder declared
    // after its TempFolder is destroyed first, so the file is released before the folder goes.
    ~Holder() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would kill and reap the same child a second time.
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

private:
    pid_t pid_ = -1;
};

// The number of a process that has ended (reaped at once).
pid_t endedProcess() {
    const pid_t pid = ::fork();
    // The child leaves through _exit, so it runs none of the exit handlers and flushes none of the
    // buffers it got from the test process.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

}  // namespace

TEST(LeftoverFiles, CopiesCutShortAreRemovedUnlessInUseOrNotOurs) {
    TempFolder at;
    // Each ends in ".copy-" and exactly six letters or digits, after a target name that isn't
    // empty.
    const std::vector<std::string> removed = {"1.bak.copy-Ab12Cd", "Test.txt.copy-000000", "Reports.mdb.copy-zzZZ99"};
    // Each name misses that form in one point or lacks it altogether: "Ab12Cde" has seven
    // characters, "!" is neither letter nor digit, and "Copy" differs in case.
    const std::vector<std::string> kept = {
        "1.bak",
        "1.bak.copy-Ab12C",  // five characters
        "1.bak.copy-Ab12C!",
        ".copy-Ab12Cd",  // no target name
        "1.bak.copy-Ab12Cde",
        "1.bak.Copy-Ab12Cd",
        "notes.txt",
    };
    for (const auto& name : removed) at.write(name, "x");
    for (const auto& name : kept) at.write(name, "x");
    // A folder and a link of the copy's form, and a copy another process still writes.
    fs::create_directory(at.path() / "old.copy-abcdef");
    // The text is read back at the end, to show that the link's target was not changed through the
    // link.
    const auto target = at.write("linked.txt", "mine");
    fs::create_symlink(target, at.path() / "link.copy-abcdef");
    const auto busy = at.write("Test_sym.txt.copy-Busy01", "x");
    // "Busy01" fits the form, so only the child's open descriptor keeps this file. The holder must
    // live past the removal below.
    const Holder holder(busy);

    const auto gone = platform::removeLeftoverCopies(at.path());
    std::vector<std::string> goneNames;
    for (const auto& file : gone) goneNames.push_back(file.filename().string());
    std::sort(goneNames.begin(), goneNames.end());
    auto expectedGone = removed;
    std::sort(expectedGone.begin(), expectedGone.end());
    EXPECT_EQ(goneNames, expectedGone);

    // The full listing is compared, so a file wrongly removed and a file wrongly added both fail:
    // seven kept names and four more.
    auto expectedLeft = kept;
    for (const char* name : {"old.copy-abcdef", "linked.txt", "link.copy-abcdef", "Test_sym.txt.copy-Busy01"})
        expectedLeft.push_back(name);
    std::sort(expectedLeft.begin(), expectedLeft.end());
    EXPECT_EQ(namesIn(at.path()), expectedLeft);
    EXPECT_EQ(at.read("linked.txt"), "mine");
}

TEST(LeftoverFiles, FilesOfEndedProcessesAreRemovedThoseOfRunningOnesStay) {
    TempFolder at;
    const std::string ended = std::to_string(endedProcess());
    const std::string self = std::to_string(::getpid());
    // The parent shows that any running process protects its files, not just the caller.
    const std::string parent = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool removed;
    };
    // A removed name is the prefix, an ended process's number, "-", further text and the ending.
    // The last rows break the number (an "x" before it, none at all, 0) or put text before the
    // prefix.
    const std::vector<Case> cases = {
        {"facetrix-report-" + ended + "-1-2.bmp", true},
        {"facetrix-report-" + ended + "-1.bmp", true},
        {"facetrix-report-" + self + "-1-2.bmp", false},    // this process
        {"facetrix-report-" + parent + "-1-2.bmp", false},  // a running process
        {"facetrix-report-" + ended + ".bmp", false},       // no "-" after the number
        {"facetrix-report-" + ended + "-1-2.png", false},   // another ending
        {"facetrix-report-x" + ended + "-1.bmp", false},
        {"facetrix-report--1-2.bmp", false},
        {"facetrix-report-0-1.bmp", false},
        {"my-facetrix-report-" + ended + "-1.bmp", false},
    };
    for (const Case& c : cases) at.write(c.name, "x");
    // The name alone would qualify; being a folder is what keeps it.
    fs::create_directory(at.path() / ("facetrix-report-" + ended + "-9-9.bmp"));

    platform::removeFilesOfEndedProcesses(at.path(), "facetrix-report-", ".bmp");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(at.path() / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(at.path() / ("facetrix-report-" + ended + "-9-9.bmp")));
}

TEST(LeftoverFiles, CopiesOfOneTargetLeaveOtherFilesOfItsFolder) {
    TempFolder at;
    const auto target = at.write("settings.ini", "[k]\n");
    at.write("settings.ini.copy-Ab12Cd", "cut short");
    // In turn: a valid copy of another target, a suffix of five characters, and a name that
    // contains the target's name but doesn't begin with it.
    const std::vector<std::string> kept = {"other.ini.copy-Ab12Cd", "settings.ini.copy-Ab12C",
                                           "xsettings.ini.copy-Ab12Cd"};
    for (const auto& name : kept) at.write(name, "x");
    const auto busy = at.write("settings.ini.copy-Busy01", "x");
    const Holder holder(busy);

    const auto gone = platform::removeLeftoverCopiesOf(target);
    // ASSERT stops the test here, since gone[0] must not be read from an empty list.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0].filename(), "settings.ini.copy-Ab12Cd");
    auto expectedLeft = kept;
    for (const char* name : {"settings.ini", "settings.ini.copy-Busy01"}) expectedLeft.push_back(name);
    std::sort(expectedLeft.begin(), expectedLeft.end());
    EXPECT_EQ(namesIn(at.path()), expectedLeft);
}
