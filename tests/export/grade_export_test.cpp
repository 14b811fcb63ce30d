// "Grade.txt": its head, the pair walk with its row ids, the rule-table blocks and the
// fixed laboratories' blocks.
#include "export/grade_export.h"

#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "engines/engine_state.h"
#include "export/grade_export_file.h"
#include "export_test_program.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "platform/settings.h"
#include "vb/step.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace facetrix {
namespace {

using testing::ExportProgram;

// The scan file two of the blocks' tests build on. It has no CULET_PC line, and the crown angle
// carries a stray letter that must still be read as 34.5: kIgiCut's overall class depends on that
// value falling in the crown range 30 to 40.
const char* const kScanExport =
    "[NumericalParameters]\r\nSTONE_ID=ABC123\r\nTABLE_PC=57.00\r\nCROWN_ANGLE_DEG=34.5x\r\n"
    "STAR_RATIO_PC=50\r\nPAVILION_ANGLE_DEG=40.8\r\n";

// Builds Class.mdb from the shared table and rule arrays at run time, which makeClassDb cannot
// take because it needs a braced list. The statements in more run last, in the same transaction,
// so they can add pairs or update and delete the IGI rules already inserted. The shared connection
// is closed before the file is made and opened on the finished one.
void makeIgiClassDb(ExportProgram& t, std::initializer_list<const char*> more = {}) {
    std::vector<const char*> all(std::begin(testing::kClassTables), std::end(testing::kClassTables));
    all.insert(all.end(), std::begin(testing::kIgiRules), std::end(testing::kIgiRules));
    all.insert(all.end(), more);
    if (t.program.common.ClassConnection.isOpen()) t.program.common.ClassConnection.close();
    db::Connection maker;
    maker.create(t.home() / "Class.mdb");
    maker.execute("BEGIN");
    for (const char* statement : all) maker.execute(statement);
    maker.execute("COMMIT");
    maker.close();
    t.program.common.ClassConnection.open(t.home() / "Class.mdb");
}

// The "Grade.txt" stream opened as the main window's load opens it, then the blocks.
std::string exportGrades(ExportProgram& t) {
    auto& stream = t.program.app.gradeExport;
    t.program.app.ctype = "Brilliant";  // the window reads its own when it is created
    // Truncating leaves nothing of an earlier load in the file, so a test can expect an empty
    // text; binary mode keeps the "\r\n" line ends exactly as the export writes them.
    stream.open(t.home() / "Grade.txt", std::ios::binary | std::ios::trunc);
    vb::step([&] { ExportCutSymGrades(t.program); });  // the load ignores the export's failure
    return t.read("Grade.txt");
}

// The IGI block for kScanExport under kIgiRules. Table 57 lies in both 45-65 and 50-60, and the
// lower serial, Excellent, wins although it is stored second. "CUT" in capitals marks a parameter
// that met a range, "Cut" one that met none: the crown matches but is hidden, so it shows "-",
// while the culet has no value and the pavilion no range. The star's serial 4 is not counted, so
// the crown's 3 is the largest counted, and class serial 2 gives GD.
const std::string kIgiCut =
    "IGI_CUT_TABLE_PC_=Excellent\r\n"
    "IGI_CUT_CROWN_ANGLE_DEG_=-\r\n"
    "IGI_Cut_CULET_PC_=-\r\n"
    "IGI_CUT_STAR_RATIO_PC_=Fair\r\n"
    "IGI_Cut_PAVILION_ANGLE_DEG_=-\r\n"
    "IGI_CUT_Over=GD\r\n";

// Four pairs are stored and three are written. The Oval row is skipped without using up an id, so
// the ids run 101, 102, 103; 'brilliant' still matches because the Shape column ignores case; the
// repeated IGI pair is written again under its own id. The cut and the symmetry block of a pair
// share one id.
TEST(GradeExport, WritesTheHeadAndTheBlocksOfEveryPairWithRowIds) {
    ExportProgram t;
    t.write("Test.txt", kScanExport);
    makeIgiClassDb(t, {"INSERT INTO MultiData VALUES ('Brilliant','IGI','IGISYM'), ('brilliant','ags','IGISYM'), "
                       "('Oval','IGI','IGISYM'), ('Brilliant','IGI','IGISYM')"});
    const std::string text = exportGrades(t);
    // The symmetry laboratory has a parameter but no ranges, so both its parameter and its overall
    // class are "-".
    const std::string sym = "IGISYM_Sym_LGM_DEV_=-\r\nIGISYM_SYM_Over=-\r\n";
    // The laboratory name is written as the pair spells it. No rules are stored for it, yet each
    // cut parameter of the shape still gets its line.
    const std::string ags =
        "ags_Cut_TABLE_PC_=-\r\nags_Cut_CROWN_ANGLE_DEG_=-\r\nags_Cut_CULET_PC_=-\r\nags_Cut_STAR_RATIO_PC_=-\r\n"
        "ags_Cut_PAVILION_ANGLE_DEG_=-\r\nags_CUT_Over=-\r\n";
    EXPECT_EQ(text, "SERIAL=IGI_101\r\n" + kIgiCut + "SERIAL=IGISYM_101\r\n" + sym + "SERIAL=ags_102\r\n" + ags +
                        "SERIAL=IGISYM_102\r\n" + sym + "SERIAL=IGI_103\r\n" + kIgiCut + "SERIAL=IGISYM_103\r\n" + sym);
    EXPECT_EQ(t.program.multigrade.CurrentCutLab, "IGI");
    EXPECT_EQ(t.program.multigrade.CurrentSymLab, "IGISYM");
}

TEST(GradeExport, AShapeWithoutPairsWritesNoBlock) {
    ExportProgram t;
    makeIgiClassDb(t, {"INSERT INTO MultiData VALUES ('Oval','IGI','IGISYM')"});
    EXPECT_EQ(exportGrades(t), "");
}

// The rules are the same as in the first test, but no value reaches them: even the table and the
// star fall back to the "Cut" spelling with "-", and with no serial counted the overall class is
// "-" too.
TEST(GradeExport, WithoutAScanExportEveryParameterIsUnclassed) {
    ExportProgram t;
    makeIgiClassDb(t, {"INSERT INTO MultiData VALUES ('Brilliant','IGI','IGISYM')"});
    EXPECT_EQ(exportGrades(t),
              "SERIAL=IGI_101\r\nIGI_Cut_TABLE_PC_=-\r\nIGI_Cut_CROWN_ANGLE_DEG_=-\r\nIGI_Cut_CULET_PC_=-\r\n"
              "IGI_Cut_STAR_RATIO_PC_=-\r\nIGI_Cut_PAVILION_ANGLE_DEG_=-\r\nIGI_CUT_Over=-\r\n"
              "SERIAL=IGISYM_101\r\nIGISYM_Sym_LGM_DEV_=-\r\nIGISYM_SYM_Over=-\r\n");
}

TEST(GradeExport, TheFirstFailureEndsTheExportAndKeepsItsLines) {
    // The parameters are walked by their ID, table first and crown second. The table's line is
    // therefore already in the stream when the crown's NULL bound fails, and neither the remaining
    // parameters, the overall line nor the symmetry block follows.
    ExportProgram t;
    t.write("Test.txt", kScanExport);
    // A range without bounds where the crown is looked up: the export ends there.
    makeIgiClassDb(t, {"INSERT INTO MultiData VALUES ('Brilliant','IGI','IGISYM')",
                       "UPDATE CutData SET cMin = NULL WHERE cfPara = 'CROWN_ANGLE_DEG'"});
    EXPECT_EQ(exportGrades(t), "SERIAL=IGI_101\r\nIGI_CUT_TABLE_PC_=Excellent\r\n");
}

TEST(GradeExport, TheOverallClassIsTheClassOneBelowTheLargestCountedSerial) {
    struct Case {
        const char* crownRange;
        const char* over;
    };
    // With the crown no longer counted, the table's serial 1 is the largest left, and class serial
    // 0 is EX. With the crown and table ranges deleted only the star matches, and since its
    // include is NULL nothing is counted and the class is "-".
    const Case cases[] = {
        {"UPDATE CutData SET include = 0 WHERE cfPara = 'CROWN_ANGLE_DEG'", "IGI_CUT_Over=EX"},
        {"DELETE FROM CutData WHERE cfPara IN ('CROWN_ANGLE_DEG', 'TABLE_PC')", "IGI_CUT_Over=-"},
    };
    for (const auto& c : cases) {
        ExportProgram t;
        t.write("Test.txt", kScanExport);
        makeIgiClassDb(t, {c.crownRange});
        std::ostringstream out;
        // The block is called directly with an id of its own, so no pair needs to be stored in
        // MultiData.
        GetCutClass_Velt(t.program, out, "Cut", "IGI", 7);
        EXPECT_NE(out.str().find(std::string(c.over) + "\r\n"), std::string::npos) << out.str();
        // rfind with position 0 can only match at the start of the text, so this checks that the
        // serial line comes first.
        EXPECT_EQ(out.str().rfind("SERIAL=IGI_7\r\n", 0), 0u);
    }
}

TEST(GradeExport, TheInstalledPairsOfARoundStone) {
    ExportProgram t;
    t.install("Class.mdb");
    std::filesystem::copy_file(std::filesystem::path(FACETRIX_SOURCE_DIR) / "data/samples/older_generation.txt",
                               t.home() / "Test.txt");
    t.program.common.ClassConnection.open(t.home() / "Class.mdb");
    const std::string text = exportGrades(t);
    std::vector<std::string> serials;
    // Each entry runs from "SERIAL=" up to its line end; searching on from at + 1 keeps the loop
    // from finding the same entry again. The order of the entries is part of the comparison.
    for (size_t at = text.find("SERIAL="); at != std::string::npos; at = text.find("SERIAL=", at + 1))
        serials.push_back(text.substr(at, text.find('\r', at) - at));
    // One pair per cut laboratory; the Hearts & Arrows block has no serial line, and the AGS
    // Gold and HRD 2009 blocks write theirs with a second "=".
    const std::vector<std::string> expected = {
        "SERIAL=GIA_101",     "SERIAL=GIA_101",      "SERIAL=AGS_102",     "SERIAL=GIA_102",      "SERIAL=IGI_103",
        "SERIAL=IGI_103",     "SERIAL=USERLAB_104",  "SERIAL=OPT.SYM_104", "SERIAL=AGSGOLD_=105", "SERIAL=GIA_105",
        "SERIAL=OPT.SYM_106", "SERIAL=HRD2009_=107", "SERIAL=IGI_107",     "SERIAL=IIDGR_108",    "SERIAL=GIA_108"};
    EXPECT_EQ(serials, expected) << text;
    EXPECT_NE(text.find("IGI_CUT_Over="), std::string::npos);
}

// While the main window holds no stone, the GIA block grades the GradeData row it is written
// for, whatever the parameter array holds.
TEST(FixedLabBlocks, TheGiaBlockGradesItsOwnRowNotTheLoadedStone) {
    const std::filesystem::path built = FACETRIX_BUILT_HOME;
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> loaded;
    };
    // The second stone is far from the GradeData row, with table 68 against 56.3 and crown 26
    // against 34.5, so a block that read the loaded parameters would not give both cases the same
    // grade.
    const Case cases[] = {
        {"no stone loaded", {}},
        {"a poor stone loaded",
         {{stone::Table, "68.00"},
          {stone::PavilionAngle, "42.80"},
          {stone::CrownAngle, "26.00"},
          {stone::Star, "50"},
          {stone::GirdleBezel, "3.40"},
          {stone::LowerHalf, "78"},
          {stone::TotalDepth, "57.41"},
          {stone::CuttingType, "Brilliant"}}},
    };
    for (const auto& c : cases) {
        ExportProgram t;
        for (const char* name : {"GIA2006.mdb", "AGS2006.mdb", "Class_name.mdb", "Test.txt"}) t.install(name);
        for (const char* name : {"GIAGrid.dat", "GIAGrade.mdb"}) {
            // Removed first because create_symlink fails where the name already exists.
            std::filesystem::remove(t.home() / name);  // the stand-in the main window loaded with
            if (std::filesystem::exists(built / name)) {
                std::filesystem::create_symlink(built / name, t.home() / name);
                continue;
            }
            // Without the whole file in the built folder, it is put together from its two parts,
            // which must be joined in this order.
            std::ofstream out(t.home() / name, std::ios::binary);
            for (const char* part : {".part1", ".part2"})
                out << std::ifstream(built / (std::string(name) + part), std::ios::binary).rdbuf();
        }
        t.makeReportsDb({
            "CREATE TABLE GradeData (DIAMETER_MM TEXT, TABLE_PC TEXT, PAVILION_ANGLE_DEG TEXT, CROWN_ANGLE_DEG TEXT, "
            "GIRDLE_WIDE_BEZEL_MIN TEXT, GIRDLE_WIDE_BEZEL_MAX TEXT, GIRDLE_NARROW_MIN TEXT, GIRDLE_NARROW_MAX TEXT, "
            "GIRDLE_WIDE_BONE_MIN TEXT, DEPTH_GIRDLE_FACET TEXT, STAR_RATIO_PC TEXT, GIRDLE_WIDE_BONE_MAX TEXT, "
            "GIRDLE_WIDE_BEZEL TEXT, CULET_PC TEXT, CULET_MM TEXT, SPREAD_PC TEXT, LENGTH_GIRDLE_FACET TEXT, "
            "PAV_PAINTING_DEG_AVG TEXT, CRN_PAINTING_DEG_AVG TEXT, TOTAL_DEPTH_PC TEXT)",
            "INSERT INTO GradeData VALUES ('6.45', '56.30', '40.80', '34.50', '3.28', '3.52', '1.15', '1.75', '3.24', "
            "'77.60', '50.10', '3.48', '3.40', '0.20', '0.013', '-1.59', '78.00', '0.2', '0.3', '61.49')",
        });
        auto& params = t.program.input.StoneParams;
        // "-" in all 54 places stands for no stone; a case then overwrites only the parameters it
        // names.
        params.assign(54, "-");
        for (const auto& [i, v] : c.loaded) params[i] = v;
        // A copy taken before the block runs, so that a parameter the block changes and does not
        // put back shows up.
        const ParamArray before = params;
        std::ostringstream out;
        DataGIA_Velt(t.program, out, 101);
        EXPECT_NE(out.str().find("GIA_OVERALL=GIA-E\r\n"), std::string::npos) << c.what << "\n" << out.str();
        EXPECT_EQ(params, before) << c.what << ": the loaded stone comes back";
    }
}

