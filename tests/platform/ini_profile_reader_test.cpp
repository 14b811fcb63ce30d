// The profile reader's buffer rules and matching rules, and the section reader.

#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "platform/ini.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace facetrix::platform {
namespace {

// Checks how values are looked up in profile files and how long a reading stays good. Section and
// key match without regard to case, blanks and a matching pair of quotes come off the value, and
// the result is cut to the buffer size given by the caller. Whole sections can be read as a list
// or kept as a ProfileSectionReading. By default a lookup sees the file as it is now; a
// ProfileReadingScope holds the first reading, and a StampPass holds the first look at the file
// until this program changes it.
TEST(ProfileReader, FollowsTheBufferRules) {
    TempFolder dir;
    // Longer than the 255 buffer used in most cases, so the value has to be cut.
    const std::string long300(300, 'x');
    const auto file = dir.write("export.txt",
                                "; scanner export\r\n"
                                "[NumericalParameters]\r\n"
                                "CUTTING_TYPE=Brilliant\r\n"
                                "  Table_Pct  =  57.5  \r\n"
                                "EMPTY=\r\n"
                                "BLANKS=   \r\n"
                                "DOUBLE=\"a, b\"\r\n"
                                "SINGLE='quoted'\r\n"
                                "HALF=\"open\r\n"
                                "MIXED=\"a'\r\n"
                                "EQUALS=a=b\r\n"
                                "DUP=first\r\n"
                                "dup=second\r\n"
                                ";COMMENTED=yes\r\n"
                                "LONG=" +
                                    long300 +
                                    "\r\n"
                                    "[Other]\r\n"
                                    "OTHER_ONLY=1\r\n");
    const auto missing = dir.path() / "missing.txt";

    struct Case {
        const char* what;
        const char* section;
        const char* key;
        const char* def;
        // The size counts the terminator, so at most size - 1 characters come back: 4 gives "Bri",
        // and 1 gives nothing.
        std::size_t size;
        std::filesystem::path file;
        std::string expected;
    };
    // The default stands in for a missing key, section or file, not for a key whose value is
    // empty. The "-" makes the two apart: EMPTY gives "", NOPE gives "-". The default is cut to
    // the buffer just as a value is.
    const Case cases[] = {
        {"plain value", "NumericalParameters", "CUTTING_TYPE", "", 255, file, "Brilliant"},
        {"case of section and key", "numericalparameters", "cutting_type", "", 255, file, "Brilliant"},
        {"blanks around key and value", "NumericalParameters", "TABLE_PCT", "", 255, file, "57.5"},
        {"empty value gives nothing, not the default", "NumericalParameters", "EMPTY", "-", 255, file, ""},
        {"blank value gives nothing", "NumericalParameters", "BLANKS", "-", 255, file, ""},
        {"double quotes removed", "NumericalParameters", "DOUBLE", "", 255, file, "a, b"},
        {"single quotes removed", "NumericalParameters", "SINGLE", "", 255, file, "quoted"},
        {"unmatched quote kept", "NumericalParameters", "HALF", "", 255, file, "\"open"},
        {"different quotes kept", "NumericalParameters", "MIXED", "", 255, file, "\"a'"},
        {"value holds =", "NumericalParameters", "EQUALS", "", 255, file, "a=b"},
        {"first of two equal keys", "NumericalParameters", "DUP", "", 255, file, "first"},
        {"comment line is no key", "NumericalParameters", "COMMENTED", "-", 255, file, "-"},
        {"missing key gives the default", "NumericalParameters", "NOPE", "-", 255, file, "-"},
        {"missing key, empty default", "NumericalParameters", "NOPE", "", 255, file, ""},
        {"key of another section", "NumericalParameters", "OTHER_ONLY", "-", 255, file, "-"},
        {"missing section", "Nowhere", "CUTTING_TYPE", "-", 255, file, "-"},
        {"missing file", "NumericalParameters", "CUTTING_TYPE", "-", 255, missing, "-"},
        {"long value cut to the buffer", "NumericalParameters", "LONG", "", 255, file, long300.substr(0, 254)},
        {"value cut by a small buffer", "NumericalParameters", "CUTTING_TYPE", "", 4, file, "Bri"},
        {"default cut by a small buffer", "NumericalParameters", "NOPE", "default", 4, file, "def"},
        {"buffer of one holds only the terminator", "NumericalParameters", "CUTTING_TYPE", "", 1, file, ""},
    };
    for (const auto& c : cases) {
        const std::string got = getPrivateProfileString(c.section, c.key, c.def, c.size, c.file);
        EXPECT_EQ(got, c.expected) << c.what;
        // A section's reading finds the same values, without the buffer.
        const ProfileSectionReading reading(c.section, c.file);
        // The reading knows no buffer, so the cut is made here by hand. A case's size must be at
        // least 1, as 0 - 1 would wrap round and cut nothing.
        EXPECT_EQ(std::string(reading.value(c.key).value_or(c.def)).substr(0, c.size - 1), c.expected) << c.what;
    }
}

TEST(ProfileReader, AcceptsEveryLineEnd) {
    TempFolder dir;
    // The last text starts with a UTF-8 byte order mark, which must not hide the section on the
    // first line; it also mixes line ends and has none at its close.
    const char* texts[] = {
        "[S]\r\nA=1\r\nB=2\r\n",
        "[S]\nA=1\nB=2\n",
        "[S]\rA=1\rB=2\r",
        "\xEF\xBB\xBF[S]\nA=1\r\nB=2",
    };
    for (const char* text : texts) {
        const auto file = dir.write("f.ini", text);
        EXPECT_EQ(getPrivateProfileString("S", "A", "-", 255, file), "1") << text;
        EXPECT_EQ(getPrivateProfileString("S", "B", "-", 255, file), "2") << text;
    }
}

TEST(ProfileReader, ReadsAWholeSection) {
    TempFolder dir;
    const auto file =
        dir.write("f.ini", "[a]\nX=0\n[ S ]\nK1 = v1\n;no=1\nnoequals\nK2=\"v 2\"\n[T]\nK3=3\n[s]\nK4=4\n");
    // [ S ] and the later [s] count as one section, so K4 joins K1 and K2 in file order. K3
    // belongs to [T], and the comment line and the line without "=" give no entry.
    const std::vector<ProfileEntry> expected = {{"K1", "v1"}, {"K2", "v 2"}, {"K4", "4"}};
    EXPECT_EQ(readProfileSection("S", file), expected);
    EXPECT_TRUE(readProfileSection("S", dir.path() / "none.ini").empty());

    // A section's reading keeps what it read, whatever the file becomes.
    const ProfileSectionReading reading("s", file);
    dir.write("f.ini", "[S]\nK1=changed\n");
    EXPECT_EQ(reading.value("k1"), "v1");
    EXPECT_EQ(reading.value("K4"), "4");
    EXPECT_EQ(reading.value("K3"), std::nullopt);
    // A new reading goes to the file again, so it sees what the older one does not.
    EXPECT_EQ(ProfileSectionReading("S", file).value("K1"), "changed");
}

TEST(ProfileReader, SeesEveryChangeOfTheFileAndReadsNothingButFiles) {
    TempFolder dir;
    // Rewritten at once with the same size: the file's times may not move, its content did.
    for (const char* value : {"56", "57", "58"}) {
        const auto file = dir.write("t.ini", std::string("[N]\nTABLE_PC=") + value + "\n");
        EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), value);
    }
    std::filesystem::create_directory(dir.path() / "folder.ini");
    // An ordinary open of a pipe for reading waits for a writer, and none ever comes here. The
    // lookup must turn the pipe away, or the test would hang.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.ini").c_str(), 0600), 0);
    for (const char* name : {"folder.ini", "pipe.ini"}) {
        // A folder or a pipe counts like a missing file: the default for a key, an empty list for
        // a section.
        EXPECT_EQ(getPrivateProfileString("N", "K", "-", 255, dir.path() / name), "-") << name;
        EXPECT_TRUE(readProfileSection("N", dir.path() / name).empty()) << name;
    }
}

