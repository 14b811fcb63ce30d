// The DNA check and the master-stone check of the main window.
#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "export/dna_check.h"
#include "export/master_stone_check.h"
#include "export_test_program.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {
namespace {

using testing::ExportProgram;

// The colour numbers hold blue, green and red from the high byte to the low one, so 0x0000FFFF is
// full green plus full red, which is yellow. kLayout is the colour the marker has before any
// verdict.
constexpr forms::Color kYellow = 0x0000FFFF, kRed = 0x000000FF, kLayout = 0x00B1FFFA;

// The order has to match kFormatted, because rows are bound to these columns by position. The
// cases below rely on index 0 for the weight, 5 for the crown angle and 19 for the narrow girdle.
const char* const kDnaColumns =
    "WEIGHT_4_CT, TOTAL_DEPTH_MM, DIAMETER_MM, DIAMETER_MM_MIN, DIAMETER_MM_MAX, CROWN_ANGLE_DEG, "
    "PAVILION_DEPTH_MM, PAVILION_DEPTH_MM_MIN, PAVILION_DEPTH_MM_MAX, PAVILION_DEPTH_MM_1, PAVILION_ANGLE_DEG, "
    "PAVILION_ANGLE_DEG_1, HALVES_DEPTH_MM, HALVES_ANGLE_DEG_1, HALVES_ANGLE_DEG_16, GIRDLE_WIDE_BEZEL_MM, "
    "GIRDLE_WIDE_BEZEL_MM_MIN, GIRDLE_WIDE_BEZEL_MM_MAX, GIRDLE_WIDE_BONE_MM, GIRDLE_NARROW_MM";
// A row whose texts are already in the check's form, and the weight and crown angle
// that turn into it.
const std::vector<std::string> kFormatted = {"1.23", "3.97", "6.45", "6.44",  "6.46",  "34.5", "2.78",
                                             "2.77", "2.79", "2.78", "40.80", "40.80", "2.16", "42.2",
                                             "42.0", "0.22", "0.21", "0.23",  "0.22",  "0.09"};

struct DnaProgram : ExportProgram {
    // Fetching the main window here loads it before a test body runs, and that load opens the
    // installed reports database. makeTable() can therefore only replace the database afterwards,
    // through the program's own connection.
    frmgrading& w = program.forms.get<frmgrading>(program);
    void makeTable(const std::vector<std::vector<std::string>>& rows) {
        auto& maker = program.common.ReportConnection;
        replaceDatabase(maker, home() / "Reports.mdb");
        maker.execute("BEGIN");
        maker.execute(std::string("CREATE TABLE DNA_Check_Export (STONE_ID TEXT, ") + kDnaColumns + ")");
        for (const auto& row : rows) {
            std::vector<vb::Variant> values(row.begin(), row.end());
            std::string marks;
            // Builds one question mark per value, such as "?,?,?" for three, so the values are
            // bound and not pasted into the statement. STONE_ID is not in the list and stays null.
            for (size_t i = 0; i < row.size(); ++i) marks += i ? ",?" : "?";
            maker.execute(std::string("INSERT INTO DNA_Check_Export (") + kDnaColumns + ") VALUES (" + marks + ")",
                          values);
        }
        maker.execute("COMMIT");
    }
    std::vector<std::string> with(size_t index, const std::string& text) const {
        auto row = kFormatted;
        row[index] = text;
        return row;
    }
};

// The first row is rounded to the check's form and then looked for among all rows, itself
// included. A hit means the test fails. 1.2341 becomes 1.23, which differs from its own stored
// text, so that row alone passes; once kFormatted is added, it matches and the verdict turns.
TEST(DnaCheck, ReportsWhetherAnyRowHoldsTheFirstRowsFormattedValues) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        const char* caption;
        forms::Color colour;
    };
    DnaProgram base;
    // The rounding cases sit exactly on a half: 1.225 has to become 1.23 and 34.45 has to become
    // 34.5 to match kFormatted. In the case with 0.08 every other column agrees, so one difference
    // is enough to prevent a match. A "-" counts as 0 and is written 0.00.
    const Case cases[] = {
        {"already formatted matches itself", {kFormatted}, "TEST FAIL", kRed},
        {"more decimals", {base.with(0, "1.2341")}, "TEST PASS", kYellow},
        {"more decimals, another row formatted", {base.with(0, "1.2341"), kFormatted}, "TEST FAIL", kRed},
        {"halves away from zero", {base.with(0, "1.225"), kFormatted}, "TEST FAIL", kRed},
        {"one decimal for the crown", {base.with(5, "34.45"), kFormatted}, "TEST FAIL", kRed},
        {"one column differs", {base.with(0, "1.2341"), base.with(19, "0.08")}, "TEST PASS", kYellow},
        {"no number reads as 0", {base.with(19, "-"), base.with(19, "0.00")}, "TEST FAIL", kRed},
    };
    for (const auto& c : cases) {
        DnaProgram t;
        t.makeTable(c.rows);
        cmd_DNA_Click(t.program);
        EXPECT_EQ(t.w.dna_label.Caption(), c.caption) << c.name;
        EXPECT_EQ(t.w.dnaVerdictMarker.FillColor(), c.colour) << c.name;
    }
}

