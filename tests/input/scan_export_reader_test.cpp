// Loading a scan export: the parameter array, the derived state and the boxes.
#include "input/scan_export_reader.h"

#include "common/app_state.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "test_program.h"
#include "vb/number.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::KeyValues;
using testing::TestProgram;

// Loads exports with GetPolishData and checks what it leaves in the program: the parameter array,
// the values derived from it, the symmetry details, the captions and the boxes. Loaded writes or
// copies an export into a fresh program's home folder and loads it at once, so a test only looks
// at the outcome. Most exports are kPolished with single keys changed by with. Tests that must set
// up state before the load build a TestProgram themselves.
const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";

// A program whose working copy and chosen export hold the keys given.
struct Loaded {
    // Declared first because program and P refer into it; they show the program's live state, not
    // a copy from the time of the load.
    TestProgram t;
    Program& program = t.program;
    ParamArray& P = t.program.input.StoneParams;
    explicit Loaded(const KeyValues& keys) {
        t.home.writeExport("Test.txt", keys);
        result = GetPolishData(program, (t.home / "Test.txt").string());
    }
    explicit Loaded(const std::filesystem::path& sample) {
        std::filesystem::copy_file(sample, t.home / "Test.txt");
        result = GetPolishData(program, (t.home / "Test.txt").string());
    }
    // The initial false is set before a constructor's body runs, so it does not overwrite the
    // outcome of the load.
    bool result = false;
};

// A small polished stone. Keys such as the star length, the total depth in percent and the
// painting values are left out, and tests rely on their absence.
const KeyValues kPolished = {{"DIAMETER_MM", "6.50"},      {"TABLE_PC", "56"},          {"MODEL_IS_SEMI_POLISHED", "0"},
                             {"CORRECTED_MASS", "0.5100"}, {"CROWN_ANGLE_DEG", "34.5"}, {"PAVILION_ANGLE_DEG", "40.8"},
                             {"TOTAL_DEPTH_MM", "4.0"},    {"DIAMETER_MM_MIN", "6.49"}, {"DIAMETER_MM_MAX", "6.51"}};

KeyValues with(KeyValues keys, const std::string& key, const std::string& value) {
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (it->first == key) {
            keys.erase(it);
            break;
        }
    if (value != "<none>") keys.push_back({key, value});
    return keys;
}

TEST(GetPolishData, LoadsTheSampleStone) {
    Loaded l(kSamples / "older_generation.txt");
    auto& in = l.program.input;
    ASSERT_TRUE(l.result);
    EXPECT_EQ(l.P[stone::Diameter], "6.450");
    EXPECT_EQ(l.P[stone::Table], "56.30");
    // 56.30 % of 6.450 is 3.631, kept to three decimals.
    EXPECT_EQ(l.P[stone::TableMm], "3.631");
    EXPECT_EQ(l.P[stone::CrownAngle], "34.50");
    EXPECT_EQ(l.P[stone::CuttingType], "Brilliant");
    EXPECT_EQ(l.P[stone::Weight], "1.0065");
    EXPECT_EQ(l.P[stone::CrownPaintingKind], "Digging");
    EXPECT_GT(vb::Val(l.P[stone::EstimatedWeight]), 0.9);
    EXPECT_TRUE(in.StoneLoaded);
    EXPECT_TRUE(in.ScanValuesMode);
    EXPECT_FALSE(in.FacetWareValuesSet);
    EXPECT_FALSE(in.IsCarbonExport);
    EXPECT_EQ(in.SemiPolishedFlag, 0);
    // The factor is the measured weight over the estimated one, so that the estimate times the
    // factor gives the measured weight.
    EXPECT_DOUBLE_EQ(in.WeightFactor, 1.0065 / vb::Val(l.P[stone::EstimatedWeight]));
    EXPECT_DOUBLE_EQ(in.MeasuredParamSet.Diameter, 6.45);
    EXPECT_DOUBLE_EQ(in.GiaRoundedParams.Diameter.toNumber(), 6.45);
    EXPECT_DOUBLE_EQ(in.MeasuredParamSet.TotalDepth, 61.49);  // 3.966 of 6.45
    EXPECT_EQ(in.FacetWareTotalDepth, "61.49");
    EXPECT_EQ(mainwin::windowCaption(l.program), "Tarvo Facetrix-Stone_ID= SAMPLE-001");
    EXPECT_EQ(mainwin::selectedPolishOption(l.program), 0);
}

