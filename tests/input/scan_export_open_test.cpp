// Opening a scan export through the menu and reloading the working copy.
#include "app/scan_export_open.h"

#include "common/recut_state.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "test_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::KeyValues;
using testing::TestProgram;

// Drives the menu's open and the reload of the working copy in a test program with its own home
// folder. A test puts an export into the archive folder, queues the file dialog's answer and only
// then calls MnuLoadHPData_Click; MnuLoadHPData_ClickK asks nothing and reads the working copy
// already there. Results are read from the input state, the captions, the recut panel, the
// symmetry tables, the files beside the program and the recorded prompts.
const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";

// The order of the members matters: program and archive are made from t, so t must be declared
// first.
struct Opening {
    TestProgram t;
    Program& program = t.program;
    std::filesystem::path archive = t.home / "Archive";
    Opening() {
        std::filesystem::create_directories(archive);
        // Two rows with the same file names but different folders and separators. The second
        // points to this test's archive and has _ and -, the signs by which AB12_3-.txt divides
        // into AB12 and 3.
        t.home.write("Stone_Export.txt",
                     "\".txt\",\"Test.txt\",\"/elsewhere/old\",\"#\",\"+\"\r\n\".txt\",\"Test.txt\",\"" +
                         archive.string() + "\",\"_\",\"-\"\r\n");
        // A working copy of another stone, with diameter 1, so that a test can tell whether an
        // open has replaced it.
        t.home.write("TEST.txt", "[NumericalParameters]\r\nDIAMETER_MM=1\r\n");
    }
    std::filesystem::path archived(const std::string& name, const std::filesystem::path& sample) {
        // Without an overwrite option copy_file fails on an existing target, so a name can be used
        // once in each Opening.
        std::filesystem::copy_file(sample, archive / name);
        return archive / name;
    }
};

TEST(MnuLoadHPData_Click, OpensTheChosenExportAsTheCurrentStone) {
    Opening o;
    const auto chosen = o.archived("AB12_3-.txt", kSamples / "older_generation.txt");
    o.t.dialogs.answerOpenFile(chosen.string());
    MnuLoadHPData_Click(o.program);
    const auto& in = o.program.input;
    EXPECT_TRUE(in.ExportOpenedByMenu);
    EXPECT_EQ(in.StoneId, "AB12");
    EXPECT_EQ(in.StoneIdCounter, "3");
    EXPECT_EQ(in.StoneIdWithCounter, "AB12_3-.txt");
    EXPECT_EQ(mainwin::stoneIdCaption(o.program), "Stone_ID= AB12_3-.txt-[L]");
    EXPECT_EQ(mainwin::windowCaption(o.program), "Tarvo Facetrix-Stone_ID= AB12_3-.txt-[L]");
    EXPECT_TRUE(o.t.home.read("TEST.txt") == o.t.home.read("Archive/AB12_3-.txt"));  // the copy keeps the name on disk
    EXPECT_TRUE(o.t.home.read("Test_sym.txt") == o.t.home.read("Archive/AB12_3-.txt"));
    EXPECT_EQ(in.CurrentStoneFile, chosen.string());
    EXPECT_EQ(in.StoneParams[stone::Diameter], "6.450");
    // The FacetWare record switches to the stone as measured and grades it again, which
    // keeps the weight to three decimals.
    EXPECT_EQ(o.program.recut.panel.loadedWeight(), "1.007C");
    // Graded as the export's cutting type, a round brilliant: this folder holds no grading
    // database, so no grade is given.
    EXPECT_EQ(o.program.recut.panel.loadedGrade(), "");
    // With no database to grade by, the panel's cells and the grade column of the recut table show
    // a dash.
    for (int i = 0; i <= 15; ++i) EXPECT_EQ(o.program.recut.panel.cell(i), "-") << i;
    for (int row = 0; row <= 14; ++row) EXPECT_EQ(o.program.symmetry.RecutSymDetailTable[row][3], "-") << row;
    // The stone has just been measured and not recut, so both records carry the same diameter.
    EXPECT_NE(o.t.home.read("DMC_Original.txt").find("Diameter,mm=6.450"), std::string::npos);
    EXPECT_NE(o.t.home.read("DMC_Recut.txt").find("Diameter,mm=6.450"), std::string::npos);
}

TEST(MnuLoadHPData_Click, CarbonTagOnlyFromTheMenu) {
    Opening o;
    o.t.dialogs.answerOpenFile(o.archived("CB7_1-.txt", kSamples / "newer_generation.txt").string());
    MnuLoadHPData_Click(o.program);
    // The open appends the tag; the report refresh at the end of the open puts it in front.
    EXPECT_EQ(mainwin::windowCaption(o.program), "[CARBON]Tarvo Facetrix-Stone_ID= CB7_1-.txt-[L]");
    // The working copy is still the newer generation's export, yet the reload leaves the tag off;
    // the stone's name from the menu stays.
    MnuLoadHPData_ClickK(o.program);
    EXPECT_EQ(mainwin::windowCaption(o.program), "Tarvo Facetrix-Stone_ID= CB7_1-.txt-[L]");
}

