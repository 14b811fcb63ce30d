// The fixed laboratories' result rows: what each writer reads, how it turns the grade
// data into engine inputs, which columns it fills and how it meets missing data.

#include "app/frmgrading.h"
#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "engines/ags_engines.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/hearts_arrows_engine.h"
#include "engines/hrd2009_engine.h"
#include "engines/main_fnc.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "multigrade/cut_row_columns.h"
#include "multigrade/cut_row_writers.h"
#include "multigrade/multigrade_fixture.h"
#include "multigrade/multigrade_state.h"
#include "support/distinct_record.h"
#include "vb/number.h"

#include <functional>
#include <map>
#include <memory>

namespace facetrix::testing {
namespace {

using Writer = std::function<void(MultigradeTest&, bool reportWindow)>;

class CutRowTest : public MultigradeTest {
protected:
    void SetUp() override {
        MultigradeTest::SetUp();
        program.multigrade.CurrentGradeRid = 101;
        program.multigrade.CurrentSymLab = "IGI";
    }
    ReportForm& reportWindow() {
        ReportForm& form = MultigradeTest::reportWindow();
        form.ResultTable = "RoundCutSym";
        return form;
    }
    GradingDatabases& dbs() { return program.engines.databases(); }
};

struct GradeDataWriter {
    const char* label;
    void (*main)(Program&, const double&);
    void (ReportForm::*report)(const double&);
};
const GradeDataWriter kAgs{"AGS", GradeCutAGS, &ReportForm::GradeCutAGS};
const GradeDataWriter kAgsGold{"AGS GOLD", GradeCutAGSGold, &ReportForm::GradeCutAGSGold};
const GradeDataWriter kHa{"HRD HA", GradeCutHRDHA, &ReportForm::GradeCutHRDHA};
const GradeDataWriter kHrd2009{"HRD-2009", GradeCutHRD2009, &ReportForm::GradeCutHRD2009};

// The rows of either window grade the stone as its tile reads it, whatever the grade data
// hold: the whole table, the culet in millimetres and the spread as the stone holds them,
// Hearts & Arrows' narrow girdle at its minimum, HRD 2009's lower halves from the
// lower-girdle facet depth, the fish-eye angle as fish-eye and the kozibe angle as kozibe.
TEST_F(CutRowTest, RowsOfBothWindowsHoldTheLaboratorysGradingOfTheStone) {
    auto& p = program.input.StoneParams;
    p[stone::CuletMm] = "0.01";
    p[stone::FishEye] = "0.5";
    p[stone::Kozibe] = "1.5";
    // Grade data of another stone, which no row reads.
    makeGradeData("GradeData", {{"TABLE_PC", "70"}, {"CULET_MM", "0.5"}, {"GIRDLE_NARROW", "9"}});
    MainAGS ags(dbs());
    const std::string agsGrade = ags.FindGrade("6.450", "56", "40.80", "34.50", "3.28", "3.52", "1.15", "1.75", "3.24",
                                               "3.48", "0.01", "-1.59", "77.60", "50.10");
    MainAGSGOLD gold(dbs());
    const std::string goldGrade = gold.FindGrade("6.450", "56", "40.80", "34.50", "3.28", "3.52", "1.15", "1.75",
                                                 "3.24", "3.48", "0.01", "-1.59", "77.60", "50.10");
    MainHA ha(dbs());
    const std::string haGrade = ha.FindGrade("56", "40.80", "34.50", "3.40", "1.15", "0.20", "78.00", "50.10");
    MainHRD2009 hrd(dbs());
    const std::string hrdGrade = hrd.FindGrade("56", "40.80", "43.07", "34.50", "15.02", "3.40", "3.36", "0.20",
                                               "77.60", "50.10", "61.49", "0.5", "1.5");
    struct Case {
        GradeDataWriter writer;
        std::string grade, tableClass;
        CutRowColumns columns;  // each sub-grade column as that grading gives it
    };
    const Case cases[] = {
        {kAgs, agsGrade, ags.result[gradeItem::Proportions].name, agsRowColumns(ags.result, true)},
        {kAgsGold, goldGrade, gold.result[gradeItem::Proportions].name, agsRowColumns(gold.result, false)},
        {kHa, haGrade, ha.result[gradeItem::Proportions].name, heartsArrowsRowColumns(ha.result)},
        {kHrd2009, hrdGrade, hrd.result[gradeItem::Table].name, hrd2009RowColumns(hrd.result)}};
    for (const Case& c : cases) {
        for (const bool report : {false, true}) {
            SCOPED_TRACE(std::string(c.writer.label) + (report ? " (report window)" : " (main window)"));
            ASSERT_FALSE(c.grade.empty());
            reports.execute("DELETE FROM RoundCutSym");
            if (report)
                (reportWindow().*c.writer.report)(101);
            else
                c.writer.main(program, 101);
            EXPECT_EQ(rids(), std::vector<int>{101});
            EXPECT_EQ(cell("CUT_LAB"), c.writer.label);
            EXPECT_EQ(cell("SYM_LAB"), "IGI");
            EXPECT_EQ(cell("CUT_OVER"), c.grade);
            EXPECT_EQ(cell("CUT_TABLE_PC"), c.tableClass);
            for (const auto& [column, value] : c.columns) EXPECT_EQ(cell(column), value.toText()) << column;
        }
    }
}

TEST_F(CutRowTest, ColumnsALaboratoryDoesNotGradeHoldEmptyTexts) {
    GradeCutAGSGold(program, 101);
    EXPECT_EQ(cell("CUT_SPREAD_PC"), "");
    GradeCutAGS(program, 102);
    EXPECT_EQ(cell("CUT_SPREAD_PC", 102), "");
    GradeCutHRDHA(program, 103);
    EXPECT_EQ(cell("CUT_STAR_RATIO_PC", 103), "");
    EXPECT_EQ(cell("CUT_FW_TOTALHEIGHT", 103), "");
    // The HRD 2009 row repeats the lower-half class, in the report window's row as in
    // the main window's, so the report window rewrites the row as it was.
    GradeCutHRD2009(program, 104);
    EXPECT_EQ(cell("CUT_LENGTH_GIRDLE_FACET", 104), cell("CUT_DEPTH_GIRDLE_FACET", 104));
    EXPECT_NE(cell("CUT_DEPTH_GIRDLE_FACET", 104), "");
    reportWindow().GradeCutHRD2009(105);
    EXPECT_EQ(cell("CUT_LENGTH_GIRDLE_FACET", 105), cell("CUT_LENGTH_GIRDLE_FACET", 104));
}

// A recut plan is read as a stone, alike on both windows: a value it lacks (Null, or no
// column) is a value the stone lacks, graded as 0; a plan without a table is not graded (the
// main window's AGS row saves its row ungraded, the other writers end without a row).
TEST_F(CutRowTest, ARecutPlanIsReadAsAStoneOnBothWindows) {
    struct Case {
        const char* name;
        GradeDataWriter writer;
        std::vector<std::pair<std::string, std::string>> values;
        std::vector<std::string> drop;
        bool rowAdded, graded;  // by the main window; the report window alike, but AGS
    };
    const Case cases[] = {
        {"AGS grades a Null diameter", kAgs, {{"DIAMETER_MM", "NULL"}}, {}, true, true},
        {"AGS Gold grades a plan without its lower halves", kAgsGold, {}, {"DEPTH_GIRDLE_FACET"}, true, true},
        {"Hearts & Arrows grades a Null pavilion", kHa, {{"PAVILION_ANGLE_DEG", "NULL"}}, {}, true, true},
        {"HRD 2009 grades Null fish-eye and kozibe angles",
         kHrd2009,
         {{"KOZIBE_DEG", "NULL"}, {"FISH_EYE_DEG", "NULL"}},
         {},
         true,
         true},
        {"AGS saves its row ungraded without a table", kAgs, {{"TABLE_PC", "NULL"}}, {}, true, false},
        {"Hearts & Arrows adds no row without a table", kHa, {{"TABLE_PC", "NULL"}}, {}, false, false},
        {"HRD 2009 adds no row without a table", kHrd2009, {}, {"TABLE_PC"}, false, false},
    };
    program.multigrade.RecutMode = true;
    for (const Case& c : cases) {
        for (const bool report : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (report ? " (report window)" : " (main window)"));
            reports.execute("DELETE FROM RoundCutSym");
            makeGradeData("RecutGradeData", c.values, c.drop);
            ReportForm& form = reportWindow();
            form.RecutMode = true;
            bool failed = false;
            try {
                if (report)
                    (form.*c.writer.report)(101);
                else
                    c.writer.main(program, 101);
            } catch (const vb::Failure&) {
                failed = true;
            }
            // The report window's AGS row ends at its first failure.
            const bool rowAdded = c.rowAdded && (c.graded || !report);
            EXPECT_EQ(failed, !rowAdded);
            EXPECT_EQ(rids().size(), rowAdded ? 1u : 0u);
            if (rowAdded) {
                EXPECT_EQ(cell("CUT_LAB"), c.writer.label);
                EXPECT_EQ(cell("CUT_OVER") != "(null)", c.graded);
            }
        }
    }
}

// While the main window holds no stone, the rows grade the grade data: none, nothing.
TEST_F(CutRowTest, AGradeDataQueryWithoutRowsGradesNothing) {
    program.input.StoneLoaded = false;
    reports.execute("DELETE FROM GradeData");
    GradeCutAGS(program, 101);
    EXPECT_EQ(cell("CUT_OVER"), "(null)");
    EXPECT_EQ(cell("CUT_TABLE_PC"), "");
    EXPECT_THROW(GradeCutHRDHA(program, 102), vb::Failure);
    EXPECT_EQ(rids(), std::vector<int>{101});
}

TEST_F(CutRowTest, RecutModeReadsTheRecutGradeData) {
    reports.execute("DELETE FROM GradeData");
    program.input.StoneLoaded = false;
    program.multigrade.RecutMode = true;
    GradeCutAGSGold(program, 101);
    EXPECT_NE(cell("CUT_OVER"), "");
    program.multigrade.RecutMode = false;
    EXPECT_THROW(GradeCutAGSGold(program, 102), vb::Failure);
}

TEST_F(CutRowTest, AMissingLaboratoryDatabaseLeavesAnEmptyGradedRow) {
    std::filesystem::remove(t.home() / "hrd_2020.enc");
    GradeCutHRD2009(program, 101);
    EXPECT_EQ(cell("CUT_LAB"), "HRD-2009");
    EXPECT_EQ(cell("CUT_OVER"), "");
    EXPECT_EQ(cell("CUT_TABLE_PC"), "");
}

TEST_F(CutRowTest, AResultTableThatIsMissingTakesNoRow) {
    program.classifier.ResultTable = "NoSuchTable";
    GradeCutAGS(program, 101);
    GradeCutGIA(program, 101);
    EXPECT_THROW(GradeCutAGSGold(program, 101), vb::Failure);
    EXPECT_THROW(GradeCutIIDGR(program, 101), vb::Failure);
    EXPECT_TRUE(rids().empty());
}

// The GIA-family inputs of the main window as the row writers pass them.
std::string giaGrade(GiaFamilyEngine& engine, const std::string& table) {
    return engine.FindGrade(table, "40.80", "34.50", "3.28", "3.52", "1.15", "1.75", "3.24", "3.48", "0.20", "-1.59",
                            "78.00", "50.10", "0.05", "0.2", "0.3", "61.49", "0.05", "", "");
}

TEST_F(CutRowTest, GiaRowGradesTheParameterArrayUnderTheGradingsRowNumber) {
    program.multigrade.CurrentGradeRid = 105;
    GradeCutGIA(program, 101);
    MainGIA fresh(program);
    const std::string grade = giaGrade(fresh, "56");
    ASSERT_FALSE(grade.empty());
    EXPECT_EQ(rids(), std::vector<int>{105});
    EXPECT_EQ(cell("CUT_LAB", 105), "GIA");
    EXPECT_EQ(cell("CUT_OVER", 105), grade);
    EXPECT_EQ(cell("CUT_TABLE_PC", 105), fresh.result[gradeItem::Proportions].name);
    EXPECT_EQ(cell("CUT_GIRDLE_TYPE", 105), fresh.result[gradeItem::DigPaint].name);
    EXPECT_EQ(cell("GIRDLE_TYPE_DEV", 105), fresh.result[gradeItem::GirdleType].word);
    EXPECT_EQ(cell("CUT_FINALGIRDLE_DESC", 105), fresh.result[gradeItem::FinalGirdle].word);
    EXPECT_EQ(cell("CUT_FW_GIRDLE_VALUE", 105), "0");
    for (const auto& [column, value] : giaFamilyRowColumns(fresh.result))
        EXPECT_EQ(cell(column, 105), value.toText()) << column;
}

TEST_F(CutRowTest, GiaRowWithoutATableValueIsSavedUngraded) {
    // Values entered by hand are graded as they stand.
    program.grading.choices.manualEntry = true;
    program.input.StoneParams[stone::Table] = "-";
    GradeCutGIA(program, 101);
    EXPECT_EQ(cell("CUT_LAB"), "GIA");
    EXPECT_EQ(cell("CUT_OVER"), "(null)");
    EXPECT_EQ(cell("CUT_TABLE_PC"), "");
}

// The report window's GIA row grades the main window's stone as the main window's row does;
// while the main window holds no stone, the window's grade data, under the RID argument.
TEST_F(CutRowTest, ReportWindowGiaRowGradesTheStoneOrItsGradeDataUnderItsArgument) {
    program.multigrade.CurrentGradeRid = 105;
    GradeCutGIA(program, 101);
    const auto mainRow = [&] {
        std::map<std::string, std::string> row;
        for (const auto& [column, value] : giaFamilyRowColumns(MainGIA(program).result))
            row[column] = cell(column, 105);
        return row;
    }();
    reportWindow().GradeCutGIA(101);
    EXPECT_EQ(cell("CUT_OVER", 101), cell("CUT_OVER", 105));
    for (const auto& [column, value] : mainRow) EXPECT_EQ(cell(column, 101), value) << column;

    program.input.StoneLoaded = false;
    reports.execute("DELETE FROM RoundCutSym");
    reportWindow().GradeCutGIA(101);
    MainGIA fresh(program);
    const std::string grade =
        fresh.FindGrade("56.3", "40.8", "34.5", "3.28", "3.52", "1.15", "1.75", "3.24", "3.48", "0.2", "-1.59", "78",
                        "50.1", "0", "0.2", "0.3", "61.49", "0", "2.51", "");
    ASSERT_FALSE(grade.empty());
    EXPECT_EQ(rids(), std::vector<int>{101});
    EXPECT_EQ(cell("CUT_OVER"), grade);
    EXPECT_EQ(cell("CUT_FW_TOTALHEIGHT_VALUE"), fresh.result[gradeItem::TotalDepthGia].value);

    reports.execute("DELETE FROM RoundCutSym");
    reports.execute("DELETE FROM GradeData");
    reportWindow().GradeCutGIA(101);
    EXPECT_EQ(cell("CUT_OVER"), "(null)");
}

class IidgrRowTest : public CutRowTest {
protected:
    // An engine graded on the stone the rows grade: what the row's own engine holds.
    MainIIDGR& graded() {
        if (!graded_) {
            graded_ = std::make_unique<MainIIDGR>(program);
            giaGrade(*graded_, "56");
        }
        return *graded_;
    }
    // A combination record that matches the row's grading, naming serial.
    CombinationRecord matchingRecord(int serial, const std::string& girdle = "3.5") {
        const MainIIDGR& e = graded();
        CombinationRecord r;
        const std::string slots[] = {
            e.Table, e.Pavilion, e.Crown, vb::CStr(e.StarFacetValue), vb::CStr(e.LowerFacetValue),
            "0",     "0",        girdle,  std::to_string(serial)};
        for (size_t i = 0; i < r.fields.size(); ++i) r.fields[i] = slots[i];
        return r;
    }
    // The IIDGR class name of a serial that is not the engine's proportion class.
    std::pair<int, std::string> otherClass() {
        MainFNC fnc(dbs());
        fnc.OpenConnection(7);
        for (int serial = 0; serial < 5; ++serial) {
            const std::string name = fnc.eClassName(static_cast<int16_t>(serial), dbs().labConnection(7));
            if (!name.empty() && name != graded().result[gradeItem::Proportions].name) return {serial, name};
        }
        return {-1, ""};
    }

private:
    std::unique_ptr<MainIIDGR> graded_;
};

// The row carries IIDGR's own grade whatever the main window shows, before and while
// the recut search drives the stone. Its grading is its own: the window's IIDGR engine keeps
// what the window graded (here nothing).
TEST_F(IidgrRowTest, TheRowTakesIidgrsOwnGradeNotTheShownOne) {
    program.forms.get<frmgrading>(program).FinalGrade.setCaption("0 Ideal");
    MainIIDGR fresh(program);
    const std::string own = giaGrade(fresh, "56");
    ASSERT_FALSE(own.empty());
    int rid = 101;
    for (const bool recutDriven : {false, true}) {
        program.input.FacetWareValuesSet = recutDriven;
        GradeCutIIDGR(program, rid);
        EXPECT_EQ(cell("CUT_LAB", rid), "IIDGR");
        EXPECT_EQ(cell("CUT_OVER", rid), own) << recutDriven;
        EXPECT_EQ(cell("CUT_TABLE_PC", rid), fresh.result[gradeItem::Proportions].name);
        for (const auto& [column, value] : giaFamilyRowColumns(fresh.result))
            EXPECT_EQ(cell(column, rid), value.toText()) << column;
        ++rid;
    }
    EXPECT_EQ(program.gia.IIDGREngine(program).result[gradeItem::Proportions].name, "");
    EXPECT_EQ(program.gia.IIDGREngine(program).result.grade, "");
}

TEST_F(IidgrRowTest, AMatchingCombinationNamesTheGradeByTheNearestHalfOfTheGirdle) {
    program.input.FacetWareValuesSet = true;
    GradeCutIIDGR(program, 100);
    const auto other = otherClass();
    ASSERT_GE(other.first, 0);
    struct Case {
        const char* bezel;
        bool matches;
    };
    const Case cases[] = {{"3.24", false}, {"3.25", true}, {"3.26", true}};
    int rid = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bezel);
        program.input.StoneParams[stone::GirdleBezel] = c.bezel;
        program.input.CombinationTable = {matchingRecord(other.first)};
        GradeCutIIDGR(program, rid);
        EXPECT_EQ(cell("CUT_OVER", rid) == other.second, c.matches);
        ++rid;
    }
    // The report window's row and a recut grading of the values on the screen compare the
    // same list.
    program.multigrade.CurrentGradeRid = static_cast<int16_t>(rid);
    reportWindow().GradeCutIIDGR(rid);
    EXPECT_EQ(cell("CUT_OVER", rid), other.second);
    program.multigrade.RecutMode = true;
    GradeCutIIDGR(program, ++rid);
    EXPECT_EQ(cell("CUT_OVER", rid), other.second);
}

