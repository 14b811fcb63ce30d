// Hostile scan exports through the built program, as a scanner or a user could leave
// them beside it (and a missing one, or settings the program cannot read): each run ends
// with its exit code and a clear message, grades nothing, and leaves the reports database
// whole with the previous stone's records as they were.
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::DatabaseDump;
using facetrix::testing::dumpDatabase;
using facetrix::testing::fileBytes;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

// The exit code a Case expects unless it names its own. The two cases in which no export can be
// found expect 1 instead, and the row id test requires only that the code differs from this one.
constexpr int kRefused = 3;

// The sample export with some keys set to other values (nullptr removes the key).
std::string sampleWith(const std::string& sample, const std::map<std::string, const char*>& changes) {
    // Works line by line, so unchanged lines keep their exact bytes, line ends included. Keys are
    // compared whole and with case: a change to TABLE_PC leaves TABLE_PC_1 alone. A key the sample
    // lacks is not added, so such a change would leave the sample as it was.
    std::string out;
    std::size_t pos = 0;
    while (pos < sample.size()) {
        std::size_t end = sample.find('\n', pos);
        // The end lies after the newline, so the line carries its own ending. A last line without
        // one ends at the sample's size; adding 1 to npos would wrap to 0 and the loop would start
        // over without end.
        end = end == std::string::npos ? sample.size() : end + 1;
        const std::string line = sample.substr(pos, end - pos);
        pos = end;
        const auto eq = line.find('=');
        // A line without "=", such as a section header, counts as unchanged. The test on eq is
        // needed because substr(0, npos) would look up the whole line as a key.
        const auto it = eq == std::string::npos ? changes.end() : changes.find(line.substr(0, eq));
        // Three outcomes: a key not listed keeps its line, a listed key with a value gets a new
        // line, and a listed key with nullptr falls through both branches, which drops the line.
        if (it == changes.end())
            out += line;
        else if (it->second)
            out += it->first + "=" + it->second + "\r\n";
    }
    return out;
}

// The first call lays out the folder and runs the program on the sample; later calls in the same
// process reuse that result. Tests therefore work on copies made with copyTo and leave this folder
// untouched. A failed sample run does not throw here but shows in goodExit, which the tests assert
// before they use the rest.
const InstalledFolder& installed() { return installedFolder(); }

// One run that must be refused: how its export is made and what the program must answer. The
// defaults suit a run without windows that ends with kRefused, so an entry gives the last two
// fields just where it differs.
struct Case {
    const char* name;
    // Called when nothing stands at exportFile, so it may create a file, a folder, a pipe or a
    // link there, or leave the place empty. The sample is passed in for the cases that alter it.
    std::function<void(const fs::path& exportFile, const std::string& sample)> make;
    const char* message;  // a part of the message on standard error
    bool windowed = false;
    int exitCode = kRefused;
};

// The lambda keeps its own copy of the text, since it runs long after the table entry was built.
// Binary mode writes "\r\n" as given, and the temporary stream closes at the end of the statement,
// so the file is complete before the program starts.
auto bytes(std::string text) {
    return [text](const fs::path& file, const std::string&) { std::ofstream(file, std::ios::binary) << text; };
}
// The map holds bare pointers, which stay valid until the case runs because the tables pass string
// literals. A value built at run time would have to outlive the whole table.
auto keys(std::map<std::string, const char*> changes) {
    return [changes](const fs::path& file, const std::string& sample) {
        std::ofstream(file, std::ios::binary) << sampleWith(sample, changes);
    };
}

// The sample with lines added at its end.
auto appended(std::string lines) {
    // Relies on the sample ending with a line break; otherwise the first added text would join its
    // last line. Added lines belong to the sample's last section unless they open one of their
    // own, as the case with [Other] does.
    return [lines](const fs::path& file, const std::string& sample) {
        std::ofstream(file, std::ios::binary) << sample << lines;
    };
}
// The settings file of the run whose scan export is at exportFile.
fs::path settingsOf(const fs::path& exportFile) { return exportFile.parent_path().parent_path() / "settings.ini"; }