TEST(MnuLoadHPData_Click, CancelKeepsThePreviousStoneAnUnfitNameTakesTheExportsId) {
    Opening o;
    // No answer is queued, which the dialog reports as a cancel. The menu flag is set all the
    // same, so it does not tell that a stone is loaded; StoneLoaded does.
    MnuLoadHPData_Click(o.program);
    EXPECT_EQ(o.t.dialogs.prompts(), std::vector<std::string>{"You cancelled "});
    EXPECT_TRUE(o.program.input.ExportOpenedByMenu);
    EXPECT_FALSE(o.program.input.StoneLoaded);

    // A name left from an earlier stone. nodash.txt has neither separator, so the open must clear
    // this name, and the caption takes the id from the export itself.
    o.program.input.StoneIdWithCounter = "OLD_1-.txt";
    o.t.dialogs.answerOpenFile(o.archived("nodash.txt", kSamples / "older_generation.txt").string());
    MnuLoadHPData_Click(o.program);
    EXPECT_EQ(o.program.input.StoneIdWithCounter, "");
    EXPECT_EQ(mainwin::stoneIdCaption(o.program), "Stone_ID= SAMPLE-001");
    EXPECT_TRUE(o.program.input.StoneLoaded);
}

// A read-only export (a scanner's archive, a shared folder) opened: its copies beside the
// program are the program's own working files, which its owner may read and write; the
// export keeps its own permissions.
TEST(MnuLoadHPData_Click, ACopiedReadOnlyExportIsAWorkingFileTheProgramMayWrite) {
    namespace fs = std::filesystem;
    Opening o;
    const auto chosen = o.archived("AB12_3-.txt", kSamples / "older_generation.txt");
    // Only read rights remain, for everyone. A copy that took them over could not be written by
    // the next open.
    fs::permissions(chosen, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    o.t.dialogs.answerOpenFile(chosen.string());
    MnuLoadHPData_Click(o.program);
    ASSERT_TRUE(o.program.input.StoneLoaded);
    for (const char* copy : {"TEST.txt", "Test_sym.txt"}) {
        const auto perms = fs::status(o.t.home / copy).permissions();
        EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none) << copy;
        EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none) << copy;
    }
    // The right to write is given to the copies alone; the chosen file stays read-only.
    EXPECT_EQ(fs::status(chosen).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST(MnuLoadHPData_Click, ATypedNameThatDoesNotExistEndsAtTheReader) {
    Opening o;
    const std::string before = o.t.home.read("TEST.txt");
    // The path is only put together, not passed through archived, so there is no such file. The
    // working copy must stay as it was, and the reader's message is the one prompt.
    o.t.dialogs.answerOpenFile((o.archive / "AB12_9-.txt").string());
    MnuLoadHPData_Click(o.program);
    EXPECT_EQ(o.t.home.read("TEST.txt"), before);
    EXPECT_FALSE(o.program.input.StoneLoaded);
    EXPECT_TRUE(o.program.input.CurrentStoneFile.empty());
    EXPECT_EQ(o.t.dialogs.prompts(),
              std::vector<std::string>{"Failed to open/load file\r\nPlease check the path or file."});
}

TEST(MnuLoadHPData_ClickK, CopiesTheActualSymmetrySideToTheRecutSide) {
    Opening o;
    // Where file names ignore letter case, test.txt is the TEST.txt the fixture wrote, and the
    // copy would fail without the overwrite option.
    std::filesystem::copy_file(kSamples / "older_generation.txt", o.t.home / "test.txt",
                               std::filesystem::copy_options::overwrite_existing);
    auto& sym = o.program.symmetry;
    // The grade in row 22 moves from column 4 to column 0 of the recut table, while row 5 keeps
    // its columns. The old x in row 5 must give way to an empty cell, and row 24 lies outside what
    // is copied.
    sym.SymDetailTable[22][4] = "GIA-E";
    sym.SymDetailTable[5][2] = "0.3";
    sym.RecutSymDetailTable[5][4] = "x";
    sym.RecutSymDetailTable[24][0] = "kept";
    MnuLoadHPData_ClickK(o.program);
    EXPECT_EQ(sym.RecutSymDetailTable[22][0], "GIA-E");
    EXPECT_EQ(sym.RecutSymDetailTable[5][2], "0.3");
    EXPECT_EQ(sym.RecutSymDetailTable[5][4], "");
    EXPECT_EQ(sym.RecutSymDetailTable[24][0], "kept");
    // The reload keeps the export's four decimals, where an open through the menu shows 1.007C.
    EXPECT_EQ(o.program.recut.panel.loadedWeight(), "1.0065C");
    EXPECT_FALSE(o.program.input.ExportOpenedByMenu);
}

}  // namespace
}  // namespace facetrix
