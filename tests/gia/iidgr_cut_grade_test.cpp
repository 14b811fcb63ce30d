// The IIDGR cut grade: sub-grades from the scan export's minimum and maximum (or the
// newer export's single values), the proportion serial, and the shared downgrade rules.

#include "common/gia_result.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "gia/gia_test_program.h"
#include "input/input_state.h"
#include "platform/db/connection.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using test::GiaTestProgram;

// Grades a sample stone with the IIDGR engine and reads the sub-grades it leaves in its result.
// Two sources feed a grading: the keys of the scan export, changed through setExportKeys, and the
// stone parameters, which grade() passes on as arguments, so both must be set before the call.
// Serials are number texts from "0" for Excellent upwards, and the worst sub-grade holds the whole
// grade down. Later tests add what can lower it further: the combination of angles, girdle and
// painting downgrades, and symmetry.
TEST(IidgrCutGrade, SubGradesComeFromTheExportsWorseValueOrItsSingleNewerValue) {
    struct Case {
        const char* what;
        bool carbon;
        int16_t semiPolished;
        std::vector<std::pair<std::string, const char*>> keys;
        const char* grade;
        const char* tableSerial;
        const char* starSerial;
        const char* boneSerial;
    };
    // Rows come in pairs that differ in one switch. A table maximum of 70 gives serial 3 and Fair
    // in the older export, but the newer one grades the average 56.3 and stays Excellent; a star
    // of 78 counts only while the stone is not semi-polished. In the last row the crown height
    // reads 0 and makes the grade Poor, although the three serials compared here are all "0".
    const Case cases[] = {
        {"older export, wide table maximum", false, 0, {{"TABLE_PC_MAX", "70"}}, "Fair", "3", "0", "0"},
        {"newer export reads the average table",
         true,
         0,
         {{"TABLE_PC_MAX", "70"}, {"TABLE_PC_AVG", "56.3"}},
         "Excellent",
         "0",
         "0",
         "0"},
        {"older export, thick bone girdle", false, 0, {{"GIRDLE_WIDE_BONE_MAX", "6.0"}}, "Very Good", "0", "0", "1"},
        {"newer export ignores the bone girdle",
         true,
         0,
         {{"GIRDLE_WIDE_BONE_MAX", "6.0"}},
         "Excellent",
         "0",
         "0",
         "0"},
        {"long star", false, 0, {{"STAR_RATIO_PC_MAX", "78"}}, "Fair", "0", "3", "0"},
        {"semi-polished: no star", false, 1, {{"STAR_RATIO_PC_MAX", "78"}}, "Excellent", "0", "0", "0"},
        {"missing key reads 0", false, 0, {{"CROWN_HEIGHT_PC_MIN", nullptr}}, "Poor", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        // Each row needs its own program folder, because setExportKeys rewrites the export file
        // there.
        GiaTestProgram t;
        t.setExportKeys(c.keys);
        t.program.input.IsCarbonExport = c.carbon;
        t.program.input.SemiPolishedFlag = c.semiPolished;
        MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
        EXPECT_EQ(t.grade(iidgr), c.grade) << c.what;
        EXPECT_EQ(iidgr.result[gradeItem::Table].serial, c.tableSerial) << c.what;
        EXPECT_EQ(iidgr.result[gradeItem::Star].serial, c.starSerial) << c.what;
        EXPECT_EQ(iidgr.result[gradeItem::GirdleBone].serial, c.boneSerial) << c.what;
    }
}

// The IIDGR engine leaves its final serial in Class, where its recut steps read the
// grade: a step changes only the sub-grade that holds that grade down.
TEST(IidgrCutGrade, ItsRecutStepsWorkFromItsOwnGrade) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, const char*>> keys;
        const char* culet;
        const char* grade;
        const char* serial;
        const char* pavilionAfter;
        const char* culetAfter;
    };
    // Only the culet row moves anything: the culet goes from 3.0 to 1.5 and the pavilion angle
    // from 41.4 to 40.42. A bone girdle that holds the grade at Very Good leaves both alone. The
    // text "0.20" also shows that nothing was written, since a value set by a step would come back
    // as "0.2".
    const Case cases[] = {
        {"excellent stone", {}, "0.20", "Excellent", "0", "41.4", "0.20"},
        {"very good by its bone girdle", {{"GIRDLE_WIDE_BONE_MAX", "6.0"}}, "0.20", "Very Good", "1", "41.4", "0.20"},
        {"very good by its culet", {}, "3.0", "Very Good", "1", "40.42", "1.5"},
    };
    for (const auto& c : cases) {
        GiaTestProgram t;
        t.setExportKeys(c.keys);
        t.param(stone::PavilionAngle) = "41.4";
        t.param(stone::Culet) = c.culet;
        MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
        EXPECT_EQ(t.grade(iidgr), c.grade) << c.what;
        EXPECT_EQ(iidgr.result.serial, c.serial) << c.what;
        // The step returns 0 in all rows, whether or not it changed something, so its effect has
        // to be read from the stone parameters, which the test window writes.
        EXPECT_EQ(iidgr.eAutoSuggestion(56.3, 41.4, 34.5, 15.02, 1.0065, 50.1, 0, 2, 1, 0), 0) << c.what;
        EXPECT_EQ(t.param(stone::PavilionAngle), c.pavilionAfter) << c.what;
        EXPECT_EQ(t.param(stone::Culet), c.culetAfter) << c.what;
    }
}