// Little-endian, made by putting a zero byte after each character, which is right for ASCII text
// alone. "Ab" becomes 41 00 62 00, with FF FE in front when mark is set.
std::string utf16(const std::string& text, bool mark) {
    std::string out = mark ? std::string("\xFF\xFE") : std::string();
    for (char c : text) out += std::string{c, '\0'};
    return out;
}

// The case's export beside a copy of the installed folder after the sample's run: the run
// ends with the case's exit code and message, grades nothing and keeps the previous stone.
void expectRefused(const Case& c) {
    // All cases share the checks below, so a failure could not be told apart without the case's
    // name in its trace.
    SCOPED_TRACE(c.name);
    const InstalledFolder& home = installed();
    // A folder per case keeps one case's files and database changes out of the next.
    TempFolder at;
    home.copyTo(at.path());
    const fs::path exportFile = at.path() / "home" / "Test.txt";
    // The copy brings the good export along. It has to go first: a folder, pipe or link cannot be
    // created where a file stands, and the case that makes nothing needs the place empty.
    fs::remove(exportFile);
    c.make(exportFile, home.sample);

    const auto result = InstalledFolder::run(at.path(), c.windowed);
    // Opening a pipe that has no writer blocks a plain reader, so a program that did not look at
    // the file's kind first would hang here until the 60 seconds that run allows are over.
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    // A match anywhere in the error output is enough, so a case can give just the telling part of
    // the message and leave out paths.
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out.find("Excellent"), std::string::npos) << "nothing graded:\n" << result.out;
    const DatabaseDump after = dumpDatabase(at.path() / "home" / "Reports.mdb");
    EXPECT_TRUE(after.whole);
    // The copy started from the same database that home.before was dumped from, so a difference
    // comes from this run. EXPECT_TRUE around the comparison prints this message on a failure and
    // not both sets of rows.
    EXPECT_TRUE(after.rows == home.before.rows) << "the previous stone's records are as they were";
}

}  // namespace

