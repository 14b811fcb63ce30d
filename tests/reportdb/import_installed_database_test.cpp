// The import on the installed reports database: the sample exports reach the stone
// tables key by key, and the fancy proportion record rounds and snaps its values.

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/profile_readers.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "platform/text_input.h"
#include "program.h"
#include "reportdb/report_window_import.h"
#include "reportdb/scan_import.h"
#include "support/distinct_record.h"
#include "support/temp_program.h"
#include "vb/text.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// Runs the imports of both windows on the installed Reports.mdb, whose real columns decide which
// keys can be stored. One group of tests copies or writes an export as Test.txt, calls PolishMain
// and looks each key up in the stone tables. The other calls FillFancyQR and checks the rounding
// of the single Fancy_QR row. The report form writes through its own connection while the checks
// read through the shared one, so what they see has really reached the database file.
const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";

// Holds one program folder with two connections on the same database file. Both are opened on
// first use, so a test that needs only one window does not have to prepare the other.
struct InstalledFixture {
    InstalledFixture() { t.install("Reports.mdb"); }
    db::Connection& mainConnection() {
        auto& connection = t.program.common.ReportConnection;
        if (!connection.isOpen()) connection.open(t.home() / "Reports.mdb");
        return connection;
    }
    ReportForm& form() {
        auto& form = t.program.forms.get<ReportForm>(t.program);
        // The form's import works on this connection and not on the shared one, so it has to be
        // open before the form is handed to PolishMain or FillFancyQR.
        if (!form.OwnReportConnection.isOpen()) form.OwnReportConnection.open(t.home() / "Reports.mdb");
        return form;
    }
    // Every column of the first row of each table, by upper-case name.
    std::map<std::string, std::string> columns(const std::vector<std::string>& tables, int& rowsSeen) {
        // The columns of all the tables share one map. A name found in several tables, such as
        // RID, keeps the value of the last table read, so only names held by one table can be
        // traced to it.
        std::map<std::string, std::string> found;
        rowsSeen = 0;
        for (const auto& table : tables) {
            db::Recordset rs;
            rs.open(mainConnection(), "Select * from " + table);
            // Adds up the rows of all the tables, while only the first row of each gives values.
            // The count is what reveals a table left empty or filled twice.
            rowsSeen += rs.recordCount();
            // An empty table adds no names, so a key found in the result comes from a table that
            // really has a row.
            if (rs.isEOF()) continue;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const auto v = rs.field(i);
                // Upper case lets callers look up an export key whatever its spelling in the
                // database.
                found[vb::UCase(rs.fieldName(i))] = v.isNull() ? "<null>" : v.toText();
            }
        }
        return found;
    }
    TempProgram t;
};

std::vector<std::string> roundTableNames() {
    std::vector<std::string> names;
    for (int i = 1; i <= 7; ++i) names.push_back("Round" + std::to_string(i));
    return names;
}

// Three samples through two windows make six runs, each with a fresh database. PolishMain is
// overloaded: the form selects the report window's import, the program the main window's.
TEST(ImportOnInstalledDatabase, EveryKeyOfTheSampleExportsReachesTheRoundTables) {
    for (const char* sample : {"older_generation.txt", "newer_generation.txt", "poor_stone.txt"}) {
        for (bool reportWindow : {false, true}) {
            InstalledFixture f;
            std::filesystem::copy_file(kSamples / sample, f.t.home() / "Test.txt");
            f.t.program.app.ctype = "Brilliant";
            if (reportWindow)
                PolishMain(f.form());
            else {
                // The main window's import uses the shared connection, which must be open
                // beforehand. In the other branch form() opens the form's own.
                f.mainConnection();
                PolishMain(f.t.program);
            }
            int rows = 0;
            const auto stored = f.columns(roundTableNames(), rows);
            // Seven tables with one row each.
            EXPECT_EQ(rows, 7) << sample;
            const auto lines = platform::readLines(kSamples / sample);
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const auto equals = lines[i].find('=');
                // Splits at the first equals sign, so a value may contain further ones. A sample
                // line without the sign would become its own key and fail the lookup below.
                const std::string key = lines[i].substr(0, equals), value = lines[i].substr(equals + 1);
                const auto it = stored.find(vb::UCase(key));
                // Has to be an ASSERT: the next line dereferences the iterator, which is undefined
                // at end().
                ASSERT_NE(it, stored.end()) << sample << " " << key;
                EXPECT_EQ(it->second, value) << sample << " " << key;
            }
            db::Recordset user;
            user.open(f.mainConnection(), "Select * from UserData");
            ASSERT_EQ(user.recordCount(), 1) << sample;
            EXPECT_EQ(user.field("SHAPE").toText(), "Brilliant") << sample;
            // The two windows number the new user row differently, 101 from the report window and
            // 100 from the main window.
            EXPECT_EQ(user.field("RID").toText(), reportWindow ? "101" : "100") << sample;
            EXPECT_TRUE(f.t.dialogs.calls().empty()) << sample;
        }
    }
}