TEST(GetPolishData, AfterAnyLoad) {
    Loaded l(kPolished);
    EXPECT_EQ(l.P[stone::SpinStep], "0.100");
    for (int i : {stone::CuletMm, stone::CuletCopy, stone::CuletMmCopy}) EXPECT_EQ(l.P[i], "0") << i;
    // These boxes are empty although the array may hold a value: the export gives a weight of
    // 0.5100.
    for (int i : {stone::DiameterDeviation, stone::Weight, stone::EstimatedWeight, stone::PavilionPaintingKindCopy,
                  stone::PaintingSum})
        EXPECT_EQ(mainwin::boxText(l.program, i), "") << i;
    EXPECT_FALSE(mainwin::boxVisible(l.program, 40));
    EXPECT_EQ(mainwin::boxToolTip(l.program, 40), "0");
    EXPECT_EQ(l.P[stone::Diameter], "6.50");
    EXPECT_EQ(l.P[stone::TableMm], "3.640");
    // The box shows the value with its unit, the tooltip the bare value as the export writes it.
    EXPECT_EQ(mainwin::boxText(l.program, 1), "6.50 mm");
    EXPECT_EQ(mainwin::boxToolTip(l.program, 1), "6.50");
    // Equal to the crown angle and the pavilion angle together: 34.5 + 40.8 = 75.3.
    EXPECT_EQ(l.program.input.LgmValue, "75.3");
    EXPECT_EQ(l.program.input.ParamSnapshot[stone::Diameter], "6.50");
    EXPECT_EQ(l.program.input.LoadedDiameter, vb::Variant("6.50"));
}

// The LGM spread, which the symmetry rule tables grade as LGM_DEV, is taken with the stone:
// the spread of its total depth less each of the eight pavilion depths, a missing key read
// as 0, and never the stone before's.
TEST(GetPolishData, TakesTheLgmSpreadOfItsEightPavilionDepths) {
    const char* const depths[] = {"43.0", "43.1", "43.2", "43.3", "43.4", "43.5", "43.6", "43.3"};
    KeyValues eight = kPolished;
    for (int i = 0; i < 8; ++i) eight.push_back({"PAVILION_DEPTH_PC_" + std::to_string(i + 1), depths[i]});
    struct Case {
        const char* name;
        KeyValues keys;
        const char* spread;
    };
    // With all depths, 60.0 less 43.0 is 17.0 and 60.0 less 43.6 is 16.4, a spread of 0.6. With
    // one depth of 43 the differences are 18 and seven times 61, so the spread is 43. With none
    // all eight are 61 and the spread is 0.
    const Case cases[] = {
        {"eight depths", with(eight, "TOTAL_DEPTH_PC", "60.0"), "0.6"},
        // Every difference negative: the largest stays at 0, the spread is the deepest.
        {"no total depth", eight, "43.6"},
        {"one depth", with(with(kPolished, "TOTAL_DEPTH_PC", "61"), "PAVILION_DEPTH_PC_1", "43"), "43"},
        {"no depths", with(kPolished, "TOTAL_DEPTH_PC", "61"), "0"},
    };
    for (const Case& c : cases) {
        Loaded l(c.keys);
        ASSERT_TRUE(l.result) << c.name;
        const auto& details = l.program.symmetry.SymmetryDetails;
        // The label is found by row and column, the value by its flat index 55; both must keep
        // pointing at the same row of the table.
        EXPECT_EQ(details[symmetryDetailIndex(kLgmDevRow, 0)], "LGM_DEV") << c.name;
        EXPECT_EQ(details[55], c.spread) << c.name;
    }
    Loaded sample(kSamples / "older_generation.txt");
    EXPECT_EQ(sample.program.symmetry.SymmetryDetails[55], "0.37");
    // The next stone's load takes its own, whatever the stone before held.
    sample.t.home.writeExport("next.txt", with(kPolished, "TOTAL_DEPTH_PC", "61"));
    // The same program loads a second stone. It has no pavilion depths, so its spread is 0, and
    // the 0.37 of the sample must be gone.
    ASSERT_TRUE(GetPolishData(sample.program, (sample.t.home / "next.txt").string()));
    EXPECT_EQ(sample.program.symmetry.SymmetryDetails[55], "0");
}