// The assertions come first because every case is measured against what the sample's run left
// behind. If that run had failed, the comparisons would prove nothing, so the test stops there.
TEST(HostileExports, RefusedWithAMessageAndThePreviousStoneKept) {
    const InstalledFolder& home = installed();
    ASSERT_EQ(home.goodExit, 0) << "the sample stone's run";
    ASSERT_TRUE(home.before.whole);
    // One record must be there before the cases start: with an empty table, "the records are as
    // they were" would hold even if the program had kept nothing.
    const auto actual = home.before.counts.find("YK08_ACTUAL");
    ASSERT_TRUE(actual != home.before.counts.end() && actual->second == 1) << "the previous stone's record";

    // The same bytes on each run. 7919 is odd, so any 256 successive values of i give each byte
    // value once, zero and control bytes included; the sequence starts 13, 252, 235.
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919 + 13) % 256);
    // Most entries change one thing in the good sample, so the refusal can be traced to that
    // change. The messages separate two stages: the way a number is written is judged before its
    // range. 1e308 fits a double and 5.630e1 is a plausible table, yet both are refused for their
    // exponent, while 123456789012345 is written plainly and is refused as an impossible value.
    const std::vector<Case> cases = {
        {"empty file", bytes(""), "has no [NumericalParameters] section"},
        {"binary junk", bytes(junk), "is not readable text"},
        {"UTF-16 with its mark", [](auto& f, auto& s) { std::ofstream(f, std::ios::binary) << utf16(s, true); },
         "is not readable text"},
        {"UTF-16 without a mark", [](auto& f, auto& s) { std::ofstream(f, std::ios::binary) << utf16(s, false); },
         "is not readable text"},
        {"a control character", bytes("[NumericalParameters]\r\nDIAMETER_MM=6.45\x01\r\n"), "is not readable text"},
        {"keys without a section",
         [](auto& f, auto& s) { std::ofstream(f, std::ios::binary) << s.substr(s.find('\n') + 1); },
         "has no [NumericalParameters] section"},
        {"another section", bytes("[Other]\r\nDIAMETER_MM=6.45\r\nCUTTING_TYPE=Brilliant\r\n"),
         "has no [NumericalParameters] section"},
        {"a section and nothing in it", bytes("[NumericalParameters]\r\n"), "has no [NumericalParameters] section"},
        {"no measurement at all", bytes("[NumericalParameters]\r\nSTONE_ID=X\r\n"), "holds no readable measurements"},
        {"a folder", [](auto& f, auto&) { fs::create_directory(f); }, "is a folder"},
        {"a pipe", [](auto& f, auto&) { ::mkfifo(f.c_str(), 0600); }, "is not a regular file"},
        {"a link to a folder", [](auto& f, auto&) { fs::create_directory_symlink("/", f); }, "is a folder"},
        {"table beyond double", keys({{"TABLE_PC", "1e309"}}), "does not write: TABLE_PC=1e309"},
        {"table at the double's edge", keys({{"TABLE_PC", "1e308"}}), "does not write: TABLE_PC=1e308"},
        {"a table with an exponent, read as 56.3 or as 5.63", keys({{"TABLE_PC", "5.630e1"}}),
         "writes a number in a form a scanner does not write: TABLE_PC=5.630e1"},
        {"star of 20 digits", keys({{"STAR_RATIO_PC", "12345678901234567890"}}), "does not write: STAR_RATIO_PC"},
        {"star of 15 digits", keys({{"STAR_RATIO_PC", "123456789012345"}}), "impossible value: STAR_RATIO_PC"},
        {"lower girdle below the 32-bit range", keys({{"LENGTH_GIRDLE_FACET", "-2147483649"}}),
         "impossible value: LENGTH_GIRDLE_FACET"},
        {"an unlisted number beyond double", keys({{"KOZIBE_DEG", "1e309"}}), "does not write: KOZIBE_DEG"},
        {"an unlisted number too large", keys({{"DIAMOND_TILT", "99999"}}), "out of range: DIAMOND_TILT"},
        {"a facet's table wider than any stone", keys({{"TABLE_MM_1", "99999"}}), "impossible value: TABLE_MM_1=99999"},
        {"negative weight", keys({{"CORRECTED_MASS", "-0.5"}}), "impossible value: CORRECTED_MASS=-0.5"},
        {"negative scale weight", keys({{"CORRECTED_MASS", nullptr}, {"WEIGHT_4_CT", "-1"}}),
         "impossible value: WEIGHT_4_CT=-1"},
        {"diameter of 0", keys({{"DIAMETER_MM", "0"}}), "impossible value: DIAMETER_MM=0"},
        {"a diameter below what a scanner resolves", keys({{"DIAMETER_MM", "0.05"}}),
         "impossible value: DIAMETER_MM=0.05"},
        {"no diameter", keys({{"DIAMETER_MM", nullptr}}), "has no readable DIAMETER_MM"},
        {"a diameter that is no number", keys({{"DIAMETER_MM", "abc"}}), "not a number: DIAMETER_MM=abc"},
        {"a diameter with its unit", keys({{"DIAMETER_MM", "6.45mm"}}), "not a number: DIAMETER_MM=6.45mm"},
        {"a table that is no number", keys({{"TABLE_PC", "abc"}}), "not a number: TABLE_PC=abc"},
        {"a crown angle NaN", keys({{"CROWN_ANGLE_DEG", "NaN"}}), "not a number: CROWN_ANGLE_DEG=NaN"},
        {"a pavilion depth inf", keys({{"PAVILION_DEPTH_PC", "inf"}}), "not a number: PAVILION_DEPTH_PC=inf"},
        {"a pavilion angle of 89", keys({{"PAVILION_ANGLE_DEG", "89"}}), "impossible value: PAVILION_ANGLE_DEG=89"},
        {"one facet's pavilion angle of 89", keys({{"PAVILION_ANGLE_DEG_3", "89"}}),
         "impossible value: PAVILION_ANGLE_DEG_3=89"},
        {"a repeated key", appended("TABLE_PC=150\r\n"), "gives the key TABLE_PC more than once"},
        {"a key repeated in other letters", appended("table_pc=56.3\r\n"), "gives the key table_pc more than once"},
        {"a key repeated in another section", appended("[Other]\r\nTABLE_PC=57.30\r\n"),
         "gives the key TABLE_PC more than once"},
        {"a line without = after a key", appended("150\r\n"), "no KEY=value after"},
        {"a value without its key", appended("=5\r\n"), "no KEY=value (a value without its key): =5."},
        {"a header without its ]",
         [](auto& f, auto& s) {
             // Cuts out the first "]" and joins the text around it, so "[NumericalParameters]"
             // loses its end and the lines below stay as they were. The sample must contain a "]":
             // with npos, close + 1 would be 0 and the sample would be written twice.
             const auto close = s.find(']');
             std::ofstream(f, std::ios::binary) << s.substr(0, close) << s.substr(close + 1);
         },
         "a section header without its closing ]: [NumericalParameters."},
        {"no cutting type", keys({{"CUTTING_TYPE", nullptr}}), "names no CUTTING_TYPE"},
        {"an unknown cutting type", keys({{"CUTTING_TYPE", "Tarvo"}}), "does not know: CUTTING_TYPE=Tarvo"},
        {"an export larger than 1 MiB", appended(";" + std::string(1 << 20, 'x') + "\r\n"), "is too large"},
        {"a settings file larger than 1 MiB",
         [](auto& f, auto& s) {
             // The export itself stays good, so the refusal can come from the settings file alone.
             std::ofstream(f, std::ios::binary) << s;
             // Written where run points FACETRIX_SETTINGS. The size is 2 + 1048577 + 1 = 1048580
             // bytes, just over 1 MiB (1048576), all in one line that starts with ";".
             std::ofstream(settingsOf(f), std::ios::binary) << "; " << std::string((1 << 20) + 1, 'x') << "\n";
         },
         "was not read: it is larger than"},
        {"no scan export", [](auto&, auto&) {}, "No scan export", false, 1},
        {"a link that leads nowhere", [](auto& f, auto&) { fs::create_symlink(f.parent_path() / "gone.txt", f); },
         "No scan export", false, 1},
        {"diameter beyond double", keys({{"DIAMETER_MM", "1e999"}}), "does not write: DIAMETER_MM"},
        {"crown angle above 90", keys({{"CROWN_ANGLE_DEG", "95"}}), "impossible value: CROWN_ANGLE_DEG=95"},
        {"pavilion angle below 0", keys({{"PAVILION_ANGLE_DEG", "-3"}}), "impossible value: PAVILION_ANGLE_DEG=-3"},
        {"decimal comma in the table", keys({{"TABLE_PC", "56,30"}}), "decimal comma: TABLE_PC=56,30"},
        {"decimal comma in the diameter", keys({{"DIAMETER_MM", "6,450"}}), "decimal comma: DIAMETER_MM=6,450"},
        {"no proportion",
         keys({{"TABLE_PC", nullptr},
               {"CROWN_ANGLE_DEG", nullptr},
               {"PAVILION_ANGLE_DEG", nullptr},
               {"TOTAL_DEPTH_PC", nullptr},
               {"CROWN_HEIGHT_PC", nullptr},
               {"PAVILION_DEPTH_PC", nullptr}}),
         "holds no readable proportions"},
    };
    // The checks inside are EXPECTs, so a failing case does not keep the later ones from running.
    for (const Case& c : cases) expectRefused(c);
}

