// Opening a saved stone file: both vectors, the defaults, the weight and the recut panel;
// opening the "out.txt" measurement.
#include "app/stone_file_open.h"

#include "common/recut_state.h"
#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/stone_files.h"
#include "input/weight_estimate.h"
#include "platform/fs.h"
#include "test_program.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <map>

namespace facetrix {
namespace {

using testing::TestProgram;

struct Opened {
    TestProgram t;
    Program& program = t.program;
    ParamArray& P = t.program.input.StoneParams;
    // The weight factor of the stone as loaded: its weight over the estimate of its own values.
    double loadedWeightFactor() {
        const ParamArray shown = P;
        P = program.input.ActualParams;
        const double estimate = xWGT::EstimateWeight(program.input);
        P = shown;
        return 1.0065 / estimate;
    }
    // Saves the well-cut stone with the edits given, then opens it.
    void open(const std::vector<std::pair<int, std::string>>& edits) {
        ParamArray actual(54), stone(54);
        testing::fillWellCutStone(actual);
        testing::fillWellCutStone(stone);
        actual[stone::Diameter] = "6.500";
        actual[stone::DiameterMax] = "6.510";
        for (const auto& [k, value] : edits) stone[k] = value;
        platform::writeLines(t.home / "stone.ykd", stoneFileLines(actual, stone));
        t.dialogs.answerOpenFile((t.home / "stone.ykd").string());
        MnuOpen_Click(program);
    }
};

TEST(MnuOpen_Click, ReplacesBothVectors) {
    Opened o;
    o.open({});
    EXPECT_EQ(o.program.input.ActualParams[stone::Diameter], "6.500");
    EXPECT_EQ(o.P[stone::Diameter], "6.450");
    EXPECT_EQ(o.P[stone::CrownPaintingKind], "Painting");
    EXPECT_EQ(o.program.input.CurrentStoneFile, (o.t.home / "stone.ykd").string());
    // The edit is an edit of its stone as loaded, as if typed on it: no values as loaded.
    EXPECT_FALSE(o.program.input.ScanValuesMode);
    // The weight factor and the references of the losses are the stone as loaded's.
    EXPECT_DOUBLE_EQ(o.program.input.WeightFactor, o.loadedWeightFactor());
    EXPECT_EQ(o.program.input.LoadedDiameter, vb::Variant(6.5));
    EXPECT_FALSE(mainwin::boxVisible(o.program, 40));
    EXPECT_EQ(o.program.recut.panel.cell(0), "-");  // no GIA grading yet
    EXPECT_EQ(o.program.recut.panel.loadedWeight(), "1.0065C");
    EXPECT_NE(o.t.home.read("DMC_Recut.txt").find("Diameter,mm=6.450"), std::string::npos);
}

TEST(MnuOpen_Click, RefusesWhatIsNoStoneFileAndWritesNothing) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"scan.txt", "[NumericalParameters]\r\nCROWN_ANGLE_DEG_=34.5\r\nDIAMETER_MM=6.45\r\n"},
        {"notes.ykd", "crown,pavilion\r\n#\r\nfirst,second\r\n"},
        {"empty.ykd", ""},
    };
    for (const auto& c : cases) {
        Opened o;
        o.open({});  // a stone as the window holds it, and its DiamCalc files
        const ParamArray stone = o.P, actual = o.program.input.ActualParams;
        const std::string original = o.t.home.read("DMC_Original.txt"), recut = o.t.home.read("DMC_Recut.txt");
        const std::string current = o.program.input.CurrentStoneFile;
        o.t.dialogs.clearCalls();

        o.t.home.write(c.name, c.text);
        o.t.dialogs.answerOpenFile((o.t.home / c.name).string());
        MnuOpen_Click(o.program);
        const auto prompts = o.t.dialogs.prompts();
        ASSERT_EQ(prompts.size(), 1u) << c.name;
        EXPECT_EQ(prompts[0].rfind("This is not a stone file:", 0), 0u) << prompts[0];
        EXPECT_EQ(o.P, stone) << c.name;
        EXPECT_EQ(o.program.input.ActualParams, actual) << c.name;
        EXPECT_EQ(o.program.input.CurrentStoneFile, current) << c.name;
        EXPECT_EQ(o.t.home.read("DMC_Original.txt"), original) << c.name;
        EXPECT_EQ(o.t.home.read("DMC_Recut.txt"), recut) << c.name;
        EXPECT_EQ(o.program.recut.panel.loadedWeight(), "1.0065C") << c.name;
    }
}