TEST_F(IidgrRowTest, ARecordWhoseStarIsNoNumberEndsTheWriter) {
    program.input.FacetWareValuesSet = true;
    GradeCutIIDGR(program, 100);
    CombinationRecord bad = matchingRecord(1);
    bad.fields[0] = std::string("99");
    bad.fields[3] = std::string("x");
    program.input.CombinationTable = {bad};
    EXPECT_THROW(GradeCutIIDGR(program, 101), vb::Failure);
    EXPECT_EQ(cell("CUT_OVER", 101), "(no row)");
}

// Combinations that could not be read whole decide nothing: no IIDGR row is written, on
// either window, in recut mode neither, and the failure names them.
TEST_F(IidgrRowTest, CombinationsThatCouldNotBeReadLeaveTheRowTheyDecideUnwritten) {
    program.input.FacetWareValuesSet = true;
    program.input.CombinationTable = {matchingRecord(1)};
    program.input.CombinationFault = "The combination file /x/Combinations.enc cannot be read: it is empty";
    const auto unwritten = [&](const std::function<void()>& write) {
        try {
            write();
            ADD_FAILURE() << "the row was written";
        } catch (const vb::Failure& failure) {
            EXPECT_EQ(std::string(failure.what()), program.input.CombinationFault);
        }
    };
    unwritten([&] { GradeCutIIDGR(program, 101); });
    unwritten([&] { reportWindow().GradeCutIIDGR(101); });
    program.multigrade.RecutMode = true;
    unwritten([&] { GradeCutIIDGR(program, 101); });
    EXPECT_TRUE(rids().empty());
}