// Every value a laboratory grades from is checked: deviations and offsets are numbers, each
// value lies in its physical range, the keys a round brilliant is graded from are there,
// and a main value agrees with its per-facet and millimetre values.
TEST(HostileExports, ImpossibleMissingOrContradictoryValuesAreRefused) {
    ASSERT_EQ(installed().goodExit, 0) << "the sample stone's run";
    // The contradictions come last and are isolated step by step. TABLE_PC=73 alone is 16.70 away
    // from its facets' 56.30, beyond the 1 allowed. With the four facets set to 73 as well, they
    // agree, and the millimetres are what is left to object: 3.631 / 6.450 * 100 = 56.29. The
    // crown angle of 35.60 tests close to the limit, 1.10 from 34.50. A message part ending in "=0
    // (" also pins where the quoted value ends.
    const std::vector<Case> cases = {
        {"a table deviation NaN", keys({{"TABLE_PC_DEV", "NaN"}}), "not a number: TABLE_PC_DEV=NaN"},
        {"a table deviation of text", keys({{"TABLE_PC_DEV", "abc"}}), "not a number: TABLE_PC_DEV=abc"},
        {"a pavilion angle spread inf", keys({{"PAVILION_ANGLE_DEG_DEV", "inf"}}),
         "not a number: PAVILION_ANGLE_DEG_DEV=inf"},
        {"a table offset -x", keys({{"OFFSET_GIRDLE_TABLE_PC", "-x"}}), "not a number: OFFSET_GIRDLE_TABLE_PC=-x"},
        {"an azimuth deviation of text", keys({{"CROWN_AZIMUTH_DEV_IDEAL_DEG_1", "abc"}}),
         "not a number: CROWN_AZIMUTH_DEV_IDEAL_DEG_1=abc"},
        {"a twist of text", keys({{"JUNCTION_BEZEL_TWIST_DEG_MIN", "x"}}),
         "not a number: JUNCTION_BEZEL_TWIST_DEG_MIN=x"},
        {"a pavilion angle of 60", keys({{"PAVILION_ANGLE_DEG", "60"}}),
         "impossible value: PAVILION_ANGLE_DEG=60 (a polished diamond's PAVILION_ANGLE_DEG lies from 25 to 55)"},
        {"a pavilion angle of 0", keys({{"PAVILION_ANGLE_DEG", "0"}}), "impossible value: PAVILION_ANGLE_DEG=0 ("},
        {"a table of 0", keys({{"TABLE_PC", "0"}}),
         "impossible value: TABLE_PC=0 (a polished diamond's TABLE_PC lies from 20 to 95)"},
        {"a crown angle of 0", keys({{"CROWN_ANGLE_DEG", "0"}}),
         "impossible value: CROWN_ANGLE_DEG=0 (a polished diamond's CROWN_ANGLE_DEG lies from 10 to 60)"},
        {"a total depth of 190", keys({{"TOTAL_DEPTH_PC", "190"}}),
         "impossible value: TOTAL_DEPTH_PC=190 (a polished diamond's TOTAL_DEPTH_PC lies from 25 to 120)"},
        {"a negative girdle", keys({{"GIRDLE_WIDE_BEZEL", "-1.2"}}),
         "impossible value: GIRDLE_WIDE_BEZEL=-1.2 (a polished diamond's GIRDLE_WIDE_BEZEL lies from 0 to 25)"},
        {"a negative narrow girdle", keys({{"GIRDLE_WIDE_NARROW_MIN", "-0.5"}}),
         "impossible value: GIRDLE_WIDE_NARROW_MIN=-0.5"},
        {"a negative spread", keys({{"TABLE_PC_DEV", "-0.25"}}),
         "impossible value: TABLE_PC_DEV=-0.25 (a polished diamond's TABLE_PC_DEV lies from 0 to 75)"},
        {"an offset wider than any stone", keys({{"OFFSET_TABLE_CULET_MM", "99999"}}),
         "impossible value: OFFSET_TABLE_CULET_MM=99999"},
        {"no table", keys({{"TABLE_PC", nullptr}}), "has no readable TABLE_PC: a round brilliant is not graded"},
        {"a table given as missing", keys({{"TABLE_PC", "-"}}), "has no readable TABLE_PC"},
        {"no crown angle", keys({{"CROWN_ANGLE_DEG", nullptr}}), "has no readable CROWN_ANGLE_DEG"},
        {"no pavilion angle", keys({{"PAVILION_ANGLE_DEG", nullptr}}), "has no readable PAVILION_ANGLE_DEG"},
        {"no smallest diameter", keys({{"DIAMETER_MM_MIN", nullptr}}), "has no readable DIAMETER_MM_MIN"},
        {"neither diameter extreme", keys({{"DIAMETER_MM_MIN", nullptr}, {"DIAMETER_MM_MAX", nullptr}}),
         "has no readable DIAMETER_MM_MAX: a round brilliant is not graded without it"},
        {"only the diameter and the table",
         bytes("[NumericalParameters]\r\nCUTTING_TYPE=Brilliant\r\nDIAMETER_MM=6.45\r\nTABLE_PC=56.3\r\n"),
         "has no readable PAVILION_ANGLE_DEG"},
        {"a table its facets contradict", keys({{"TABLE_PC", "73"}}),
         "gives TABLE_PC=73 where its per-facet values TABLE_PC_1 to TABLE_PC_4 give 56.30 on average (the values "
         "of one measure agree within 1)"},
        {"a table its millimetres contradict",
         keys({{"TABLE_PC", "73"},
               {"TABLE_PC_1", "73"},
               {"TABLE_PC_2", "73"},
               {"TABLE_PC_3", "73"},
               {"TABLE_PC_4", "73"}}),
         "gives TABLE_PC=73 where TABLE_MM=3.631 on DIAMETER_MM=6.450 gives 56.29"},
        {"a crown angle just beyond its facets", keys({{"CROWN_ANGLE_DEG", "35.60"}}),
         "gives CROWN_ANGLE_DEG=35.60 where its per-facet values CROWN_ANGLE_DEG_1 to CROWN_ANGLE_DEG_8 give 34.50"},
        {"a total depth its millimetres contradict", keys({{"TOTAL_DEPTH_PC", "64"}}), "gives TOTAL_DEPTH_PC=64 where"},
    };
    for (const Case& c : cases) expectRefused(c);
}