// Each sub-grade IIDGR grades keeps its serial, class and colour in the result, the
// final class its colour; a band table that cannot be read leaves none of them.
TEST(IidgrCutGrade, KeepsItsSubGradesInTheResultAndAnUnreadTableEmptiesThem) {
    GiaTestProgram t;
    // Two sub-grades are lowered by different amounts, table to 3 and bone girdle to 1, so the
    // final serial and colour have to come from the worse one.
    t.setExportKeys({{"TABLE_PC_MAX", "70"}, {"GIRDLE_WIDE_BONE_MAX", "6.0"}});
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    ASSERT_EQ(t.grade(iidgr), "Fair");
    // A reference to the engine's own result, so the checks after the second grading see the new
    // values.
    const LabResult& r = iidgr.result;
    using namespace gradeItem;
    const struct {
        Item item;
        const char* serial;
        const char* name;
    } graded[] = {
        {Table, "3", "Fair"},
        {CrownAngle, "0", "Excellent"},
        {CrownHeight, "0", "Excellent"},
        {PavilionAngle, "0", "Excellent"},
        {GirdleBone, "1", "Very Good"},
        {GirdleBezel, "0", "Excellent"},
    };
    for (const auto& g : graded) {
        SCOPED_TRACE(g.item);
        EXPECT_EQ(r[g.item].serial, g.serial);
        EXPECT_EQ(r[g.item].name, g.name);
        // The colour is kept as a number in text form; the test fixes no value, only that there is
        // one.
        EXPECT_TRUE(vb::IsNumeric(r[g.item].colour)) << r[g.item].colour;
    }
    EXPECT_EQ(r.serial, "3");
    EXPECT_EQ(r.colour, r[Table].colour);
    // Without this, a single colour for every class would also pass the check above.
    EXPECT_NE(r.colour, r[CrownAngle].colour);
    EXPECT_EQ(r[PavilionDepth].name, "");  // not graded by IIDGR
    EXPECT_NE(r[GirdleBone].word, "");

    {
        // The database is this test's own copy, so dropping a table reaches no other test. The
        // block ends the connection before the next grading reads the tables again.
        db::Connection con;
        con.open(t.home / "IIDGR2016.mdb");
        con.execute("DROP TABLE CROWNHEIGHT_");
    }
    // One unreadable table empties everything: the table sub-grade, whose own bands are still
    // there, loses its serial "3" too, so no value of the earlier grading can be taken for a
    // current one.
    EXPECT_EQ(t.grade(iidgr), "");
    EXPECT_EQ(r.serial, "");
    EXPECT_EQ(r.colour, "");
    for (const auto& g : graded) {
        SCOPED_TRACE(g.item);
        for (const std::string* text : {&r[g.item].serial, &r[g.item].name, &r[g.item].colour}) EXPECT_EQ(*text, "");
    }
}

