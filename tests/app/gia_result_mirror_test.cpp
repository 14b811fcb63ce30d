// The GIA result the program keeps and the main window's panel: after every road that
// writes or empties the panel, the kept GIA panel is there exactly while the panel shows
// GIA's grading, row for row as the window shows it.

#include "common/gia_result.h"
#include "common/grading_state.h"
#include "engines/gia/gia_state.h"
#include "forms/windows/frmgrading.h"
#include "graded_home.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// Pairs a kept field with its label through member pointers, so one loop can compare them on
// whichever panel and window it is given.
struct Row {
    std::string GiaPanel::*kept;
    forms::Label frmgrading::*shown;
};
// Only the pairs listed here are compared, so a new panel field needs its own entry. The names on
// the two sides can differ: proportions is checked against the Table label and spread against
// Deduction.
const Row kRows[] = {
    {&GiaPanel::overall, &frmgrading::FinalGrade},
    {&GiaPanel::proportions, &frmgrading::Table},
    {&GiaPanel::pavilion, &frmgrading::Pavilion},
    {&GiaPanel::girdle, &frmgrading::Girdle},
    {&GiaPanel::pavilionDepth, &frmgrading::PavilionDpt},
    {&GiaPanel::lower, &frmgrading::Lower},
    {&GiaPanel::star, &frmgrading::Star},
    {&GiaPanel::paintCrown, &frmgrading::DIG_PAINT_CRN},
    {&GiaPanel::paintPavilion, &frmgrading::DIG_PAINT_PAV},
    {&GiaPanel::paintSum, &frmgrading::DIG_PAINT_SUM},
    {&GiaPanel::girdleThickness, &frmgrading::BZavg},
    {&GiaPanel::bezelMax, &frmgrading::BZmax},
    {&GiaPanel::boneMax, &frmgrading::BNmax},
    {&GiaPanel::narrowMin, &frmgrading::NRmin},
    {&GiaPanel::girdleType, &frmgrading::GirdleType},
    {&GiaPanel::girdleTypeWord, &frmgrading::GirdleTypeDesc},
    {&GiaPanel::totalDepth, &frmgrading::TotalHgt},
    {&GiaPanel::totalDepthGia, &frmgrading::GiaTotalHgt},
    {&GiaPanel::culet, &frmgrading::Culet},
    {&GiaPanel::culetWord, &frmgrading::CuletDesc},
    {&GiaPanel::spread, &frmgrading::Deduction},
    {&GiaPanel::bezelMinWord, &frmgrading::BZminDesc},
    {&GiaPanel::bezelMaxWord, &frmgrading::BZmaxDesc},
    {&GiaPanel::boneMinWord, &frmgrading::BNminDesc},
    {&GiaPanel::boneMaxWord, &frmgrading::BNmaxDesc},
    {&GiaPanel::narrowMinWord, &frmgrading::NRminDesc},
    {&GiaPanel::narrowMaxWord, &frmgrading::NRmaxDesc},
    {&GiaPanel::girdleWord, &frmgrading::GirdleDesc},
};
// The result rows the GIA panel leaves empty.
forms::Label frmgrading::*const kUnwritten[] = {&frmgrading::BZmin,     &frmgrading::BNmin,     &frmgrading::NRmax,
                                                &frmgrading::BZavgDesc, &frmgrading::BNavgDesc, &frmgrading::NRavgDesc};

// The kept panel against the window's; true when it is kept.
bool keptAsShown(GradedHome& t, const std::string& after) {
    const auto& kept = t.program.gia.result.panel;
    auto& w = t.window();
    // A missing panel is no failure in itself: the caller compares the returned bool with what it
    // expects. Returning here also keeps the loop below from dereferencing an empty panel.
    if (!kept) return false;
    // EXPECT lets the loop go on after a mismatch, so one run reports every differing row. The
    // result stays true even then, as it tells only that a panel is kept.
    for (const Row& r : kRows)
        EXPECT_EQ((*kept).*r.kept, (w.*r.shown).Caption()) << after << " " << (w.*r.shown).Name();
    // These labels have no entry in kRows, so text left in them by another laboratory's grading
    // would otherwise go unnoticed.
    for (auto label : kUnwritten) EXPECT_EQ((w.*label).Caption(), "") << after << " " << (w.*label).Name();
    return true;
}

struct Step {
    const char* name;
    std::function<void(frmgrading&)> run;
    bool giaShown;  // whether the panel shows GIA's grading after it
};

}  // namespace

TEST(GiaResultMirror, KeptPanelIsTheWindowsWhileItShowsGia) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        GradedHome t(sample);
        // Must be set before road(), which selects the start-up laboratory; the ASSERT on
        // CutLabIndex confirms that GIA, index 2, was taken up.
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.road();
        ASSERT_EQ(t.program.grading.CutLabIndex, 2) << sample;
        EXPECT_TRUE(keptAsShown(t, std::string(sample) + " after the road"));
        // The steps share one window and run in order, each starting from what the last one left.
        // The same Load Reports button therefore expects false after the AGS tab and true after
        // the GIA tab.
        const Step steps[] = {
            {"the AGS tab", [](frmgrading& w) { w.TbPic[0].Click(); }, false},
            {"Load Reports on AGS", [](frmgrading& w) { w.loadReportsButton.click(); }, false},
            {"the GIA tab", [](frmgrading& w) { w.TbPic[2].Click(); }, true},
            {"Load Reports on GIA", [](frmgrading& w) { w.loadReportsButton.click(); }, true},
            {"RECUT on GIA", [](frmgrading& w) { w.btnRecut.click(); }, true},
            {"a steep crown", [](frmgrading& w) { typeIntoBox(w, 7, "37.5"); }, true},
            {"Data > Actual", [](frmgrading& w) { w.MnuActual.click(); }, true},
            {"the IIDGR tab", [](frmgrading& w) { w.TbPic[7].Click(); }, false},
            {"the GIA tab again", [](frmgrading& w) { w.TbPic[2].Click(); }, true},
        };
        for (const Step& s : steps) {
            s.run(t.window());
            const std::string after = std::string(sample) + " after " + s.name;
            // Checks both directions: a panel still kept after the AGS tab gives true against
            // false and fails, as does one lost on a GIA step.
            EXPECT_EQ(keptAsShown(t, after), s.giaShown) << after;
            // Tests for a prefix, independently of the kept panel: "GIA-F" is found at 0, while
            // "10 Poor" gives npos.
            EXPECT_EQ(t.window().Pavilion.Caption().rfind("GIA-", 0) == 0, s.giaShown) << after;
        }
    }
}