TEST(ImportOnInstalledDatabase, FancyProportionRecordRoundsAndSnapsItsValues) {
    struct Case {
        std::vector<std::string> lines;
        const char* column;
        const char* expected;
    };
    // Ties go to the even digit for two decimals, whole numbers and tenths: 5.125 gives 5.12, 56.5
    // gives 56 and 57.5 gives 58. Half steps send the quarters up: 3.24 gives 3.00 but 3.25 gives
    // 3.50. The pavilion grid cuts to the tenth before it raises an odd one: 40.86 is cut to 40.8
    // and stays, whereas rounding to 40.9 would have led to 41.00. Derived columns average first:
    // 3.1, 3.2, 3.3 and 3.4 give 3.25, hence 3.50.
    const Case cases[] = {
        {{}, "LENGTH_MM", "0.00"},
        {{"LENGTH_MM=5.125"}, "LENGTH_MM", "5.12"},
        {{"TABLE_PC_MIN=56.5"}, "TABLE_PC_MIN", "56.00"},
        {{"TABLE_PC_MAX=57.5"}, "TABLE_PC_MAX", "58.00"},
        {{"TOTAL_DEPTH_PC=61.25"}, "TOTAL_DEPTH_PC", "61.20"},
        {{"CROWN_ANGLE_DEG=34.2"}, "CROWN_ANGLE_DEG", "34.00"},
        {{"CROWN_ANGLE_DEG=34.37"}, "CROWN_ANGLE_DEG", "34.50"},
        {{"CROWN_ANGLE_DEG=34.75"}, "CROWN_ANGLE_DEG", "35.00"},
        {{"CROWN_HEIGHT_PC=14.3"}, "CROWN_HEIGHT_PC", "14.50"},
        {{"PAVILION_ANGLE_DEG=40.75"}, "PAVILION_ANGLE_DEG", "40.80"},
        {{"PAVILION_ANGLE_DEG=40.86"}, "PAVILION_ANGLE_DEG", "40.80"},
        {{"PAVILION_ANGLE_DEG=40.95"}, "PAVILION_ANGLE_DEG", "41.00"},
        {{"PAVILION_ANGLE_DEG=41"}, "PAVILION_ANGLE_DEG", "41.00"},
        {{"PAVILION_DEPTH_PC=43.3"}, "PAVILION_DEPTH_PC", "43.50"},
        {{"GIRDLE_WIDE_BEZEL=3.24"}, "GIRDLE_WIDE_BEZEL", "3.00"},
        {{"GIRDLE_WIDE_BEZEL=3.25"}, "GIRDLE_WIDE_BEZEL", "3.50"},
        {{"PAVILION_FANCY_CURVE_ANGLE_DEG_3=40.7", "PAVILION_FANCY_CURVE_ANGLE_DEG_4=40.8"},
         "SUM OF 3 & 4 CURVE ANGLE",
         "40.80"},
        {{"GIRDLE_THICKNESS_WIDTH_RED_PC_1=3.1", "GIRDLE_THICKNESS_WIDTH_RED_PC_2=3.2",
          "GIRDLE_THICKNESS_LENGTH_RED_PC_1=3.3", "GIRDLE_THICKNESS_LENGTH_RED_PC_2=3.4"},
         "Cushion_Girdle",
         "3.50"},
        {{"CROWN_FANCY_CURVE_ANGLE_DEG_1=30", "CROWN_FANCY_CURVE_ANGLE_DEG_2=31", "CROWN_FANCY_HEAD_ANGLE_DEG_1=32",
          "CROWN_FANCY_HEAD_ANGLE_DEG_2=33", "CROWN_FANCY_HEAD_ANGLE_DEG_3=34"},
         "Pear_CrnAng",
         "32.00"},
        {{"STONE_ID=Q-1"}, "STONE_ID", "Q-1"},
    };
    // One fixture serves all the cases, so each call has to read Test.txt afresh and replace the
    // row of the call before. Values that piled up would break the count of one below.
    InstalledFixture f;
    auto& form = f.form();
    for (const auto& c : cases) {
        std::string text = "[NumericalParameters]\r\n";
        for (const auto& line : c.lines) text += line + "\r\n";
        f.t.write("Test.txt", text);
        FillFancyQR(form);
        db::Recordset rs;
        rs.open(f.mainConnection(), "Select * from Fancy_QR");
        // Stops the test when the row is missing, since the fields read next need a current
        // record.
        ASSERT_EQ(rs.recordCount(), 1) << c.column;
        EXPECT_EQ(rs.field("RID").toText(), "101");
        EXPECT_EQ(rs.field(c.column).toText(), c.expected) << (c.lines.empty() ? "none" : c.lines[0]);
    }
    // A stone id missing or empty is written as the missing value.
    for (const char* text : {"[NumericalParameters]\r\n", "[NumericalParameters]\r\nSTONE_ID=\r\n"}) {
        // The first text lacks the key and the second has it with nothing after the equals sign.
        // Both must give the same dash.
        f.t.write("Test.txt", text);
        FillFancyQR(form);
        db::Recordset rs;
        rs.open(f.mainConnection(), "Select STONE_ID from Fancy_QR");
        EXPECT_EQ(rs.field(0).toText(), "-") << text;
    }
}

