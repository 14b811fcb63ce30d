// Files beside the program found without regard to case, names from data kept
// inside the folder, and the file operations the program relies on.

#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "support/temp_folder.h"
#include "vb/failure.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix::platform {
namespace {

// Checks how names are turned into files on a disk where case matters, and what the file
// operations leave behind. A ProgramFolder takes names with either kind of separator, looks for
// them in whatever spelling the disk has, and refuses names that would lead outside it. File
// stamps remember a look at a file for the length of a pass, so a change must be followed by
// forgetting the stamp. The file operations report failure by throwing vb::Failure, and the tests
// read the files back to see that a failed or finished operation left the right bytes. Each test
// works in a temporary folder of its own.
TEST(ProgramFolder, FindsAFileInAnySpelling) {
    TempFolder dir;
    dir.write("Test.txt", "export");
    dir.write("support/default_test.txt", "default");
    dir.write("Report/Brilliant-AGS.rpt", "report");
    const ProgramFolder folder(dir.path());

    struct Case {
        const char* name;
        std::filesystem::path expected;
        bool present;
    };
    // A name that matches nothing still gives a path, spelled as asked with its separators turned:
    // "Nowhere\\File.txt" becomes Nowhere/File.txt under the folder. That is why find and present
    // are checked side by side. A leading backslash means the folder itself, not the root of the
    // disk.
    const Case cases[] = {
        {"Test.txt", dir.path() / "Test.txt", true},
        {"TEST.TXT", dir.path() / "Test.txt", true},
        {"test.txt", dir.path() / "Test.txt", true},
        {"\\Test.txt", dir.path() / "Test.txt", true},
        {"Support\\Default_Test.TXT", dir.path() / "support" / "default_test.txt", true},
        {"REPORT/brilliant-ags.RPT", dir.path() / "Report" / "Brilliant-AGS.rpt", true},
        {"RoughValues.txt", dir.path() / "RoughValues.txt", false},
        {"Nowhere\\File.txt", dir.path() / "Nowhere" / "File.txt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folder.find(c.name), c.expected) << c.name;
        EXPECT_EQ(folder.present(c.name), c.present) << c.name;
    }

    // A folder named with a closing separator joins its files without a second one, the
    // path's text as the path itself would be joined.
    const ProgramFolder closed(dir.path() / "");
    // The texts are compared, not the paths: path equality goes by elements and would take a
    // doubled separator for a single one.
    for (const auto& c : cases) EXPECT_EQ(closed.find(c.name).native(), c.expected.native()) << c.name;

    // Now Test.txt and TEST.txt lie side by side, so a search without regard to case has two
    // candidates.
    dir.write("TEST.txt", "second spelling");
    EXPECT_EQ(folder.find("TEST.txt"), dir.path() / "TEST.txt") << "the exact spelling wins";
    // The name matches neither file exactly, yet both must go. Were one left, the next present
    // would find it under the other spelling.
    EXPECT_TRUE(folder.deleteIfPresent("test.TXT"));
    EXPECT_FALSE(folder.present("Test.txt")) << "every spelling deleted";
    // Nothing is left to delete, which is told by the result and not by a failure.
    EXPECT_FALSE(folder.deleteIfPresent("Test.txt"));
}

// Inside a pass a file is looked at once, until this program changes it (a database
// write forgets its file): each change forgets it again, however often.
TEST(FileStamps, AFileChangedAgainIsLookedAtAgain) {
    TempFolder dir;
    const auto file = dir.write("Reports.mdb", "1");
    // The pass must outlive the loop: it is what makes passStampOf answer from its first look.
    const StampPass pass;
    FileStamp stamp;
    // This first look stores size 1, the length of "1".
    ASSERT_TRUE(passStampOf(file, stamp));
    // Each text is one byte longer than the last, so the size alone tells an old look from a new
    // one.
    for (const char* bytes : {"22", "333", "4444"}) {
        dir.write("Reports.mdb", bytes);
        ASSERT_TRUE(passStampOf(file, stamp));
        // The file was written behind the stamp's back, so the stamp still has the size from the
        // round before: 1 against 2, then 2 against 3, then 3 against 4.
        EXPECT_NE(stamp.size, std::string(bytes).size()) << "not looked at anew within the pass";
        // From here the next look goes to the disk again, and its result is kept in turn until the
        // following round forgets it.
        forgetStamp(file.native());
        ASSERT_TRUE(passStampOf(file, stamp));
        EXPECT_EQ(stamp.size, std::string(bytes).size()) << bytes;
    }
}

TEST(ProgramFolder, TellsWhetherAnAbsolutePathExistsInAnySpelling) {
    TempFolder dir;
    dir.write("Tarvo/YK08.exe", "");
    dir.write("tarvo/other.txt", "");  // a second spelling of the folder, without the file
    const std::string root = dir.path().string();
    // Both Tarvo and tarvo exist, with different files in them. /Tarvo/other.txt is found although
    // that file lies in tarvo, so an exact match of the folder must not end the search. A closing
    // separator after a file is accepted, while a ".." part is refused even where the path it
    // leads to exists.
    const std::pair<std::string, bool> cases[] = {
        {root + "/Tarvo/YK08.exe", true},
        {root + "/TARVO/yk08.EXE", true},  // found through the folder that holds it
        {root + "/tarvo/other.TXT", true},
        {root + "/Tarvo/other.txt", true},  // each part in some spelling
        {root + "/Tarvo/YK08.exe/", true},
        {root + "/Tarvo/../Tarvo/YK08.exe", false},
        {root + "/Nowhere/YK08.exe", false},
        {"YK08.exe", false},  // relative
    };
    for (const auto& [path, exists] : cases) EXPECT_EQ(existsInAnySpelling(path), exists) << path;
}

// A name that comes from data may name one entry of the folder and nothing else. child therefore
// refuses separators of both kinds, the dot names and the empty name, where find lets subfolders
// through.
TEST(ProgramFolder, KeepsNamesFromDataInsideTheFolder) {
    TempFolder dir;
    dir.write("Photo.JPG", "jpeg");
    const ProgramFolder folder(dir.path());
    EXPECT_EQ(folder.child("photo.jpg"), dir.path() / "Photo.JPG");
    for (const char* bad : {"../x", "..", ".", "", "a/b", "..\\secret", "\\etc\\passwd", "/etc/passwd"})
        EXPECT_THROW(folder.child(bad), vb::Failure) << bad;
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and become the harmless "a".
    EXPECT_THROW(folder.child(std::string("a\0b", 3)), vb::Failure);
    // find accepts subfolders but no ".." part, and throws instead of answering that the file is
    // absent.
    EXPECT_THROW(folder.find("Report\\..\\..\\x"), vb::Failure);
}

TEST(ProgramFolder, IsLocatedFromTheCommandLineTheEnvironmentOrTheExecutable) {
    TempFolder dir;
    const std::string home = dir.path().string();
    // The option is accepted as two arguments here and as one joined by "=" below.
    const char* withOption[] = {"facetrix", "--home", home.c_str()};
    EXPECT_EQ(ProgramFolder::locate(3, withOption).path(), dir.path());
    const std::string joined = "--home=" + home;
    const char* withJoined[] = {"facetrix", joined.c_str()};
    EXPECT_EQ(ProgramFolder::locate(2, withJoined).path(), dir.path());

    // With no option the environment variable decides, and once that is unset the folder of the
    // running executable.
    const char* plain[] = {"facetrix"};
    ::setenv("FACETRIX_HOME", home.c_str(), 1);
    EXPECT_EQ(ProgramFolder::locate(1, plain).path(), dir.path());
    ::unsetenv("FACETRIX_HOME");
    EXPECT_EQ(ProgramFolder::locate(1, plain).path(), ProgramFolder::executableFolder());
    // Finding the test program by its file name shows that executableFolder is the folder that
    // holds it and not the working directory.
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder::executableFolder() / "test_platform"));
}