TEST(FixedLabBlocks, WriteNothingForAShapeOtherThanBrilliant) {
    ExportProgram t;
    // Only ctype is changed; CuttingType remains "Brilliant" from ExportProgram, so it is ctype
    // that silences the blocks. All five write to one stream, and a single line from any of them
    // fails the test.
    t.program.app.ctype = "Oval";
    std::ostringstream out;
    DataAGS_Velt(t.program, out, 101);
    DataAGSGOLD_Velt(t.program, out, 101);
    DataGIA_Velt(t.program, out, 101);
    DataHRDHA_Velt(t.program, out, 101);
    DataHRD09_Velt(t.program, out, 101);
    EXPECT_EQ(out.str(), "");
}

TEST(FixedLabBlocks, AnUngradedStoneStillWritesEveryLine) {
    ExportProgram t;  // no GradeData: nothing is graded
    std::ostringstream gia, ha, hrd;
    DataGIA_Velt(t.program, gia, 101);
    DataHRDHA_Velt(t.program, ha, 102);
    DataHRD09_Velt(t.program, hrd, 103);
    EXPECT_EQ(gia.str().rfind("SERIAL=GIA_101\r\nGIA_TPC=\r\n", 0), 0u);
    EXPECT_EQ(gia.str().find("GIA_STRICT="), std::string::npos) << "no serials to look the pattern up";
    EXPECT_NE(gia.str().find("GIA_GIA_TOTALDEPTH=\r\nGIA_OVERALL=\r\n"), std::string::npos);
    EXPECT_EQ(ha.str().rfind("HRDHA_TABLE_PC=\r\n", 0), 0u) << "no SERIAL line";
    // Ungraded does not mean blank everywhere: the lower halves are written as 0, while the star
    // next checked is left empty.
    EXPECT_NE(ha.str().find("HRDHA_LOWER_HALVES_PC=0\r\n"), std::string::npos);
    EXPECT_NE(ha.str().find("HRDHA_STAR=\r\n"), std::string::npos);
    EXPECT_EQ(hrd.str().rfind("SERIAL=HRD2009_=103\r\nHRD2009_TABLE=\r\n", 0), 0u);
    const std::string hrdText = hrd.str();
    // The count includes the serial line, so a line dropped for want of a value would be noticed.
    EXPECT_EQ(std::count(hrdText.begin(), hrdText.end(), '\n'), 19);
    EXPECT_EQ(t.program.settings.get("SOFTWARE\\Brillora\\Settings", "AGSPath"), t.home().string())
        << "the Hearts & Arrows block records the program's folder";
}

