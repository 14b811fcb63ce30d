// The closing steps of the change procedures: total depth under its lock, weight and
// estimate, rounding, display, the diameter label, the FacetWare girdle box and the
// regrade with the laboratory tab captions.
#include "change_fixture.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

using testing::ChangeFixture;

// Runs the last part of the two change procedures, change::closeUpdateData and
// change::closeUpdateManual, directly on the sample stone, without the rule blocks that come
// before it. Each test sets entries as text, with a lock tag or mode flag where needed, calls a
// closing and reads the stored entries, their shown forms, the window or the panel. Both closings
// take the estimated weight at entry as their last argument, and closeUpdateData also takes a flag
// that asks for a regrade. They write back into the same stone, so most cases start from a fresh
// fixture. Values are mostly compared as text, which makes the number of decimals part of the
// check.
TEST(ClosingSteps, TotalDepthUnderTheLockTakesTheWorkTotalDepthWithoutACulet) {
    struct Case {
        const char* tag;
        const char* culet;
        const char* total;
        const char* mm;
    };
    // Only the locked stone without a culet takes the work depth: 61.2 % of 6.5 mm is 3.978 mm.
    // The other rows keep the sample's 61.49 % and its 3.966 mm, which belongs to the sample's
    // diameter of 6.45 and is not worked out again for 6.5.
    const Case cases[] = {
        {"1", "0", "61.20", "3.978"},
        {"1", "0.8", "61.49", "3.966"},
        {"10", "0", "61.49", "3.966"},  // the tag a typed entry leaves reads as free
        {"0", "0", "61.49", "3.966"},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set({{stone::Diameter, "6.5"}, {stone::Culet, c.culet}});
        f.window.CheBx[31].setTag(c.tag);
        // Differs from the stored 61.49, so the result tells which of the two depths was used.
        f.program.grading.WorkTotalDepth = 61.2;
        change::closeUpdateData(f.st, false, 0);
        EXPECT_EQ(f.P[stone::TotalDepth], c.total) << c.tag << " " << c.culet;
        EXPECT_EQ(f.P[stone::TotalDepthMm], c.mm) << c.tag << " " << c.culet;
    }
}

// Both procedures show the one figure: the estimate of a 6.45 mm stone (about one carat)
// held below a smaller weight, 0.003 under it rounded to three decimals; below a larger
// weight the estimate itself, cut and written to four decimals.
TEST(ClosingSteps, BothProceduresShowTheEstimateHeldBelowTheWeightToFourDecimals) {
    // One weight on each side of the estimate of about one carat: 0.5 forces the limit, 50 leaves
    // the estimate alone.
    for (const char* weight : {"0.5", "50"}) {
        std::vector<std::string> shown;
        for (const bool manual : {false, true}) {
            ChangeFixture f;
            f.set({{stone::Weight, weight}});
            manual ? change::closeUpdateManual(f.st, 0) : change::closeUpdateData(f.st, false, 0);
            EXPECT_EQ(f.P[stone::Weight], weight);
            EXPECT_EQ(f.P[stone::Spread], vb::CStr(f.program.input.SpreadPercent));
            shown.push_back(f.P[stone::EstimatedWeight]);
        }
        EXPECT_EQ(shown[0], shown[1]) << weight << ": UpdateData, Update_Manual";
        const std::string& w = shown[1];
        if (vb::Val(weight) < 1) {
            // 0.5 less 0.003 is 0.497, written with a fourth decimal.
            EXPECT_EQ(w, "0.4970");
        } else {
            EXPECT_GT(vb::Val(w), 0.9) << w;
            ASSERT_NE(w.find('.'), std::string::npos) << w;
            // The difference counts the point itself, so 5 means the point and four digits.
            EXPECT_EQ(w.size() - w.find('.'), 5u) << w << ": four decimals";
        }
    }
    // The stone's own weight, entry 39, is kept to three decimals, and a dash, which holds no
    // number, becomes 0. The shown form adds the unit to the stored text.
    for (const auto& [weight, after] : {std::pair{"0.52349", "0.523"}, std::pair{"-", "0"}}) {
        ChangeFixture f;
        f.set({{39, weight}});
        change::closeUpdateData(f.st, false, 0);
        EXPECT_EQ(f.P[stone::Weight], after);
        EXPECT_EQ(f.program.input.ShownParams[39], std::string(after) + " Ct.");
    }
}