// Each column of the fancy proportion record takes its own key (or keys) of a stone whose
// values all differ, so a value written into another column shows.
TEST(ImportOnInstalledDatabase, EachColumnOfTheProportionRecordTakesItsOwnKeys) {
    // Key, value, and the column's figure: two decimals, whole numbers and tenths, the crown
    // grid (halves, the quarters going up), the pavilion grid (the tenth, an odd one
    // raised), half steps.
    struct Key {
        const char* key;
        const char* value;
        const char* figure;  // "" for a key that only a derived column reads
    };
    // The figures have to differ after rounding too, not only the raw values, or a swap of two
    // columns would go unseen. PAV_HALVES_WIDTH_1_ANGLE_DEG_AVG gives 47.00 and PAVILION_DEPTH_PC
    // 47.50, for instance. When changing a value, check its figure against all the others.
    const Key keys[] = {
        {"LENGTH_MM", "8.513", "8.51"},
        {"WIDTH_MM", "6.124", "6.12"},
        {"TOTAL_DEPTH_MM", "4.236", "4.24"},
        {"DIAMETER_RATIO", "1.391", "1.39"},
        {"TABLE_PC_MIN", "56.3", "56.00"},
        {"TABLE_PC_MAX", "58.7", "59.00"},
        {"TOTAL_DEPTH_PC", "61.24", "61.20"},
        {"CRN_MAIN_WIDTH_ANGLE_DEG_AVG", "30.1", "30.00"},
        {"CRN_MAIN_LENGTH_ANGLE_DEG_AVG", "31.1", "31.00"},
        {"CRN_MAIN_WIDTH_HEIGHT_PC_AVG", "12.4", "12.50"},
        {"CRN_MAIN_LENGTH_HEIGHT_PC_AVG", "13.4", "13.50"},
        {"CRN_MAIN_1_ANGLE_DEG_AVG", "32.6", "32.50"},
        {"CROWN_ANGLE_DEG", "33.9", "34.00"},
        {"CROWN_HEIGHT_PC", "14.1", "14.00"},
        {"CROWN_HEIGHT_PC_AVG", "15.4", "15.50"},
        {"CROWN_FANCY_CURVE_ANGLE_DEG", "35.1", "35.00"},
        {"CROWN_FANCY_CURVE_HEIGHT_PC", "16.6", "16.50"},
        {"PAV2_MAIN_ANGLE_DEG_AVG", "40.11", "40.20"},
        {"PAVILION_ANGLE_DEG", "41.24", "41.20"},
        {"PAV_MAIN_1_ANGLE_DEG_AVG", "42.35", "42.40"},
        {"PAV_CORNER_1_ANGLE_DEG_AVG", "43.66", "43.60"},
        {"PAVILION_FANCY_CURVE_ANGLE_DEG", "44.77", "44.80"},
        {"PAVILION_FANCY_SHOULDER_ANGLE_DEG", "45.88", "45.80"},
        {"PAV_HALVES_WIDTH_1_ANGLE_DEG_AVG", "46.99", "47.00"},
        {"PAVILION_DEPTH_PC", "47.6", "47.50"},  // on the crown grid
        {"PAVILION_HEIGHT_PC_AVG", "48.4", "48.50"},
        {"GIRDLE_WIDE_BEZEL", "3.1", "3.00"},
        {"GIRDLE_THICKNESS_PC_AVG", "3.8", "4.00"},
        {"PAVILION_FANCY_CURVE_ANGLE_DEG_3", "38.3", ""},
        {"PAVILION_FANCY_CURVE_ANGLE_DEG_4", "38.5", ""},
        {"GIRDLE_THICKNESS_WIDTH_RED_PC_1", "5.1", ""},
        {"GIRDLE_THICKNESS_WIDTH_RED_PC_2", "5.2", ""},
        {"GIRDLE_THICKNESS_LENGTH_RED_PC_1", "5.3", ""},
        {"GIRDLE_THICKNESS_LENGTH_RED_PC_2", "5.4", ""},
        {"CROWN_FANCY_CURVE_ANGLE_DEG_1", "27.0", ""},
        {"CROWN_FANCY_CURVE_ANGLE_DEG_2", "27.2", ""},
        {"CROWN_FANCY_HEAD_ANGLE_DEG_1", "27.4", ""},
        {"CROWN_FANCY_HEAD_ANGLE_DEG_2", "27.6", ""},
        {"CROWN_FANCY_HEAD_ANGLE_DEG_3", "27.8", ""},
        {"PAVILION_FANCY_HEAD_ANGLE_DEG_1", "37.1", ""},
        {"PAVILION_FANCY_HEAD_ANGLE_DEG_2", "37.3", ""},
        {"STONE_ID", "Q-7", "Q-7"},
    };
    std::string text = "[NumericalParameters]\r\n";
    // The derived columns go through a grid after averaging. The girdle mean 5.25 lies on a
    // quarter and goes up to 5.50, and the crown mean 27.4 goes to the nearest half, 27.50. The
    // pavilion means 38.4 and 37.8 differ: 38.4 has an even tenth and stays, as does 37.8.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"RID", "101"},
        {"SUM OF 3 & 4 CURVE ANGLE", "38.40"},  // the mean of curves 3 and 4, 38.4
        {"Cushion_Girdle", "5.50"},             // the mean of the four reductions, 5.25
        {"Pear_CrnAng", "27.50"},               // the mean of the two curves and three heads, 27.4
        {"Pear_PavAng", "37.80"},               // the mean of curves 3 and 4 and the two heads, 37.8
    };
    // Builds the export and the expectations from the same table, so the two cannot drift apart.
    // Keys without a figure still go into the file, because the means need them.
    for (const Key& k : keys) {
        text += std::string(k.key) + "=" + k.value + "\r\n";
        if (*k.figure) expected.push_back({k.key, k.figure});
    }
    InstalledFixture f;
    f.t.write("Test.txt", text);
    FillFancyQR(f.form());
    db::Recordset rs;
    rs.open(f.mainConnection(), "Select * from Fancy_QR");
    ASSERT_EQ(rs.recordCount(), 1);
    testing::RecordRow row;
    // Reads the whole record, with Null as a text of its own, so a column the import left
    // unwritten cannot pass for a figure.
    for (int i = 0; i < rs.fieldCount(); ++i)
        row[rs.fieldName(i)] = rs.field(i).isNull() ? "<null>" : rs.field(i).toText();
    testing::expectColumns(row, expected);
}