TEST(FixedLabBlocks, TheAgsBlockGradesTheGradeDataRowWithItsOwnEngine) {
    ExportProgram t;
    for (const char* file : {"AGS2006.mdb", "Class_name.mdb"}) t.install(file);
    t.makeReportsDb({
        "CREATE TABLE GradeData (DIAMETER_MM TEXT, TABLE_PC TEXT, PAVILION_ANGLE_DEG TEXT, CROWN_ANGLE_DEG TEXT, "
        "GIRDLE_WIDE_BEZEL_MIN TEXT, GIRDLE_WIDE_BEZEL_MAX TEXT, GIRDLE_NARROW_MIN TEXT, GIRDLE_NARROW_MAX TEXT, "
        "GIRDLE_WIDE_BONE_MIN TEXT, DEPTH_GIRDLE_FACET TEXT, STAR_RATIO_PC TEXT, GIRDLE_WIDE_BONE_MAX TEXT, "
        "CULET_MM TEXT, SPREAD_PC TEXT)",
        "INSERT INTO GradeData VALUES ('6.45','56.3','40.8','34.5','3.3','3.5','1.2','1.8','3.2','78','50','3.5',"
        "'0','-1.6')",
    });
    std::ostringstream out;
    DataAGS_Velt(t.program, out, 104);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("SERIAL=AGS_104\r\nAGS_TABLE_PC=", 0), 0u) << text;
    // The row holds 78 for the lower halves and the block writes 80, so the line shows a rounded
    // value; the star's 50 is already even and stays.
    EXPECT_NE(text.find("AGS_LOWER_HALVES_PC=80\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("AGS_STAR_PC=50\r\n"), std::string::npos) << text;
    const auto overall = text.find("AGS_OVERALL=");
    // The test must stop here if the line is missing, since the sum below would start from npos.
    ASSERT_NE(overall, std::string::npos);
    // If the text ended in an empty overall line, its size would be exactly overall + 14; anything
    // longer means a grade follows the "=".
    EXPECT_GT(text.size(), overall + std::string("AGS_OVERALL=\r\n").size()) << "the stone was graded";
    EXPECT_EQ(t.program.engines.AGSEngine().result[gradeItem::Proportions].serial, "")
        << "the shared engine stays as it was";
}

}  // namespace
}  // namespace facetrix