TEST(ProgramFolder, DriveRootComesFromTheEnvironment) {
    ::setenv("FACETRIX_DRIVE_ROOT", "/tmp/drive", 1);
    EXPECT_EQ(driveRoot(), "/tmp/drive");
    // A folder built without a drive root takes the one from the environment; a root passed to the
    // constructor is used as given.
    EXPECT_EQ(ProgramFolder("/opt/facetrix").driveRoot(), "/tmp/drive");
    ::unsetenv("FACETRIX_DRIVE_ROOT");
    // Without the variable the root of the file system is the drive root.
    EXPECT_EQ(driveRoot(), "/");
    EXPECT_EQ(ProgramFolder("/opt/facetrix", "/mnt/d").driveRoot(), "/mnt/d");
}

TEST(FileOperations, CopyDeleteAndWriteText) {
    TempFolder dir;
    const auto source = dir.write("a.txt", "new");
    // The old text is longer than the new one, so a copy that failed to shorten the target would
    // show its tail.
    const auto target = dir.write("b.txt", "old content");
    copyFile(source, target);
    EXPECT_EQ(dir.read("b.txt"), "new");
    try {
        copyFile(dir.path() / "none.txt", target);
        ADD_FAILURE() << "copy of a missing file";
    } catch (const vb::Failure& f) {
        // The number matters besides the throw: it tells a missing source from other failures.
        EXPECT_EQ(f.number(), vb::ErrorNumber::FileNotFound);
    }
    // A missing target folder is not created on the way.
    EXPECT_THROW(copyFile(source, dir.path() / "no" / "folder.txt"), vb::Failure);

    // A link in the target's place is replaced, never written through; a linked source is refused.
    const auto elsewhere = dir.write("elsewhere.txt", "keep");
    std::filesystem::create_symlink(elsewhere, dir.path() / "link.bak");
    copyFile(source, dir.path() / "link.bak");
    copyFileDurably(source, dir.path() / "link.bak");
    EXPECT_EQ(dir.read("elsewhere.txt"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "link.bak"));
    EXPECT_EQ(dir.read("link.bak"), "new");
    std::filesystem::create_symlink(elsewhere, dir.path() / "linked-source.txt");
    EXPECT_THROW(copyFile(dir.path() / "linked-source.txt", target), vb::Failure);

    writeLines(dir.path() / "lines.txt", {"one", "", "three"});
    // Every line gets CR LF, the empty one and the last included, so that appended lines start on
    // a line of their own.
    EXPECT_EQ(dir.read("lines.txt"), "one\r\n\r\nthree\r\n");
    appendLines(dir.path() / "lines.txt", {"four"});
    EXPECT_EQ(dir.read("lines.txt"), "one\r\n\r\nthree\r\nfour\r\n");
    // Appending to a file that does not exist creates it.
    appendLines(dir.path() / "fresh.txt", {"x"});
    EXPECT_EQ(dir.read("fresh.txt"), "x\r\n");
    EXPECT_THROW(writeLines(dir.path() / "no" / "folder.txt", {"x"}), vb::Failure);

    // The length keeps the leading zero byte in the string; the bytes must come back without any
    // change of text or line ends.
    writeBytes(dir.path() / "raw.bin", std::string("\0\x01\xFF", 3));
    EXPECT_EQ(readBytes(dir.path() / "raw.bin"), std::string("\0\x01\xFF", 3));
    EXPECT_THROW(readBytes(dir.path() / "none.bin"), vb::Failure);

    deleteFile(target);
    EXPECT_FALSE(std::filesystem::exists(target));
    // deleteFile treats a missing file as a failure, deleteIfPresent as a plain false.
    EXPECT_THROW(deleteFile(target), vb::Failure);
    EXPECT_FALSE(deleteIfPresent(target));
    EXPECT_TRUE(deleteIfPresent(source));
}