// Rounding also normalises the text: 57.456 becomes 57.46, "14.50" loses its trailing zero, and a
// dash or an empty entry becomes "0".
TEST(ClosingSteps, RoundsFiveProportionsShowsEveryEntryAndTheDiameterDifference) {
    ChangeFixture f;
    f.set({{stone::Table, "57.456"},
           {stone::CrownHeight, "14.50"},
           {stone::LowerHalf, "-"},
           {stone::LowerGirdleDepth, "77.6"},
           {stone::Star, ""},
           {stone::DiameterMax, "6.55"},
           {stone::DiameterMin, "6.45"}});
    change::closeUpdateData(f.st, false, 0);
    EXPECT_EQ(f.P[stone::Table], "57.46");
    EXPECT_EQ(f.P[stone::CrownHeight], "14.5");
    EXPECT_EQ(f.P[stone::LowerHalf], "0");
    EXPECT_EQ(f.P[stone::Star], "0");
    EXPECT_EQ(f.program.input.ShownParams[43], "0 %");
    // Entries 36 and 49 hold words and are shown without a unit, unlike the angle in entry 4,
    // which gets two decimals and a degree sign.
    EXPECT_EQ(f.program.input.ShownParams[36], "Brilliant");
    EXPECT_EQ(f.program.input.ShownParams[4], "40.80 \u00B0");
    EXPECT_EQ(f.program.input.ShownParams[49], "Painting");
    // 6.55 less 6.45 mm is 0.10 mm, or 100 microns, padded to four digits.
    EXPECT_EQ(f.window.diameterSpreadLabel.Caption(), "0100 \u00B5");

    f.set({{stone::DiameterMax, "-"}});
    // Has to run before the closeUpdateData call below: the label still holds the earlier "0100",
    // which is how the test sees that this closing left it alone.
    change::closeUpdateManual(f.st, 0);
    EXPECT_EQ(f.window.diameterSpreadLabel.Caption(), "0100 \u00B5")
        << "Update_Manual keeps it without a largest diameter";
    change::closeUpdateData(f.st, false, 0);
    // Here the dash counts as 0, and 0 less 6.45 mm gives -6450 microns.
    EXPECT_EQ(f.window.diameterSpreadLabel.Caption(), "-6450 \u00B5");
}

TEST(ClosingSteps, CuletAsScannedIsKeptOnlyWhileTheValuesAreThoseLoaded) {
    for (const bool scanValues : {true, false}) {
        ChangeFixture f;
        f.set({{stone::Culet, "0.20"}, {stone::CuletMm, "0.01"}, {stone::CuletCopy, "0"}, {stone::CuletMmCopy, "0"}});
        // Set in both passes because this flag alone decides the copy. The copies start at "0", so
        // an entry that was not copied can be told from one that was.
        f.program.input.ScanValuesMode = scanValues;
        change::closeUpdateData(f.st, false, 0);
        EXPECT_EQ(f.P[stone::CuletCopy], scanValues ? "0.20" : "0");
        EXPECT_EQ(f.P[stone::CuletMmCopy], scanValues ? "0.01" : "0");
    }
}

// The girdle is what pavilion and crown leave of the total depth: 61.3 less 57.66 is 3.64, which
// goes up to 4.00 although 3.50 is nearer. At 64.9 it is 7.24, past the 6.5 limit, and goes to the
// nearest step, 7.00, and not up to 7.50.
TEST(ClosingSteps, FacetWareGirdleBoxShowsTheNextHalfStep) {
    struct Case {
        const char* total;
        const char* shown;
        const char* tag;
    };
    // Pavilion 40.8, crown 34, table 57: pavilion and crown take 57.66 of the depth.
    const Case cases[] = {
        {"61.3", "4.00 % (3.64 %)", "3.64"},
        {"61.2", "4.00 % (3.54 %)", "3.54"},
        {"64.9", "7.00 % (7.24 %)", "7.24"},  // beyond 6.5 the nearest half step
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        f.set({{stone::PavilionAngle, "40.8"},
               {stone::CrownAngle, "34"},
               {stone::Table, "57"},
               {stone::TotalDepth, c.total}});
        change::closeUpdateManual(f.st, 0);
        // The box shows the rounded step with the exact thickness in brackets; grading gets the
        // exact figure, as the next check shows.
        EXPECT_EQ(f.program.grading.panel[panelRow::GiaGirdleThickness], c.shown) << c.total;
        // The thickness every GIA grading after it takes.
        EXPECT_EQ(f.program.gia.result.manualGirdleThickness, c.tag) << c.total;
        EXPECT_EQ(f.P[stone::TotalDepth], c.total) << "the rounding reads a copy of the total depth";
        EXPECT_EQ(f.P[stone::Table], "57");
        EXPECT_EQ(f.program.grading.panel[panelRow::FacetWareTotalHeight], "");
    }
}