TEST(IidgrCutGrade, ProportionSerialRaisesTheAnglesWhenItIsTheWorst) {
    GiaTestProgram t;
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    // A deep pavilion with a steep crown: every export sub-grade Excellent, the
    // combination Good.
    t.param(stone::PavilionAngle) = "41.8";
    // The export keeps its values while the two angles change, so only the combination can lower
    // the grade.
    t.param(stone::CrownAngle) = "36.5";
    EXPECT_EQ(t.grade(iidgr), "Good");
    EXPECT_EQ(iidgr.result[gradeItem::PavilionAngle].serial, "2");
    EXPECT_EQ(iidgr.result[gradeItem::CrownAngle].serial, "2");
    // The table takes the combination's serial as well, although its own sub-grade was Excellent.
    EXPECT_EQ(iidgr.result[gradeItem::Table].serial, "2");

    // A combination the proportion table lacks gives its worst class.
    t.param(stone::PavilionAngle) = "30";
    EXPECT_EQ(t.grade(iidgr), "Poor");
}

// One engine grades three times in a row, so the checks also show that serials of an earlier
// grading do not linger: DigPaint goes from "1" back to "0".
TEST(IidgrCutGrade, DowngradesWriteTheirSerialsOnlyAboveTheBase) {
    GiaTestProgram t;
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    t.param(stone::GirdleNarrowMax) = "5.0";  // Very Thick: girdle description Good
    t.param(stone::CrownPainting) = "8";      // crown painting class 2, the sum (8.2) class 1
    EXPECT_EQ(t.grade(iidgr), "Good");
    EXPECT_EQ(iidgr.result[gradeItem::GirdleNarrow].serial, "2");
    EXPECT_EQ(iidgr.result[gradeItem::FinalGirdle].serial, "2");
    EXPECT_EQ(iidgr.result[gradeItem::PaintCrown].serial, "1");
    EXPECT_EQ(iidgr.result[gradeItem::PaintSum].serial, "1");
    EXPECT_EQ(iidgr.result[gradeItem::DigPaint].serial, "1");
    EXPECT_EQ(t.program.gia.result.notes.paintCrownClass, "Good");
    // The painting is also kept as a number in the rounded parameters.
    EXPECT_EQ(t.program.input.GiaRoundedParams.CrownPainting.toNumber(), 8);

    // A thinner girdle takes the girdle downgrade away, so the Good below can only come from the
    // painting.
    t.param(stone::GirdleNarrowMax) = "1.75";
    t.param(stone::CrownPainting) = "-5.3";  // crown class 2, the sum (-5.1) class 1
    // The sum is crown plus pavilion painting, here -5.3 + 0.2 = -5.1. Its class is milder than
    // the crown's, yet the grade follows the crown's class 2 to Good.
    t.param(stone::PavilionPainting) = "0.2";
    EXPECT_EQ(t.grade(iidgr), "Good");
    EXPECT_EQ(iidgr.result[gradeItem::PaintCrown].serial, "1");

    // Now the crown alone is in class 1 and lowers the grade to Very Good, while the sum's serial
    // stays at "0".
    t.param(stone::CrownPainting) = "-3.5";  // crown class 1, the sum (-3.3) class 0
    EXPECT_EQ(t.grade(iidgr), "Very Good");
    EXPECT_EQ(iidgr.result[gradeItem::PaintCrown].serial, "1");
    EXPECT_EQ(iidgr.result[gradeItem::PaintSum].serial, "0");
    EXPECT_EQ(iidgr.result[gradeItem::DigPaint].serial, "0");
}

TEST(IidgrCutGrade, SymmetryLowersTheGradeExceptDuringTheRecut) {
    GiaTestProgram t;
    t.setExportKeys({{"TEV_TABLE_EDGE_MM_DEV", "1.5"}});  // 23 % of the radius: symmetry grade 4
    MainIIDGR& iidgr = t.program.gia.IIDGREngine(t.program);
    EXPECT_EQ(t.grade(iidgr), "Fair");
    // This flag marks the recut, during which symmetry is left out of the grade.
    t.program.input.FacetWareValuesSet = true;
    // Clears the grade measured above. The export still holds the deviation of 1.5, so the
    // Excellent that follows shows that this grading did not bring the measured symmetry back.
    t.program.symmetry.SymGrade = 0.0;
    EXPECT_EQ(t.grade(iidgr), "Excellent");
}

}  // namespace
}  // namespace facetrix