TEST(GetPolishData, MissingKeysStayDashAndStillFeedTheEstimate) {
    Loaded noTable(with(kPolished, "TABLE_PC", "<none>"));
    EXPECT_EQ(noTable.P[stone::Table], "-");
    EXPECT_EQ(noTable.P[stone::TableMm], "-");  // the millimetres of a missing percentage
    EXPECT_EQ(mainwin::boxText(noTable.program, 2), "- %");

    // kPolished has no star key, so the dash comes from the load itself and the box still adds the
    // unit.
    Loaded noStar(kPolished);
    EXPECT_EQ(noStar.P[stone::Star], "-");
    EXPECT_EQ(mainwin::boxText(noStar.program, 11), "- %");

    Loaded noPavilion(with(with(kPolished, "PAVILION_ANGLE_DEG", "<none>"), "PAVILION_DEPTH_PC", "47"));
    EXPECT_EQ(noPavilion.P[stone::PavilionAngle], "-");
    EXPECT_EQ(noPavilion.P[stone::PavilionDepth], "47");
    // The array keeps the missing angle as a dash, while the estimate works with a pair that fits
    // together: half the diameter times the tangent of 41.29 degrees is 43.91 %. The depth of 47
    // from the export is not the one used there.
    EXPECT_EQ(noPavilion.program.input.PrevPavilionAngle, vb::Variant("41.29"));
    EXPECT_EQ(noPavilion.program.input.PrevPavilionDepth, vb::Variant("43.91"));
}

TEST(GetPolishData, WeightFallsBackToTheOtherKey) {
    struct Case {
        const char* corrected;
        const char* weight4;
        const char* p39;
    };
    // The weight is kept as the text of the key it came from, CORRECTED_MASS first and WEIGHT_4_CT
    // when that is absent. A weight of 0 is a value, not a missing key, and stays 0 instead of a
    // dash.
    const Case cases[] = {
        {"0.5100", "<none>", "0.5100"},
        {"<none>", "0.512", "0.512"},
        {"0", "<none>", "0"},
    };
    for (const auto& c : cases) {
        Loaded l(with(with(kPolished, "CORRECTED_MASS", c.corrected), "WEIGHT_4_CT", c.weight4));
        EXPECT_EQ(l.P[stone::Weight], c.p39) << c.corrected;
        // The stone as loaded is kept as the Actual set, weight included.
        EXPECT_EQ(l.program.input.ActualParams[stone::Weight], c.p39) << c.corrected;
    }
}

TEST(GetPolishData, PaintingWordsAndValues) {
    Loaded l(with(with(with(with(kPolished, "CRN_PAINTING_TEXT_TYPE", "Painting"), "PAV_PAINTING_TEXT_TYPE", "Digging"),
                       "CRN_PAINTING_DEG_AVG", "2.5"),
                  "PAV_PAINTING_DEG_AVG", "1.25"));
    // The stored words are the reverse of the export's: Painting on the crown is kept as Digging,
    // and Digging on the pavilion as Painting.
    EXPECT_EQ(l.P[stone::CrownPaintingKind], "Digging");
    EXPECT_EQ(l.P[stone::PavilionPaintingKind], "Painting");
    EXPECT_EQ(l.P[stone::PavilionPaintingKindCopy], "Painting");
    EXPECT_EQ(l.P[stone::PaintingSum], "3.75");
    EXPECT_DOUBLE_EQ(l.program.input.FacetWareCrownPainting, 2.5);
    // The FacetWare values have one decimal and a half goes up: 1.25 becomes 1.3 and 3.75 becomes
    // 3.8, while the array keeps 3.75.
    EXPECT_DOUBLE_EQ(l.program.input.FacetWarePavilionPainting, 1.3);
    EXPECT_DOUBLE_EQ(l.program.input.FacetWarePaintingSum, 3.8);

    Loaded none(kPolished);
    EXPECT_EQ(none.P[stone::PaintingSum], "-");  // the sum of paintings the export lacks
    EXPECT_EQ(none.P[stone::CrownPaintingKind], "-");
}

