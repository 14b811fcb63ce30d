// Stone files, DiamCalc files and the data export.
#include "input/stone_files.h"

#include "common/common_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "platform/db/connection.h"
#include "test_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::TestProgram;

// The two vectors differ in the diameter alone, 6.500 against 6.450, so a save or a read that
// swapped the two blocks would fail the comparison.
TEST(StoneFile, SavedStoneComesBackIdentical) {
    TestProgram t;
    auto& in = t.program.input;
    testing::fillWellCutStone(in.StoneParams);
    in.ActualParams = in.StoneParams;
    in.ActualParams[stone::Diameter] = "6.500";
    const auto target = (t.home / "stone.ykd").string();
    t.dialogs.answerSaveFile(target);
    MnuSaveYKData_Click(t.program);
    EXPECT_EQ(in.CurrentStoneFile, target);
    // The actual vector is written first: 6.500 stands only in it, and the six characters before
    // it are entry 0 and its comma.
    EXPECT_EQ(t.home.read("stone.ykd").find("6.500,"), 6u);
    const auto blocks = readStoneFile(target);
    EXPECT_EQ(blocks.actual, in.ActualParams);
    EXPECT_EQ(blocks.stone, in.StoneParams);

    in.StoneParams[stone::Diameter] = "6.000";  // the second save goes to the same file without a dialog
    MnuSaveYKData_Click(t.program);
    // The count covers both saves. The first one set CurrentStoneFile, and that path is what lets
    // the second go without asking.
    EXPECT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(readStoneFile(target).stone[1], "6.000");
}

// The save dialog filters on *.ykd, so a file saved under a bare name would not show up under that
// filter again.
TEST(StoneFile, SaveGivesANameWithoutExtensionTheOneOpenLists) {
    struct Case {
        const char* typed;
        const char* written;
    };
    // Only a name with no extension gets .ykd added. One that has an extension keeps it, even a
    // foreign one such as .dat.
    const Case cases[] = {{"stone", "stone.ykd"}, {"stone.ykd", "stone.ykd"}, {"stone.dat", "stone.dat"}};
    for (const auto& c : cases) {
        TestProgram t;
        testing::fillWellCutStone(t.program.input.StoneParams);
        t.dialogs.answerSaveFile((t.home / c.typed).string());
        MnuSaveYKData_Click(t.program);
        EXPECT_EQ(t.dialogs.calls().at(0).file().filter, "YKData File|*.ykd") << c.typed;
        EXPECT_EQ(t.program.input.CurrentStoneFile, (t.home / c.written).string()) << c.typed;
        // Reading back through the expected name shows that the file itself carries it, not just
        // CurrentStoneFile.
        EXPECT_EQ(readStoneFile(t.home / c.written).stone[1], "6.450") << c.typed;
    }
}

// Entries that the text does not reach must read "-", so that a gap cannot pass for a measured
// value.
TEST(StoneFile, ShortFilesLeaveNoValueOfAnotherStone) {
    TestProgram t;
    struct Case {
        const char* text;
        const char* actual2;
        const char* stone1;
        const char* stone2;
    };
    // A # parts the actual block from the stone block. With no # the single block serves as the
    // stone too, so "a0,a1" gives stone[1] = "a1"; with # in front the actual block is empty and
    // s0 is still entry 0 of the stone.
    const Case cases[] = {
        {"a0,a1,a2\r\n#\r\ns0,s1\r\n", "a2", "s1", "-"},
        {"a0,a1\r\n", "-", "a1", "-"},
        {"", "-", "-", "-"},
        {"#,s0,s1,s2", "-", "s1", "s2"},
    };
    // The cases share one file and one program on purpose: the a2 of the first case would show in
    // the second if anything were carried over.
    for (const auto& c : cases) {
        t.home.write("short.ykd", c.text);
        const auto blocks = readStoneFile(t.home / "short.ykd");
        EXPECT_EQ(blocks.actual[2], c.actual2) << c.text;
        EXPECT_EQ(blocks.stone[1], c.stone1) << c.text;
        EXPECT_EQ(blocks.stone[2], c.stone2) << c.text;
        EXPECT_EQ(blocks.stone.size(), 54u);
    }
    // Eighty values, 0 to 79, go in and 54 entries come out: the last one kept is "53", and 54 to
    // 79 are dropped.
    std::string longer;
    for (int i = 0; i < 80; ++i) longer += std::to_string(i) + ",";
    t.home.write("long.ykd", longer);
    EXPECT_EQ(readStoneFile(t.home / "long.ykd").actual.back(), "53");
}