TEST(HostileExports, RefusedOnTheWindowedRoadWithoutADisplay) {
    // GTEST_SKIP leaves the test at once, before the shared folder is needed.
    if (!facetrix::testing::kProgramHasWindows) GTEST_SKIP() << "the program is built without windows";
    ASSERT_EQ(installed().goodExit, 0) << "the sample stone's run";
    // The flag true adds "--gui", and run sets Qt's offscreen platform, so no display is needed.
    // The checks are those of the runs without windows: a message that waited in a dialog for an
    // answer would show as a timeout.
    const std::vector<Case> cases = {
        {"windowed, without a display", keys({{"TABLE_PC", "1e309"}}), "does not write: TABLE_PC=1e309", true},
        {"windowed, a pipe", [](auto& f, auto&) { ::mkfifo(f.c_str(), 0600); }, "is not a regular file", true},
    };
    for (const Case& c : cases) expectRefused(c);
}

TEST(HostileExports, SettingsThatCannotBeSavedAreNamed) {
    ASSERT_EQ(installed().goodExit, 0) << "the sample stone's run";
    TempFolder at;
    installed().copyTo(at.path());
    // A plain file stands where the settings' folder should be.
    std::ofstream(at.path() / "blocker") << "";
    // A path that leads through a plain file cannot be created by any user, root included, which
    // removing write permission would not ensure.
    const fs::path settings = at.path() / "blocker" / "settings.ini";
    // The entry given here comes after the default FACETRIX_SETTINGS in the environment list and
    // wins over it.
    const auto result = InstalledFolder::run(at.path(), false, {"FACETRIX_SETTINGS=" + settings.string()});
    EXPECT_FALSE(result.timedOut);
    EXPECT_NE(result.err.find("Cannot write the settings file " + settings.string() + ": "), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("Settings changed in this run are not kept."), std::string::npos) << result.err;
    // The defaults the run could not store (the combination file's key, the user laboratory)
    // still serve it: every laboratory is graded and printed as with settings it can write
    // (a user whose home cannot be written).
    EXPECT_EQ(result.err.find("combination file"), std::string::npos) << result.err;
    EXPECT_EQ(result.exitCode, 0) << result.err;
    TempFolder clean;
    installed().copyTo(clean.path());
    // Both runs start from equal copies, so equal output shows that failing to save changed
    // nothing that is printed. The comparison is exact, so it also depends on the output not
    // naming the folder it ran in.
    EXPECT_EQ(result.out, InstalledFolder::run(clean.path(), false).out);
}