TEST(ClosingSteps, RegradeOnlyWhenAskedAndCaptionsNameEachLaboratory) {
    ChangeFixture f;
    f.program.app.usLabName = "MYLAB";
    // Marker texts in the captions and in the graded entries make it visible whether a call
    // regraded at all.
    f.program.grading.tabTexts.fill("before");
    f.program.input.GradedParams.assign(54, "x");
    change::closeUpdateData(f.st, false, 0);
    EXPECT_EQ(f.program.input.GradedParams[stone::Table], "x");
    EXPECT_EQ(f.program.grading.tabTexts[0], "before");

    change::closeUpdateData(f.st, true, 0);
    // The graded set equals the stone as the closing left it, so grading comes after the entries
    // have been rounded and written.
    EXPECT_EQ(f.program.input.GradedParams, f.P);
    const std::string cr = "\r";
    // A caption is the laboratory's name, a carriage return and its grade. The grades are read
    // from the results and not spelled out, so this checks which result each tab shows, not the
    // grading itself.
    EXPECT_EQ(f.program.grading.tabTexts[0], "AGS" + cr + shownResult(f.program, lab::AGS).grade);
    EXPECT_EQ(f.program.grading.tabTexts[1], "AGS-GOLD" + cr + shownResult(f.program, lab::AGSGold).grade);
    EXPECT_EQ(f.program.grading.tabTexts[2], "GIA" + cr + shownResult(f.program, lab::GIA).grade);
    EXPECT_EQ(f.program.grading.tabTexts[3], "HRD" + cr + shownResult(f.program, lab::HRDHeartsArrows).grade);
    EXPECT_EQ(f.program.grading.tabTexts[4], "HRD[N]" + cr + shownResult(f.program, lab::HRD2009).grade);
    EXPECT_EQ(f.program.grading.tabTexts[5], "IGI" + cr + shownResult(f.program, lab::IGI).grade);
    // Tab 6 has no fixed name; it takes the one in usLabName.
    EXPECT_EQ(f.program.grading.tabTexts[6], "MYLAB" + cr + shownResult(f.program, lab::UserLab).grade);
    EXPECT_EQ(f.program.grading.tabTexts[7], "IIDGR" + cr + shownResult(f.program, lab::IIDGR).grade);
}

TEST(ClosingSteps, CutBorderCheckOnlyWhenTheEstimatedWeightMoved) {
    struct Case {
        const char* name;
        bool manual, scanValues, weightMoved;
        bool checked;
    };
    const Case cases[] = {
        {"data, weight moved", false, false, true, true},        {"data, weight unchanged", false, false, false, false},
        {"data, values as loaded", false, true, true, false},    {"manual, weight moved", true, false, true, true},
        {"manual, weight unchanged", true, false, false, false},
    };
    for (const Case& c : cases) {
        ChangeFixture f;
        // Switched on in every case, so a check that does not run is down to the weight or to the
        // values being as loaded.
        f.program.app.OptBorderlineChecking = "1";
        f.program.input.ScanValuesMode = c.scanValues;
        // The weight the box will show: run once to learn it.
        change::closeUpdateData(f.st, false, 0);
        // vb::Val reads the leading number of the shown text, so the comparison uses the rounded
        // weight of the box.
        const double shown = vb::Val(f.program.input.ShownParams[40]);
        // Must follow the learning run above, so that only the call under test can replace the
        // marker.
        f.program.grading.panel.set(panelRow::CutBorder, "untouched");
        // Equal to the shown weight means unchanged; 0.1 more counts as moved.
        const double atEntry = c.weightMoved ? shown + 0.1 : shown;
        c.manual ? change::closeUpdateManual(f.st, atEntry) : change::closeUpdateData(f.st, true, atEntry);
        EXPECT_EQ(f.program.grading.panel[panelRow::CutBorder] != "untouched", c.checked) << c.name;
    }
}

}  // namespace
}  // namespace facetrix