// A file written in one replace: the whole new text or the old one, never a mix, and no
// copy left beside it whichever way it ends.
TEST(FileOperations, ReplaceWithLinesPutsTheWholeTextInAtOnce) {
    TempFolder dir;
    // A temporary copy is recognised by ".copy-" in its name. The list is looked at once, at the
    // end, after the successes and the failures.
    const auto leftovers = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().find(".copy-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    };
    const auto file = dir.write("options.txt", "[Section]\r\nOld=1\r\nOther=2\r\nmore text without an end");
    // Mode 0640 is set on purpose: a new file put in the old one's place would have the mode of a
    // fresh file unless the old mode were carried over.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    // The old text is longer and its last line has no end, so any remainder of it would be seen.
    replaceWithLines(file, {"[Section]", "New=1"});
    EXPECT_EQ(dir.read("options.txt"), "[Section]\r\nNew=1\r\n");
    EXPECT_EQ(
        std::filesystem::status(file).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    replaceWithLines(dir.path() / "fresh.txt", {"x"});
    EXPECT_EQ(dir.read("fresh.txt"), "x\r\n");

    // A link in its place is replaced, never written through.
    const auto elsewhere = dir.write("elsewhere.txt", "keep");
    std::filesystem::create_symlink(elsewhere, dir.path() / "link.txt");
    replaceWithLines(dir.path() / "link.txt", {"new"});
    EXPECT_EQ(dir.read("elsewhere.txt"), "keep");
    EXPECT_EQ(dir.read("link.txt"), "new\r\n");

    // One that cannot be replaced (a folder in its place, no folder) stays as it was.
    std::filesystem::create_directory(dir.path() / "folder.txt");
    // A file cannot be renamed over a folder, so this fails late, when a copy may already have
    // been written and has to be removed.
    EXPECT_THROW(replaceWithLines(dir.path() / "folder.txt", {"x"}), vb::Failure);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.txt"));
    EXPECT_THROW(replaceWithLines(dir.path() / "no" / "options.txt", {"x"}), vb::Failure);
    EXPECT_TRUE(leftovers().empty());
}

// The names are created out of order and expected back as A, a2, b, c, with the subfolder left
// out. A missing folder gives an empty list and does not throw.
TEST(FileOperations, ListsPlainFilesInThePlatformsOrder) {
    TempFolder dir;
    for (const char* name : {"b.rpt", "A.rpt", "c.RPT", "a2.rpt"}) dir.write(name, "");
    std::filesystem::create_directory(dir.path() / "Folder");
    EXPECT_EQ(listFiles(dir.path()), (std::vector<std::string>{"A.rpt", "a2.rpt", "b.rpt", "c.RPT"}));
    EXPECT_TRUE(listFiles(dir.path() / "missing").empty());
}

}  // namespace
}  // namespace facetrix::platform
