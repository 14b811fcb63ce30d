// The shipped class database, result-table map and result tables: the classic
// well-cut sample grades at the top under IGI and the user laboratory, the poorly
// cut sample low, through the class matrices and through the result rows.
#include "classifier/main_window_rule_tables.h"
#include "classifier/matrix_classifier.h"
#include "classifier/rule_keys.h"
#include "classifier/shape_context.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/grading_host.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "input/own_grade_lines.h"
#include "input/scan_export_check.h"
#include "input/scan_export_reader.h"
#include "input/stone_params.h"
#include "multigrade/main_window_cut_class.h"
#include "platform/db/recordset.h"
#include "reportdb/polished_import.h"
#include "support/temp_program.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

using namespace gradeItem;
// The sub-grades of IGI's rule rows, and the user laboratory's besides (LGM as SumAB).
constexpr Item kIgiItems[] = {CrownAngle, CrownHeight, PavilionAngle, PavilionDepth, GirdleBezel, Table, TotalDepth};
constexpr Item kUserOnlyItems[] = {GirdleBone, GirdleNarrow, Culet, LowerHalf, Star, SumAB};
constexpr Item kCalcItems[] = {CalcCrownAngle, CalcPavilionAngle, CalcTable, CalcGirdle};

class InstalledRules : public ::testing::Test {
protected:
    TempProgram t;
    Program& program = t.program;

    // Loads a sample export as the working export, with the user laboratory chosen.
    void load(const char* sample) {
        for (const char* file : {"Class.mdb", "Reports.mdb", "Shapes.txt"}) t.install(file);
        const auto source = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / sample;
        std::filesystem::copy_file(source, t.home() / "Test.txt");
        t.loadedWindow();  // which opens both databases
        ASSERT_TRUE(GetPolishData(program, (t.home() / "Test.txt").string()));
        program.app.usLabName = "USERLAB";
        program.app.ctype = "Brilliant";
    }

    // The stone's data tables as the report import leaves them: one column per export key.
    void importStone() {
        auto& reports = program.common.ReportConnection;
        LoadRoundTables(program);
        cmbLabs1_Click(program);
        reports.execute("INSERT INTO RoundCutSym (RID) VALUES (101)");
    }
    std::string overall(const char* column) {
        db::Recordset rs;
        rs.open(program.common.ReportConnection, std::string("SELECT ") + column + " FROM RoundCutSym");
        return rs.field(0).toText();
    }
};

TEST_F(InstalledRules, ClassicStoneGradesAtTheTop) {
    load("older_generation.txt");
    for (const char* option : {"0", "1"}) {  // the value alone, or with its minimum and maximum
        program.app.OptInt = option;
        GetCnvClass1(program);
        GetCnvClass2(program);
        EXPECT_EQ(shownResult(program, lab::IGI).grade, "Ideal") << option;
        EXPECT_EQ(shownResult(program, lab::UserLab).grade, "Excellent") << option;
        // Serial 1 is each laboratory's best band.
        const LabResult &igi = shownResult(program, lab::IGI), &user = shownResult(program, lab::UserLab);
        for (Item i : kIgiItems) {
            EXPECT_EQ(igi[i].serial + " " + igi[i].name, "1 Ideal") << option << " " << i;
            EXPECT_EQ(user[i].serial + " " + user[i].name, "1 Excellent") << option << " " << i;
        }
        for (Item i : kUserOnlyItems) {
            EXPECT_EQ(igi[i].serial + igi[i].name, "") << option << " " << i;
            EXPECT_EQ(user[i].serial + " " + user[i].name, "1 Excellent") << option << " " << i;
        }
        // The computed values' rules are switched off: no class.
        for (Item i : kCalcItems) EXPECT_EQ(user[i].serial + " " + user[i].name, "-1 ") << option << " " << i;
    }
    // The range popups of the main window read the same grids.
    EXPECT_EQ(program.engines.host().ruleMatrixCell(true, 5, 3), "Ideal");
    EXPECT_EQ(program.engines.host().ruleMatrixCell(false, 9, 0), "CULET_PC");

    importStone();
    EXPECT_EQ(program.classifier.ResultTable, "RoundCutSym");
    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Ideal");
    EXPECT_EQ(overall("CUT_OVER"), "Ideal");
    EXPECT_EQ(overall("Cut_CULET_PC"), "-");  // IGI has no culet rule
    EXPECT_EQ(GetCutClass(program, "Cut", "USERLAB", 101), "Excellent");
    EXPECT_EQ(overall("Cut_CULET_PC"), "Excellent");
    EXPECT_EQ(GetCutClass(program, "Sym", "IGI", 101), "Excellent");
    EXPECT_EQ(overall("SYM_OVER"), "Excellent");
    EXPECT_EQ(overall("SYM_LAB"), "IGI");
    EXPECT_EQ(overall("Sym_PAVILION_DEPTH_PC_DEV"), "Excellent");
}