// CurrentStoneFile names a scan export here, and a plain save would replace the measurements with
// a stone file. The save must therefore ask for a name instead of writing to the current path.
TEST(StoneFile, SaveDoesNotOverwriteAScanExport) {
    TestProgram t;
    const auto exportFile = t.home.writeExport("archive.txt", {{"DIAMETER_MM", "6.5"}});
    const std::string before = t.home.read("archive.txt");
    t.program.input.CurrentStoneFile = exportFile.string();
    MnuSaveYKData_Click(t.program);  // the dialog is cancelled: nothing is written
    EXPECT_EQ(t.home.read("archive.txt"), before);
    ASSERT_EQ(t.dialogs.calls().size(), 1u);
    EXPECT_EQ(t.dialogs.calls()[0].file().title, "Enter file name to Save As...");

    // Once a name is given, CurrentStoneFile moves off the export, so later saves go to the stone
    // file.
    t.dialogs.answerSaveFile((t.home / "stone.ykd").string());
    MnuSaveYKData_Click(t.program);
    EXPECT_EQ(t.home.read("archive.txt"), before);
    EXPECT_EQ(t.program.input.CurrentStoneFile, (t.home / "stone.ykd").string());
}

// Save As copies the text of Test.txt unchanged instead of writing the two vectors, and the copy
// becomes the current file. The window caption joins the stone id caption and the carbon mark,
// which is why both are set before the call.
TEST(StoneFile, SaveAsCopiesTheWorkingExport) {
    TestProgram t;
    t.home.writeExport("Test.txt", {{"STONE_ID", "X"}});
    t.program.input.IsCarbonExport = true;
    mainwin::setStoneIdCaption(t.program, "Stone_ID= X");
    t.dialogs.answerSaveFile((t.home / "copy.txt").string());
    MnuSaveAsYKData_Click(t.program);
    EXPECT_EQ(t.home.read("copy.txt"), t.home.read("Test.txt"));
    EXPECT_EQ(t.program.input.CurrentStoneFile, (t.home / "copy.txt").string());
    EXPECT_EQ(mainwin::windowCaption(t.program), "Tarvo Facetrix-Stone_ID= X[CARBON]");
    // The one answer was used up by the first call, so this dialog counts as cancelled.
    MnuSaveAsYKData_Click(t.program);
    EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{"You cancelled the save option"});
}

// Only the exact spelling "Princess" is written as "Prince"; "princess" passes through as it is.
// The second round also shows that the file is replaced, not appended to.
TEST(DiamCalc, WritesTheTenLines) {
    TestProgram t;
    auto& P = t.program.input.StoneParams;
    testing::fillWellCutStone(P);
    for (const char* shape : {"Princess", "princess"}) {
        P[stone::CuttingType] = shape;
        SaveFixDmc(t.program, "DMC_Recut");
        const std::string expected = std::string("[Cut]\r\nShape=") +
                                     (std::string(shape) == "Princess" ? "Prince" : "princess") +
                                     "\r\nDiameter,mm=6.450\r\nSecondDiameter,mm=6.460\r\nCrownAngle,deg=34.50\r\n"
                                     "PavilionAngle,deg=40.80\r\nTableDiameter,%=56.30\r\nGirdleBezel,%=3.40\r\n"
                                     "StarFacets,%=50.10\r\nLowerFacets,%=78.00\r\n";
        EXPECT_EQ(t.home.read("DMC_Recut.txt"), expected) << shape;
    }
}

// The export starts with the text of the working export, followed by the actual, recut and
// Facetware tables in that order, one NAME=value line for each column.
TEST(ExportData, AppendsTheRecordsTableByTable) {
    TestProgram t;
    t.home.writeExport("test.txt", {{"A", "1"}});
    auto& db = t.program.common.ReportConnection;
    replaceDatabase(db, t.home / "Reports.mdb");
    db.execute("CREATE TABLE YK08_ACTUAL (RID INTEGER, ACT_X TEXT)");
    db.execute("CREATE TABLE YK08_RECUT (RID INTEGER, RCT_X TEXT)");
    db.execute("CREATE TABLE YK08_FACETWARE (RID INTEGER, F TEXT)");
    db.execute("INSERT INTO YK08_ACTUAL VALUES (101, 'a')");
    db.execute("INSERT INTO YK08_RECUT VALUES (101, NULL)");
    t.dialogs.answerSaveFile((t.home / "export.txt").string());
    MnuExpData_Click(t.program);
    // A NULL leaves the value empty, as in "RCT_X=". A table without rows still lists its columns,
    // as "RID=" and "F=", so the set of keys stays the same.
    EXPECT_EQ(t.home.read("export.txt"),
              "[NumericalParameters]\r\nA=1\r\nRID=101\r\nACT_X=a\r\nRID=101\r\nRCT_X=\r\nRID=\r\nF=\r\n");
    MnuExpData_Click(t.program);
    EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{"You cancelled the export option"});
}

}  // namespace
}  // namespace facetrix