// The same stone is imported once as Oval and once as Emerald. Nothing but the CUTTING_TYPE line
// differs between the runs and ctype is not set, so the report window must take the family from
// the export, unlike the main window.
TEST(ImportOnInstalledDatabase, FancyAndStepCutExportsFillTheirFamiliesAndTheProportionRecord) {
    const std::vector<std::string> lines = {"[NumericalParameters]",
                                            "STONE_ID=F-1",
                                            "CUTTING_TYPE=Oval",
                                            "WEIGHT_4_CT=1.2",
                                            "LENGTH_MM=8.5",
                                            "WIDTH_MM=6.1",
                                            "TABLE_PC=58",
                                            "CROWN_ANGLE_DEG=33.6",
                                            "PAVILION_ANGLE_DEG=41.1",
                                            "PAVILION_ANGLE_AZIMUTH_DEG_1=16",
                                            "CROWN_ANGLE_AZIMUTH_DEG_8=327.5",
                                            "GIRDLE_WIDE_BEZEL=3.1",
                                            "OPTICAL_SYMMETRY=G0.9",
                                            "TBL_DISTANCE_TO_HOLDER=1.5"};
    for (const char* shape : {"Oval", "Emerald"}) {
        InstalledFixture f;
        std::string text;
        for (auto line : lines) {
            // rfind with position 0 tests only the start of the line. The loop variable is a copy,
            // so the shared list stays as it is for the next shape and for the key check below.
            if (line.rfind("CUTTING_TYPE=", 0) == 0) line = std::string("CUTTING_TYPE=") + shape;
            text += line + "\r\n";
        }
        f.t.write("Test.txt", text);
        PolishMain(f.form());
        const bool fancy = std::string(shape) == "Oval";
        std::vector<std::string> tables;
        // The fancy family is spread over 4 tables and the step-cut family over 11.
        for (int i = 1; i <= (fancy ? 4 : 11); ++i)
            tables.push_back((fancy ? "FancyRound" : "Prince") + std::to_string(i));
        int rows = 0;
        const auto stored = f.columns(tables, rows);
        EXPECT_EQ(rows, fancy ? 4 : 11) << shape;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string key = lines[i].substr(0, lines[i].find('='));
            // Only the presence of a column is checked here. As empty tables add no names, this
            // still needs a row in the table that holds the key.
            EXPECT_NE(stored.find(key), stored.end()) << shape << " " << key;
        }
        if (fancy) {
            // The figure is that of OPTICAL_SYMMETRY=G0.9 without its leading letter.
            EXPECT_EQ(stored.at("CALC_OPT"), "0.9");
            EXPECT_EQ(stored.at("AZ_MX"), "344");
        }
        db::Recordset qr;
        qr.open(f.mainConnection(), "Select * from Fancy_QR");
        EXPECT_EQ(qr.field("LENGTH_MM").toText(), "8.50") << shape;
        EXPECT_EQ(qr.field("CROWN_ANGLE_DEG").toText(), "33.50") << shape;
        EXPECT_EQ(qr.field("PAVILION_ANGLE_DEG").toText(), "41.20") << shape;
        EXPECT_EQ(qr.field("STONE_ID").toText(), "F-1") << shape;
        db::Recordset result;
        result.open(f.mainConnection(), std::string("Select * from ") + (fancy ? "FancyRoundCutSym" : "PrinceCutSym"));
        EXPECT_EQ(result.recordCount(), 1) << shape;
    }
}

}  // namespace
}  // namespace facetrix