// A second run replaces the sub-grades of the first: a changed value takes its own band,
// and a user laboratory without rules leaves every sub-grade empty.
TEST_F(InstalledRules, ASecondRunReplacesTheSubGrades) {
    load("older_generation.txt");
    GetCnvClass1(program);
    GetCnvClass2(program);
    program.input.StoneParams.at(stone::CrownAngle) = "40";  // IGI's Fair band
    GetCnvClass1(program);
    const LabResult& igi = program.classifier.igi;
    EXPECT_EQ(shownResult(program, lab::IGI).grade, "Fair");
    EXPECT_EQ(igi[CrownAngle].serial + " " + igi[CrownAngle].name, "5 Fair");
    EXPECT_EQ(igi[Table].serial + " " + igi[Table].name, "1 Ideal");

    program.app.usLabName = "";
    GetCnvClass2(program);
    const LabResult& user = program.classifier.userLab;
    EXPECT_EQ(user.lab, lab::UserLab);
    EXPECT_EQ(shownResult(program, lab::UserLab).grade, "");
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(user.items[i].serial + user.items[i].name, "") << i;
}

// Each rule row lands on its own sub-grade: a value far beyond every band makes that one
// item Poor (and the user laboratory's LGM with the depths it is worked out from).
TEST_F(InstalledRules, EachRuleRowIsKeptUnderItsOwnSubGrade) {
    load("older_generation.txt");
    program.app.OptInt = "0";  // each row graded on its value alone
    const auto loaded = program.input.StoneParams;
    struct Case {
        bool igi;
        int param;
        std::vector<Item> poor;  // in the order of the items
    };
    const Case cases[] = {
        {true, stone::CrownAngle, {CrownAngle}},
        {true, stone::CrownHeight, {CrownHeight}},
        {true, stone::PavilionAngle, {PavilionAngle}},
        {true, stone::PavilionDepth, {PavilionDepth}},
        {true, stone::GirdleBezel, {GirdleBezel}},
        {true, stone::Table, {Table}},
        {true, stone::TotalDepth, {TotalDepth}},
        {false, stone::CrownAngle, {CrownAngle}},
        {false, stone::CrownHeight, {CrownHeight}},
        {false, stone::PavilionAngle, {PavilionAngle}},
        {false, stone::PavilionDepth, {PavilionDepth, SumAB}},
        {false, stone::GirdleBezel, {GirdleBezel}},
        {false, stone::GirdleBone, {GirdleBone}},
        {false, stone::GirdleNarrow, {GirdleNarrow}},
        {false, stone::Table, {Table}},
        {false, stone::TotalDepth, {SumAB, TotalDepth}},
        {false, stone::Culet, {Culet}},
        {false, stone::LowerGirdleDepth, {LowerHalf}},
        {false, stone::Star, {Star}},
    };
    for (const Case& c : cases) {
        program.input.StoneParams = loaded;
        program.input.StoneParams.at(static_cast<std::size_t>(c.param)) = "999";
        c.igi ? GetCnvClass1(program) : GetCnvClass2(program);
        const LabResult& r = c.igi ? program.classifier.igi : program.classifier.userLab;
        std::vector<Item> poor;
        for (int i = 0; i < kCount; ++i)
            if (r.items[i].name == "Poor") poor.push_back(Item(i));
        EXPECT_EQ(poor, c.poor) << (c.igi ? "IGI " : "user laboratory ") << c.param;
    }
}

// Each parameter the laboratory pairs of a round brilliant grade by is a key its export is
// refused without, or one the program computes from such keys (the azimuth deviation
// summary and the girdle type, the LGM).
TEST_F(InstalledRules, ARoundBrilliantsRulesReadOnlyKeysItIsRefusedWithout) {
    t.install("Class.mdb");
    db::Connection classes;
    classes.openForReading(t.home() / "Class.mdb");
    const auto rules = ruleTableKeys(classes, "Brilliant");
    EXPECT_GT(rules.size(), 20u);
    for (bool newer : {false, true}) {
        const auto required = requiredBrilliantKeys(newer);
        for (const std::string& key : rules) {
            const bool computed =
                std::find(gradelines::kDeviationLineKeys.begin(), gradelines::kDeviationLineKeys.end(), key) !=
                gradelines::kDeviationLineKeys.end();
            EXPECT_TRUE(computed || std::find(required.begin(), required.end(), key) != required.end())
                << key << (newer ? " (newer generation)" : " (older generation)");
        }
    }
}

TEST_F(InstalledRules, PoorStoneGradesLow) {
    load("poor_stone.txt");
    GetCnvClass1(program);
    GetCnvClass2(program);
    EXPECT_EQ(shownResult(program, lab::IGI).grade, "Poor");
    EXPECT_EQ(shownResult(program, lab::UserLab).grade, "Fair");

    importStone();
    EXPECT_EQ(GetCutClass(program, "Cut", "IGI", 101), "Poor");
    EXPECT_EQ(overall("Cut_PAVILION_DEPTH_PC"), "Poor");
    EXPECT_EQ(GetCutClass(program, "Cut", "USERLAB", 101), "Fair");
}

}  // namespace
}  // namespace facetrix