TEST(ProfileReader, AReadingScopeKeepsItsFirstReadingUntilTheOutermostEnds) {
    TempFolder dir;
    const auto file = dir.write("t.ini", "[N]\nTABLE_PC=56\n");
    {
        const ProfileReadingScope outer;
        EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "56");
        // Changes a value and adds a key, so a partly renewed reading would show as well.
        dir.write("t.ini", "[N]\nTABLE_PC=57\nCULET_PC=1\n");
        {
            const ProfileReadingScope inner;
            // The inner scope shares the reading of the outer one, and its end must not drop it;
            // the two checks after it rely on that.
            EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "56");
        }
        EXPECT_EQ(getPrivateProfileString("N", "CULET_PC", "-", 255, file), "-");
        // One entry is the old reading; the file on disk has two by now.
        EXPECT_EQ(readProfileSection("N", file).size(), 1u);
        // A file missing at its first lookup stays missing for the scope.
        EXPECT_EQ(getPrivateProfileString("N", "K", "-", 255, dir.path() / "later.ini"), "-");
        dir.write("later.ini", "[N]\nK=1\n");
        EXPECT_EQ(getPrivateProfileString("N", "K", "-", 255, dir.path() / "later.ini"), "-");
    }
    // With the outermost scope gone, both the changed file and the one that was missing are read
    // anew.
    EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "57");
    EXPECT_EQ(getPrivateProfileString("N", "K", "-", 255, dir.path() / "later.ini"), "1");
}

// Within a pass each file is looked at once: a change another program makes is seen by
// the next pass, a change of this program at once.
TEST(ProfileReader, APassLooksAtEachFileOnceAndSeesItsOwnChangesAtOnce) {
    TempFolder dir;
    const auto file = dir.write("t.ini", "[N]\nTABLE_PC=56\n");
    {
        const StampPass road;
        EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "56");
        // Longer than before, so any new look at the file would notice the change; the old value
        // therefore shows that no look took place.
        dir.write("t.ini", "[N]\nTABLE_PC=5700\n");  // another program
        EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "56");
        // Writing through the platform's own function makes the pass forget its look at this file,
        // which the test's direct writes do not.
        writeBytes(file, "[N]\nTABLE_PC=58\n");  // this program
        EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "58");
        dir.write("t.ini", "[N]\nTABLE_PC=5900\n");
        {
            // A pass begun inside another does not start afresh: it goes on with what the outer
            // one has seen.
            const StampPass inner;
            EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "58");
        }
        // The end of the inner pass leaves the outer one in force, and reading a whole section
        // follows the same rule as a single key.
        EXPECT_EQ(readProfileSection("N", file).at(0).value, "58");
    }
    EXPECT_EQ(getPrivateProfileString("N", "TABLE_PC", "-", 255, file), "5900") << "the next pass sees it";
}

}  // namespace
}  // namespace facetrix::platform