// Two leftovers share the ".copy-Ab12Cd" ending and differ in the name before it. The one named
// after the settings file must go and the other must stay, so a clearing that looked at the ending
// alone would fail.
TEST(HostileExports, ASettingsWriteCutShortIsClearedAtTheNextStart) {
    ASSERT_EQ(installed().goodExit, 0) << "the sample stone's run";
    TempFolder at;
    installed().copyTo(at.path());
    const fs::path settings = at.path() / "config" / "settings.ini";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings.parent_path() / "settings.ini.copy-Ab12Cd") << "; cut short\n";
    std::ofstream(settings.parent_path() / "notes.ini.copy-Ab12Cd") << "not ours";
    const auto result = InstalledFolder::run(at.path(), false, {"FACETRIX_SETTINGS=" + settings.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(fs::exists(settings.parent_path() / "settings.ini.copy-Ab12Cd"));
    EXPECT_TRUE(fs::exists(settings.parent_path() / "notes.ini.copy-Ab12Cd"));
    // The test did not create this file, so its presence shows that the run saved its settings
    // after the clearing.
    EXPECT_TRUE(fs::exists(settings));
}

// An export of the report killed part-way left its copy under way in the folder
// export_path.txt names: the next start removes it, in the folder itself and, with the
// flag of a folder per stone, in each stone's folder there; whole exports stay, and so do
// files not named as an export's (another program's copy, a name outside the folder's
// prefix).
TEST(HostileExports, AnExportCutShortIsClearedAtTheNextStart) {
    ASSERT_EQ(installed().goodExit, 0) << "the sample stone's run";
    // Hides the Case of the refusals within this test.
    struct Case {
        const char* exportPath;  // "$" stands for the export folder
        // Names relative to the export folder. Both lists are created before the run; the first
        // must survive it and the second must be gone.
        std::vector<std::string> present, removed;
    };
    // The text gives a path, an extension and, in some rows, a flag. In the first row B7.xlsx's
    // copy goes although the extension set is .pdf, while the copy of notes.txt stays. In the
    // second, "Exports" is no folder but the start of file names, so the copy of A12.pdf stays. In
    // the third, flag 1 reaches A12/ and B7/ but not A12/sub/.
    const Case cases[] = {
        {"$/\r\n.pdf\r\n0\r\n",
         {"A12.pdf", "A12(1).rtf", "notes.txt.copy-Ab12Cd", "A12.pdf.txt"},
         {"A12(1).pdf.copy-Ab12Cd", "A12.rtf.copy-Xy34Zw", "B7.xlsx.copy-Qq11Rr"}},
        {"$/Exports\r\n.xls\r\n",
         {"ExportsA12.xlsx", "A12.pdf.copy-Ab12Cd", "Other.xlsx.copy-Ab12Cd"},
         {"ExportsA12(1).xlsx.copy-Ab12Cd"}},
        {"$/\r\n.rtf\r\n1\r\n",
         {"A12/A12.rtf", "A12/A12.rtf.bak", "A12/sub/A12.rtf.copy-Ab12Cd"},
         {"A12/A12(1).rtf.copy-Ab12Cd", "B7/B7.pdf.copy-Xy34Zw", "A12.pdf.copy-Zz99Yy"}},
        // An existing folder named without its closing "/" takes the exports inside it.
        {"$/sub\r\n.pdf\r\n0\r\n", {"sub/A12.pdf"}, {"sub/A12(1).pdf.copy-Ab12Cd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exportPath);
        TempFolder at;
        installed().copyTo(at.path());
        const fs::path out = at.path() / "out";
        for (const auto* names : {&c.present, &c.removed})
            for (const std::string& name : *names) {
                // Also creates the folders that a row's names imply, which is how "sub" in the
                // last row exists before the program reads the path.
                fs::create_directories((out / name).parent_path());
                std::ofstream(out / name) << "some bytes";
            }
        std::string settings = c.exportPath;
        // Puts the real folder in place of the "$", so "$/Exports" becomes the out folder's path
        // followed by "/Exports"; the lines after it stay as they are.
        settings.replace(settings.find('$'), 1, out.string());
        std::ofstream(at.path() / "home" / "export_path.txt", std::ios::binary) << settings;
        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        for (const std::string& name : c.present) EXPECT_TRUE(fs::exists(out / name)) << name;
        for (const std::string& name : c.removed) EXPECT_FALSE(fs::exists(out / name)) << name;
    }
}

namespace {

// The texts of the first column of a query's rows.
std::vector<std::string> firstColumn(const fs::path& file, const std::string& sql) {
    // An open or a query that fails gives an empty list, which the caller's comparison with one
    // expected value reports as a mismatch.
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    // Read-only, so the check can neither alter the database nor create a missing one.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                values.emplace_back(sqlite3_column_text(s, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                                                              : "NULL");
        // Does nothing on the null statement that a failed prepare leaves.
        sqlite3_finalize(s);
    }
    // Stands outside the branch because SQLite usually hands out a handle even when opening fails,
    // and that handle must be closed too.
    sqlite3_close(db);
    return values;
}

}  // namespace

// The added key has the name of the tables' row id column, so a program that stored it like any
// other key would show 5 in place of 101.
TEST(HostileExports, AKeyOfTheExportNeverRewritesTheRowId) {
    // The main window's road of a round stone and the report window's road of an oval.
    struct Road {
        const char* sample;
        std::vector<std::string> tables;
    };
    const std::vector<Road> roads = {
        {"older_generation.txt", {"Round1", "Round2", "Round3", "Round4", "Round5", "Round6", "Round7"}},
        {"oval.txt", {"FancyRound1", "FancyRound2", "FancyRound3", "FancyRound4"}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.sample);
        TempFolder at;
        installed().copyTo(at.path());
        // Replaces the copied export with another sample, read from the source tree, and adds the
        // key at its end.
        std::ofstream(at.path() / "home" / "Test.txt", std::ios::binary)
            << fileBytes(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / road.sample) << "RID=5\r\n";
        const auto result = InstalledFolder::run(at.path(), false);
        // A refused export would leave the tables untouched and the checks below would say nothing
        // about the key, so a refusal has to be ruled out first. Other exit codes are accepted.
        EXPECT_NE(result.exitCode, kRefused) << result.err;
        for (const auto& table : road.tables)
            EXPECT_EQ(firstColumn(at.path() / "home" / "Reports.mdb", "SELECT RID FROM " + table),
                      std::vector<std::string>{"101"})
                << table;
    }
}