// Three ways to get no verdict. With an empty or missing table the marker keeps its layout colour.
// For a semi-polished stone the marker does turn yellow, but the caption is left alone.
TEST(DnaCheck, AnEmptyOrMissingTableOrASemiPolishedStoneChangesNoVerdict) {
    DnaProgram empty;
    empty.makeTable({});
    cmd_DNA_Click(empty.program);
    EXPECT_EQ(empty.w.dna_label.Caption(), "");
    EXPECT_EQ(empty.w.dnaVerdictMarker.FillColor(), kLayout);

    DnaProgram missing;
    missing.makeReportsDb({"CREATE TABLE Other (A TEXT)"});
    cmd_DNA_Click(missing.program);
    EXPECT_EQ(missing.w.dnaVerdictMarker.FillColor(), kLayout);

    DnaProgram semi;
    semi.makeTable({kFormatted});
    // A caption is set beforehand, so that an unchanged text can be told from one the check
    // cleared. The table would yield the same words, so the yellow marker is what shows that the
    // comparison was not made.
    semi.w.dna_label.setCaption("TEST FAIL");
    semi.program.input.SemiPolishedFlag = 1;
    cmd_DNA_Click(semi.program);
    EXPECT_EQ(semi.w.dna_label.Caption(), "TEST FAIL");
    EXPECT_EQ(semi.w.dnaVerdictMarker.FillColor(), kYellow);
}

TEST(DnaCheck, TheInstalledTablePasses) {
    DnaProgram t;  // on the installed reports database, which the main window's load opened
    cmd_DNA_Click(t.program);
    EXPECT_EQ(t.w.dna_label.Caption(), "TEST PASS");
}

struct MasterProgram : ExportProgram {
    frmgrading& w = program.forms.get<frmgrading>(program);
    // The main window is already loaded when this file is written, so the check has to read the
    // scan export when the button is pressed.
    void scan(const std::string& cuttingType) {
        write("Test.txt", "[NumericalParameters]\r\nCUTTING_TYPE=" + cuttingType +
                              "\r\nDIAMETER_MM=6.5\r\nTABLE_PC=56.75\r\nCROWN_ANGLE_DEG=34.5\r\n"
                              "PAVILION_ANGLE_DEG=41.0\r\n");
    }
    // Rows of key, reference and tolerance.
    void makeMaster(const std::vector<std::vector<std::string>>& rows) {
        auto& maker = program.common.ReportConnection;
        replaceDatabase(maker, home() / "Reports.mdb");
        maker.execute("BEGIN");
        maker.execute(
            "CREATE TABLE Master (RID INTEGER, Parameter TEXT, Reference TEXT, Measured REAL, "
            "Tolerance TEXT, Difference REAL, Result TEXT)");
        // Each row starts with the RID 9 and with null for the measurement, difference and result.
        // A RID that is still 9 afterwards proves that the check did not touch the row.
        for (const auto& row : rows)
            maker.execute("INSERT INTO Master (RID, Parameter, Reference, Tolerance) VALUES (9, ?, ?, ?)",
                          {row[0], row[1], row[2]});
        maker.execute("COMMIT");
    }
    // RID, measured value, difference and verdict of each row.
    std::vector<std::vector<std::string>> table() {
        // Reads back through the program's connection. Nulls become the word Null, so an unwritten
        // field cannot be mistaken for an empty text.
        db::Recordset rs;
        rs.open(program.common.ReportConnection, "select * from Master");
        std::vector<std::vector<std::string>> rows;
        for (; !rs.isEOF(); rs.moveNext()) {
            std::vector<std::string> row;
            for (int i : {0, 3, 5, 6}) row.push_back(rs.field(i).isNull() ? "Null" : rs.field(i).toText());
            rows.push_back(row);
        }
        return rows;
    }
};

