// A stone file opened after another stone's scan export shows its own figures: the
// FacetWare record and the GIA limit grid take the opened stone's values as loaded,
// rounded as GIA's measured values are, never the figures of the export graded before.
#include "app/frmgrading.h"
#include "borderline/border_viewer.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/round_off.h"
#include "engines/gia/facetware_window.h"
#include "forms/forms.h"
#include "forms/windows/border_viewers.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "vb/failure_trace.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

// The caption of a row of the GIA limit grid without its padding: "TABLE = 68  [ 68 ] ".
std::string gridRow(FrmLimit& limits, int row) {
    std::string text = limits.MSF.TextMatrix(row, 0);
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

TEST(StoneFileFigures, AreTheOpenedStonesOwnNotTheLastExports) {
    GradedHome t("poor_stone.txt");
    // The border check lays out the limit grid.
    std::string options = t.read("YKExportParam.txt");
    const auto at = options.find("\nBorderline Checking=0");
    ASSERT_NE(at, std::string::npos);
    options.replace(at, 22, "\nBorderline Checking=1");
    t.write("YKExportParam.txt", options);
    t.road();
    auto& w = t.window();
    // Extremes of its own, whose mean (6.46) no export here has.
    t.program.input.ActualParams[stone::DiameterMin] = "6.400";
    t.program.input.ActualParams[stone::DiameterMax] = "6.520";
    t.dialogs.answerSaveFile((t.home() / "poor.ykd").string());
    w.MnuSaveYKData.click();
    // Another stone's export graded next: its figures are the last export's.
    t.dialogs.answerOpenFile((kSamples / "older_generation.txt").string());
    w.MnuLoadHPData.click();
    ASSERT_EQ(vb::Val(t.program.input.StoneParams[stone::Table]), 56.3);

    t.dialogs.answerOpenFile((t.home() / "poor.ykd").string());
    w.MnuOpen.click();
    const auto& loaded = t.program.input.ActualParams;
    ASSERT_EQ(vb::Val(loaded[stone::Table]), 68);

    // The FacetWare record, written by Refresh Reports.
    w.refreshReportsButton.click();
    const auto record = t.reportRow("YK08_FACETWARE");
    struct Column {
        const char* name;
        int entry;
        int digits;
    };
    for (const Column& c :
         {Column{"ACT_FACETWARE_TABLE1", stone::Table, 2}, Column{"ACT_FACETWARE_CROWN1", stone::CrownAngle, 2},
          Column{"ACT_FACETWARE_PAVILION1", stone::PavilionAngle, 2},
          Column{"ACT_FACETWARE_TOTALDEPTH1", stone::TotalDepth, 2},
          Column{"ACT_FACETWARE_GIRDLE_FW1", stone::GirdleBezel, 2},
          Column{"ACT_FACETWARE_CROWN_HEIGHT1", stone::CrownHeight, 2}})
        EXPECT_NEAR(vb::Val(record.at(c.name)), vb::Val(loaded[static_cast<size_t>(c.entry)]), 0.005) << c.name;
    const double meanOfExtremes = (vb::Val(loaded[stone::DiameterMin]) + vb::Val(loaded[stone::DiameterMax])) / 2;
    ASSERT_EQ(meanOfExtremes, 6.46);
    EXPECT_EQ(vb::Val(record.at("ACT_FACETWARE_DIAMETER1")), 6.46);
    // The angles the file does not hold are not stored, and nothing fails on them.
    for (const char* column : {"ACT_FACETWARE_STAR", "ACT_FACETWARE_UPPER", "ACT_FACETWARE_LOWER"})
        EXPECT_EQ(record.at(column), "") << column;
    for (const vb::CaughtFailure& f : t.program.trace.failures())
        EXPECT_NE(vb::shortFileName(f.where.file), "src/reportdb/facetware_record.cpp") << f.description;

    // The GIA limit grid, from the border viewer on the GIA tile.
    w.TbPic[lab::GIA].Click();
    w.Border_line.click();
    auto& limits = t.program.forms.get<FrmLimit>(t.program);
    ASSERT_TRUE(limits.Visible());
    EXPECT_EQ(gridRow(limits, 0).rfind("DIAMETER = " + vb::CStr(xPublicVar::RoundOff(meanOfExtremes, 3)), 0), 0u)
        << gridRow(limits, 0);
    EXPECT_EQ(gridRow(limits, 2).rfind("TABLE = 68", 0), 0u) << gridRow(limits, 2);
    EXPECT_EQ(gridRow(limits, 4).rfind("CROWN = " + vb::CStr(xPublicVar::RoundOff(loaded[stone::CrownAngle], 2)), 0),
              0u)
        << gridRow(limits, 4);

    // The FacetWare data entry shows the opened stone's diameter, and its values stay.
    w.MnuGiaFacetWareData.click();
    auto& facetWare = t.program.forms.get<FrmGiaFCT>(t.program);
    EXPECT_EQ(vb::Val(facetWare.valueLabels[fctLabel::Diameter].Caption()), xPublicVar::RoundOff(meanOfExtremes, 2));
    EXPECT_EQ(vb::Val(t.program.input.StoneParams[stone::Table]), 68);
    t.program.forms.closeDown();
}