TEST_F(IidgrRowTest, AResultTableWithoutTheLastColumnTakesNoRow) {
    reports.execute("ALTER TABLE RoundCutSym DROP COLUMN DIG_PAINT_SUMClass");
    EXPECT_THROW(GradeCutIIDGR(program, 101), vb::Failure);
    EXPECT_TRUE(rids().empty());
}

// Each column of a fixed laboratory's row takes its own field of the laboratory's grading:
// from gradings whose fields all differ, a field written into another column shows. The
// columns a laboratory does not grade are emptied; HRD 2009 repeats its lower-half class.
TEST(CutRowColumns, EachColumnTakesItsOwnFieldOfTheGrading) {
    using namespace gradeItem;
    using Expected = std::vector<std::pair<std::string, std::string>>;
    const auto asRow = [](const CutRowColumns& columns) {
        RecordRow row;
        for (const auto& [column, value] : columns) row[column] = value.toText();
        return row;
    };
    for (const int gia : {lab::GIA, lab::IIDGR}) {
        SCOPED_TRACE(gia == lab::GIA ? "GIA" : "IIDGR");
        const LabResult r = distinctResult(gia);
        const Expected expected = {
            {"CUT_TABLE_PC", r[Proportions].name},
            {"CUT_LENGTH_GIRDLE_FACET", r[LowerHalf].name},
            {"CUT_STAR_RATIO_PC", r[Star].name},
            {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
            {"CUT_GIRDLE_WIDE_BONE", r[GirdleBone].name},
            {"CUT_GIRDLE_NARROW", r[GirdleNarrow].name},
            {"CUT_GIRDLE_TYPE", r[DigPaint].name},  // the digging and painting class
            {"CUT_TOTAL_DEPTH_PC", r[TotalDepth].name},
            {"CUT_CULET_PC", r[Culet].name},
            {"CUT_SPREAD_PC", r[Spread].name},
            {"GIRDLE_TYPE_DEV", r[GirdleType].word},
            {"CUT_GIRDLE_WIDE_BEZEL_DESC", r.girdle[0].word},
            {"CUT_GIRDLE_WIDE_BEZEL_DESC_MAX", r.girdle[1].word},
            {"CUT_GIRDLE_WIDE_BONE_DESC", r.girdle[2].word},
            {"CUT_GIRDLE_WIDE_BONE_DESC_MAX", r.girdle[3].word},
            {"CUT_GIRDLE_NARROW_DESC", r.girdle[4].word},
            {"CUT_GIRDLE_NARROW_DESC_MAX", r.girdle[5].word},
            {"CUT_FINALGIRDLE_DESC", r[FinalGirdle].word},
            {"CUT_FINALGIRDLEGRADE", r[FinalGirdle].name},
            {"CUT_FW_TOTALHEIGHT_VALUE", r[TotalDepthGia].value},
            {"CUT_FW_TOTALHEIGHT", r[TotalDepthGia].name},
            {"CUT_FW_GIRDLE_VALUE", "0"},
            {"CUT_FW_GIRDLE", r[GirdleThickness].name},
            {"DIG_PAINT_CRN", r[PaintCrown].value},
            {"DIG_PAINT_CRNClass", r[PaintCrown].name},
            {"DIG_PAINT_PAV", r[PaintPavilion].value},
            {"DIG_PAINT_PAVClass", r[PaintPavilion].name},
            {"DIG_PAINT_SUM", r[PaintSum].value},
            {"DIG_PAINT_SUMClass", r[PaintSum].name},
        };
        expectColumns(asRow(giaFamilyRowColumns(r)), expected);
    }
    for (const bool spread : {true, false}) {
        SCOPED_TRACE(spread ? "AGS" : "AGS Gold");
        const LabResult r = distinctResult(spread ? lab::AGS : lab::AGSGold);
        const Expected expected = {
            {"CUT_TABLE_PC", r[Proportions].name},
            {"CUT_DEPTH_GIRDLE_FACET", r[LowerHalf].name},
            {"CUT_STAR_ANGLE_DEG", r[Star].name},
            {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
            {"CUT_GIRDLE_WIDE_BONE", r[GirdleBone].name},
            {"CUT_GIRDLE_NARROW", r[GirdleNarrow].name},
            {"CUT_CULET_MM", r[Culet].name},
            {"CUT_CULET_MM_DESC", r[Culet].word},
            {"CUT_SPREAD_PC", spread ? r[Spread].name : ""},
            {"CUT_GIRDLE_WIDE_BEZEL_DESC", r.girdle[0].word},
            {"CUT_GIRDLE_WIDE_BEZEL_DESC_MAX", r.girdle[1].word},
            {"CUT_GIRDLE_WIDE_BONE_DESC", r.girdle[2].word},
            {"CUT_GIRDLE_WIDE_BONE_DESC_MAX", r.girdle[3].word},
            {"CUT_GIRDLE_NARROW_DESC", r.girdle[4].word},
            {"CUT_GIRDLE_NARROW_DESC_MAX", r.girdle[5].word},
            {"CUT_FINALGIRDLE_DESC", r[FinalGirdle].word},
        };
        expectColumns(asRow(agsRowColumns(r, spread)), expected);
    }
    {
        SCOPED_TRACE("HRD Hearts & Arrows");
        const LabResult r = distinctResult(lab::HRDHeartsArrows);
        const char* const emptied[] = {"CUT_STAR_RATIO_PC",
                                       "CUT_GIRDLE_WIDE_BONE",
                                       "CUT_GIRDLE_TYPE",
                                       "CUT_TOTAL_DEPTH_PC",
                                       "CUT_SPREAD_PC",
                                       "GIRDLE_TYPE_DEV",
                                       "CUT_GIRDLE_WIDE_BEZEL_DESC_MAX",
                                       "CUT_GIRDLE_WIDE_BONE_DESC",
                                       "CUT_GIRDLE_WIDE_BONE_DESC_MAX",
                                       "CUT_GIRDLE_NARROW_DESC_MAX",
                                       "CUT_FINALGIRDLE_DESC",
                                       "CUT_FINALGIRDLEGRADE",
                                       "CUT_FW_TOTALHEIGHT_VALUE",
                                       "CUT_FW_TOTALHEIGHT"};
        Expected expected = {
            {"CUT_TABLE_PC", r[Proportions].name},
            {"CUT_DEPTH_GIRDLE_FACET", r[LowerHalf].name},
            {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
            {"CUT_GIRDLE_NARROW", r[GirdleNarrow].name},
            {"CUT_CULET_PC", r[Culet].name},
            {"CUT_GIRDLE_WIDE_BEZEL_DESC", r[GirdleBezel].word},
            {"CUT_GIRDLE_NARROW_DESC", r[GirdleNarrow].word},
        };
        std::set<std::string> empty;
        for (const char* column : emptied) {
            expected.push_back({column, ""});
            empty.insert(column);
        }
        expectColumns(asRow(heartsArrowsRowColumns(r)), expected, {}, {empty});
    }
    {
        SCOPED_TRACE("HRD 2009");
        const LabResult r = distinctResult(lab::HRD2009);
        const Expected expected = {
            {"CUT_TABLE_PC", r[Table].name},
            {"CUT_CROWN_HEIGHT_PC", r[CrownHeight].name},
            {"CUT_PAVILION_ANGLE_DEG", r[PavilionAngle].name},
            {"CUT_PAVILION_DEPTH_PC", r[PavilionDepth].name},
            {"CUT_CROWN_ANGLE_DEG", r[CrownAngle].name},
            {"CUT_DEPTH_GIRDLE_FACET", r[LowerHalf].name},
            {"CUT_STAR_RATIO_PC", r[Star].name},
            {"CUT_GIRDLE_WIDE_BEZEL", r[GirdleBezel].name},
            {"CUT_GIRDLE_WIDE_BONE", r[GirdleBone].name},
            {"CUT_LENGTH_GIRDLE_FACET", r[LowerHalf].name},
            {"CUT_TOTAL_DEPTH_PC", r[TotalDepth].name},
            {"CUT_CULET_PC", r[Culet].name},
        };
        expectColumns(asRow(hrd2009RowColumns(r)), expected, {},
                      {{"CUT_DEPTH_GIRDLE_FACET", "CUT_LENGTH_GIRDLE_FACET"}});
    }
}

}  // namespace
}  // namespace facetrix::testing