TEST(MasterStoneCheck, WritesEachRowsMeasurementAndVerdictInPlace) {
    MasterProgram t;
    t.scan("Brilliant");
    // The rows cover a zero difference, one above its tolerance, one equal to it and a missing
    // key. For TABLE_PC, 56.75 less 56.5 is 0.25, more than 0.125. LGM_DEV is not in the scan, so
    // 0 against 2 differs by 2, which is within 3.
    t.makeMaster({{"DIAMETER_MM", "6.5", "0.25"},
                  {"TABLE_PC", "56.5", "0.125"},
                  {"CROWN_ANGLE_DEG", "34.25", "0.25"},
                  {"PAVILION_ANGLE_DEG", "40.5", "0.25"},
                  {"LGM_DEV", "2", "3"}});
    cmdMaster_Click(t.program);
    // OK, Not OK, OK (a difference equal to the tolerance), Not OK, OK (a missing key
    // measures 0): a failing row carries the failures before it plus 1.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "6.5", "0", "OK"},     {"1", "56.75", "0.25", "Not OK"},
        {"2", "34.5", "0.25", "OK"}, {"2", "41", "0.5", "Not OK"},
        {"3", "0", "2", "OK"},
    };
    EXPECT_EQ(t.table(), expected);
    EXPECT_EQ(t.program.app.ctype, "Brilliant");
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0],
              "Sorry !!! You may need to re-measure your master stone. \r"
              "Check whether you are measuring same stone and your master stone is clean.");
    EXPECT_EQ(t.w.cmdMaster.Caption(), "Master Stone");

    // A second press recomputes every row; the RIDs do not accumulate.
    cmdMaster_Click(t.program);
    // The second run starts from a table that already holds results, so equality shows that the
    // old figures and RIDs do not feed into the new ones.
    EXPECT_EQ(t.table(), expected);
}

// A difference equal to its tolerance is "OK" at the decimals the figures are written
// with, however the binary subtraction comes out (34.70 - 34.5 is 0.2000000000000028);
// one hundredth more is "Not OK". The button runs the check as the grader presses it.
TEST(MasterStoneCheck, ADifferenceEqualToItsToleranceIsOkAtTheFiguresDecimals) {
    struct Case {
        const char *reference, *tolerance, *verdict;
    };
    // The measured angle is 34.5 throughout, and references on both sides of it show that the sign
    // does not count. The tolerance keeps its own decimals: a difference of 0.2 exceeds 0.199,
    // which would pass if it were first rounded to 0.20.
    const Case cases[] = {{"34.70", "0.20", "OK"},    {"34.3", "0.2", "OK"},       {"34.71", "0.20", "Not OK"},
                          {"34.29", "0.2", "Not OK"}, {"34.7", "0.199", "Not OK"}, {"35", "0.5", "OK"}};
    for (const Case& c : cases) {
        MasterProgram t;
        t.scan("Brilliant");  // CROWN_ANGLE_DEG=34.5
        t.makeMaster({{"CROWN_ANGLE_DEG", c.reference, c.tolerance}});
        t.w.cmdMaster.click();
        const auto rows = t.table();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][3], c.verdict) << c.reference << " " << c.tolerance;
    }
}