// The values a stone file leaves out ("-") take the opening's defaults, and the opening
// names each; a value it gives stays as given, a table above 90 too, and a 0 that stands
// for no value is refused as a typed one is, never replaced by a default (a table of 95
// became 60, a lower-girdle depth of 0 became 80, all without a word).
TEST(MnuOpen_Click, FillsWhatTheFileLeavesOutAndSaysSo) {
    using Edits = std::vector<std::pair<int, std::string>>;
    const Edits girdleLeftOut = {
        {stone::TotalDepth, "60"},  {stone::CrownHeight, "15"},    {stone::PavilionDepth, "43"},
        {stone::GirdleBezel, "-"},  {stone::GirdleBezelMin, "-"},  {stone::GirdleBezelMax, "-"},
        {stone::GirdleBone, "-"},   {stone::GirdleBoneMin, "-"},   {stone::GirdleBoneMax, "-"},
        {stone::GirdleNarrow, "-"}, {stone::GirdleNarrowMin, "-"}, {stone::GirdleNarrowMax, "-"}};
    struct Case {
        Edits edits;
        int index;
        const char* expected;  // nullptr: the file is refused
        const char* named;     // the value the opening says it filled in; nullptr: none
    };
    const Case cases[] = {
        {{{stone::PavilionAngle, "-"}}, stone::PavilionAngle, "41.29", "PAVILION_ANGLE_DEG=41.29"},
        {{{stone::PavilionAngle, "-"}}, stone::PavilionDepth, "43.91", "PAVILION_DEPTH_PC=43.91"},
        {{{stone::Table, "95"}}, stone::Table, "95", nullptr},
        {{{stone::Table, "90"}}, stone::Table, "90", nullptr},
        {{{stone::Table, "-"}}, stone::Table, "60", "TABLE_PC=60"},
        {{{stone::LowerGirdleDepth, "-"}}, stone::LowerGirdleDepth, "80", "DEPTH_GIRDLE_FACET=80"},
        {{{stone::LowerGirdleDepth, "0"}}, stone::LowerGirdleDepth, nullptr, nullptr},
        {{{stone::LowerHalf, "-"}}, stone::LowerHalf, "80", "LENGTH_GIRDLE_FACET=80"},
        {{{stone::Star, "-"}}, stone::Star, "50", "STAR_RATIO_PC=50"},
        {{{stone::CrownHeight, "-"}, {stone::CrownAngle, "45"}, {stone::Table, "60"}, {stone::TotalDepth, "66.47"}},
         stone::CrownHeight,
         "20",
         "CROWN_HEIGHT_PC=20"},
        {girdleLeftOut, stone::GirdleBezel, "2", "GIRDLE_WIDE_BEZEL=2"},
        {girdleLeftOut, stone::GirdleBoneMax, "2", "GIRDLE_WIDE_BONE_MAX=2"},
        {girdleLeftOut, stone::GirdleNarrowMin, "0.26", "GIRDLE_NARROW_MIN=0.26"},
        {{{stone::GirdleBone, "-"}}, stone::GirdleBone, "3.40", "GIRDLE_WIDE_BONE=3.40"},
        {{{stone::GirdleBone, "-"}}, stone::GirdleBoneMax, "3.48", "GIRDLE_WIDE_BONE=3.40"},
        {{{stone::GirdleNarrow, "0"}}, stone::GirdleNarrow, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Opened o;
        o.open(c.edits);
        const auto told = o.t.dialogs.prompts();
        ASSERT_FALSE(told.empty());
        if (!c.expected) {
            EXPECT_NE(told.back().find("This is not a stone file"), std::string::npos) << told.back();
            EXPECT_NE(told.back().find("=0 (a polished diamond's"), std::string::npos) << told.back();
            EXPECT_TRUE(o.program.input.CurrentStoneFile.empty());
            continue;
        }
        EXPECT_EQ(o.P[c.index], c.expected) << "entry " << c.index;
        const auto named = told.back().find(" were filled in: ");
        if (c.named)
            EXPECT_NE(told.back().find(c.named, named), std::string::npos) << told.back();
        else
            EXPECT_EQ(named, std::string::npos) << told.back();
    }
}

// A semi-polished stone keeps the factor 1. The file holds no symmetry: the symmetry grade
// of the stone graded before is not the opened stone's, and does not count.
TEST(MnuOpen_Click, WeightFactorStaysOneForSemiPolishedAndTakesNoSymmetryOfTheStoneBefore) {
    Opened semi;
    semi.open({{44, "1"}});
    EXPECT_DOUBLE_EQ(semi.program.input.WeightFactor, 1);

    Opened afterPoorSymmetry;
    afterPoorSymmetry.program.symmetry.SymGrade = 2.0;
    afterPoorSymmetry.open({});
    EXPECT_TRUE(afterPoorSymmetry.program.symmetry.SymGrade.isEmpty());
    EXPECT_DOUBLE_EQ(afterPoorSymmetry.program.input.WeightFactor, afterPoorSymmetry.loadedWeightFactor());
}

TEST(MnuOpen_Click, CancelOrAnUnreadableFileChangesNothing) {
    Opened o;
    testing::fillWellCutStone(o.P);
    MnuOpen_Click(o.program);
    EXPECT_EQ(o.t.dialogs.prompts(), std::vector<std::string>{"You cancelled"});
    o.t.dialogs.answerOpenFile((o.t.home / "absent.ykd").string());
    MnuOpen_Click(o.program);
    EXPECT_EQ(o.P[stone::Diameter], "6.450");
    EXPECT_TRUE(o.program.input.CurrentStoneFile.empty());
}

TEST(RecutPanelColumn, FillsTheColumnOfTheGiaClass) {
    TestProgram t;
    auto& P = t.program.input.StoneParams;
    testing::fillWellCutStone(P);
    P[stone::EstimatedWeight] = std::string("0.98761");
    P[stone::Diameter] = "6.440";
    t.program.input.LoadedDiameter = 6.45;
    t.program.input.LoadedTotalDepthMm = 3.966;
    mainwin::clearRecutPanel(t.program);
    fillRecutPanelColumn(t.program, "1");
    EXPECT_EQ(t.program.recut.panel.cell(1), "0.9876C");
    EXPECT_EQ(t.program.recut.panel.cell(5), "1.89 Cnt");
    EXPECT_EQ(t.program.recut.panel.cell(9), "10 Mic");
    EXPECT_EQ(t.program.recut.panel.cell(13), "0 Mic");
    EXPECT_EQ(t.program.recut.panel.recutColumn(), "VG");
    EXPECT_EQ(t.program.recut.panel.recutWeight(), "0.9876C");
    EXPECT_EQ(t.program.recut.RecutCandidates[1][1], "6.440");
    EXPECT_EQ(t.program.recut.panel.cell(0), "-");

    TestProgram other;
    mainwin::clearRecutPanel(other.program);
    fillRecutPanelColumn(other.program, "4");
    EXPECT_EQ(other.program.recut.panel.cell(0), "-");
    EXPECT_EQ(other.program.recut.RecutCandidates[1][0], "");
}

TEST(OutTxt, TakesTheMeasurementAsAManualEntry) {
    TestProgram t;
    auto& P = t.program.input.StoneParams;
    testing::fillWellCutStone(P);
    std::string text;
    for (int i = 1; i <= 25; ++i) {
        const std::map<int, std::string> values = {{11, "D1 # 6.41"},      {12, "D2 # 6.43"},    {13, "Dmax#6.46"},
                                                   {14, "crown h # 15.0"}, {16, "pav # 40.9"},   {17, "crown # 34.4"},
                                                   {22, "girdle#3.50"},    {23, "table # 57.0"}, {25, "depth # 61.6"}};
        text += (values.contains(i) ? values.at(i) : "label " + std::to_string(i) + " # 0") + "\r\n";
    }
    t.home.write("out.txt", text);
    mnu_text_Click(t.program);
    EXPECT_TRUE(t.dialogs.prompts().empty());
    EXPECT_EQ(P[stone::Diameter], "6.430");
    EXPECT_EQ(P[stone::DiameterMax], "6.46");
    EXPECT_EQ(P[stone::PavilionAngle], "40.90");
    EXPECT_EQ(P[stone::CrownAngle], "34.40");
    for (int k : {14, 16, 20, 22}) EXPECT_EQ(P[k], "3.50") << k;
    for (int k : {26, 28}) EXPECT_EQ(P[k], "1.76") << k;
    EXPECT_TRUE(mainwin::manualEntryTicked(t.program));
    EXPECT_EQ(t.program.recut.panel.cell(15), "-");
}

}  // namespace
}  // namespace facetrix