TEST(GetPolishData, SemiPolishedModel) {
    // Without the flag the stone counts as semi-polished, and its weight factor is 1 instead of
    // the measured weight over the estimate.
    Loaded semi(with(kPolished, "MODEL_IS_SEMI_POLISHED", "<none>"));
    EXPECT_EQ(semi.program.input.SemiPolishedFlag, 1);
    EXPECT_EQ(mainwin::selectedPolishOption(semi.program), 1);
    EXPECT_DOUBLE_EQ(semi.program.input.WeightFactor, 1);
    EXPECT_FALSE(mainwin::giaValuesVisible(semi.program));  // the semi-polished completion ran

    Loaded polished(kPolished);
    EXPECT_EQ(polished.program.input.SemiPolishedFlag, 0);
    EXPECT_TRUE(mainwin::giaValuesVisible(polished.program));
    EXPECT_DOUBLE_EQ(polished.program.input.WeightFactor, 0.51 / vb::Val(polished.P[stone::EstimatedWeight]));
}

TEST(GetPolishData, AMissingExportChangesNothingAndReportsFailure) {
    TestProgram t;
    t.home.writeExport("test.txt", {{"DIAMETER_MM", "6.1"}});
    // A default export lies ready with another diameter. A failed load must not fall back on it:
    // the array stays at 6.1, not 9.9.
    t.home.writeExport("support/default_test.txt", {{"DIAMETER_MM", "9.9"}});
    t.program.input.StoneParams[stone::Diameter] = "6.1";
    EXPECT_FALSE(GetPolishData(t.program, (t.home / "absent.txt").string()));
    EXPECT_EQ(t.dialogs.prompts(),
              std::vector<std::string>{"Failed to open/load file\r\nPlease check the path or file."});
    EXPECT_EQ(t.home.read("test.txt"), "[NumericalParameters]\r\nDIAMETER_MM=6.1\r\n");
    EXPECT_EQ(t.program.input.StoneParams[stone::Diameter], "6.1");
    EXPECT_FALSE(t.program.input.StoneLoaded);
}

TEST(GetPolishData, OpenedByMenuKeepsTheStoneIdLabel) {
    TestProgram t;
    // The flag and the caption must be set before the load, as the menu's open would have done.
    t.program.input.ExportOpenedByMenu = true;
    t.program.app.OptStn = "1";  // the counter would end the program: no rule file
    mainwin::setStoneIdCaption(t.program, "Stone_ID= AB12_3-.txt-[L]");
    // Without the menu flag the caption would take the export's own id; OTHER must not appear in
    // it.
    t.home.writeExport("Test.txt", with(kPolished, "STONE_ID", "OTHER"));
    EXPECT_TRUE(GetPolishData(t.program, (t.home / "Test.txt").string()));
    EXPECT_EQ(mainwin::stoneIdCaption(t.program), "Stone_ID= AB12_3-.txt-[L]");
    EXPECT_EQ(mainwin::windowCaption(t.program), "Tarvo Facetrix-Stone_ID= AB12_3-.txt-[L]");
}

TEST(GetPolishData, NewerGenerationTakesTheReadyValues) {
    Loaded l(kSamples / "newer_generation.txt");
    EXPECT_TRUE(l.program.input.IsCarbonExport);
    EXPECT_DOUBLE_EQ(l.program.input.GiaRoundedParams.Table.toNumber(), 56);
    EXPECT_DOUBLE_EQ(l.program.input.GiaRoundedParams.TotalDepth.toNumber(), 61.49);  // from millimetres
}

TEST(GetPolishData, JunkLoadsWithDashesAndZeros) {
    TestProgram t;
    std::string junk = "garbage\r\n[NumericalParameters]\r\nDIAMETER_MM=abc\r\nTABLE_PC=\r\n";
    // Far longer than any real value; it is cut to 254 characters and does not fail the load.
    junk += "CROWN_ANGLE_DEG=" + std::string(400, '9') + "\r\n";
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end: four odd bytes, the = and the line end make 7.
    junk += std::string("\0\x01\xff\xfe=\r\n", 7);
    t.home.write("Test.txt", junk);
    EXPECT_TRUE(GetPolishData(t.program, (t.home / "Test.txt").string()));
    const auto& P = t.program.input.StoneParams;
    EXPECT_EQ(P[stone::Diameter], "abc");
    // TABLE_PC is there but empty and the diameter is a word, so both count as zero in the
    // product. A key that is absent altogether, like the pavilion angle, gives a dash.
    EXPECT_EQ(P[stone::TableMm], "0.000");
    EXPECT_EQ(P[stone::CrownAngle].size(), 254u);
    EXPECT_EQ(P[stone::PavilionAngle], "-");
    // GetPolishData itself does not refuse such content; the stone counts as loaded.
    EXPECT_TRUE(t.program.input.StoneLoaded);
}

}  // namespace
}  // namespace facetrix