TEST(MasterStoneCheck, TheMessageFollowsTheFailureCount) {
    // The cutting type names the shape whatever its letter case.
    struct Case {
        int failing;
        const char* start;
        const char* cuttingType;
    };
    // The counts sit at the edges of the groups: no failure brings congratulations, three still
    // ask for a new measurement, and four lead to the contact message.
    const Case cases[] = {{0, "Congratulations !!!", "Brilliant"},
                          {3, "Sorry !!!", "Brilliant"},
                          {4, "Please contact", "Brilliant"},
                          {0, "Congratulations !!!", "BRILLIANT"}};
    for (const auto& c : cases) {
        MasterProgram t;
        t.scan(c.cuttingType);
        std::vector<std::vector<std::string>> rows;
        // The scan's diameter is 6.5, so a reference of 7 is off by 0.5 and fails the tolerance of
        // 0.1, while 6.5 matches exactly. The failing rows come first.
        for (int i = 0; i < 5; ++i) rows.push_back({"DIAMETER_MM", i < c.failing ? "7" : "6.5", "0.1"});
        t.makeMaster(rows);
        cmdMaster_Click(t.program);
        ASSERT_EQ(t.dialogs.messages().size(), 1u) << c.failing;
        EXPECT_EQ(t.dialogs.prompts()[0].rfind(c.start, 0), 0u) << c.failing;
        EXPECT_EQ(t.dialogs.messages()[0].icon, platform::MsgBoxIcon::None);
    }
}

TEST(MasterStoneCheck, RefusesAStoneThatIsNotBrilliantAndLeavesTheTable) {
    // "Brilliant cut" shows that the whole cutting type has to match, not just its beginning. For
    // the empty text no scan export is written by the test at all, and the refusal is the same.
    for (const char* cuttingType : {"Brilliant cut", "Oval", ""}) {
        MasterProgram t;
        if (*cuttingType) t.scan(cuttingType);
        t.makeMaster({{"DIAMETER_MM", "6.5", "0.25"}});
        cmdMaster_Click(t.program);
        ASSERT_EQ(t.dialogs.messages().size(), 1u) << cuttingType;
        const auto message = t.dialogs.messages()[0];
        EXPECT_EQ(message.prompt, "Master Stone is not proper, please check again.");
        EXPECT_EQ(message.title, std::optional<std::string>("Invaild Master Stone"));
        EXPECT_EQ(message.icon, platform::MsgBoxIcon::Critical);
        EXPECT_EQ(t.table()[0][0], "9") << "the table is not touched";
        EXPECT_EQ(t.w.cmdMaster.Caption(), "Master Stone");
    }
}

TEST(MasterStoneCheck, AMissingTableIsShownAndTheCaptionRestored) {
    MasterProgram t;
    t.scan("Brilliant");
    // The replacement database has a table, but not the one the check needs, so the failure comes
    // from the query and not from a missing database.
    t.makeReportsDb({"CREATE TABLE Other (A TEXT)"});
    cmdMaster_Click(t.program);
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].icon, platform::MsgBoxIcon::Critical);
    // The caption has to be put back on the failing road too, or the button would keep the text it
    // shows during the check.
    EXPECT_EQ(t.w.cmdMaster.Caption(), "Master Stone");
}

TEST(MasterStoneCheck, TheInstalledSampleMasterIsCalibrated) {
    MasterProgram t;  // on the installed reports database, which the main window's load opened
    // copy_file() reports an error if the target exists; this works because the fixture writes a
    // scan export only when scan() is called.
    std::filesystem::copy_file(std::filesystem::path(FACETRIX_SOURCE_DIR) / "data/samples/older_generation.txt",
                               t.home() / "Test.txt");
    cmdMaster_Click(t.program);
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0].rfind("Congratulations !!!", 0), 0u);
}

}  // namespace
}  // namespace facetrix
