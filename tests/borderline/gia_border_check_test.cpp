// The GIA cut border check, with a stand-in GIA engine whose class follows a rule on
// the values it is graded on: the scenarios and passes, the trial values, the marks,
// the safe values, the yields to window events and the state the check leaves.

#include "borderline/border_fixture.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "forms/forms.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "support/test_event_loop.h"
#include "vb/number.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::BorderFixture;

// Records the status text at every yield, and runs the test's own work there.
struct RecordingLoop : forms::TestEventLoop {
    std::vector<std::string> statusAtYield;
    std::function<void()> atYield;
    forms::Label* status = nullptr;
    void processEvents() override {
        statusAtYield.push_back(status ? status->Caption() : "");
        if (atYield) atYield();
        TestEventLoop::processEvents();
    }
};

struct GiaBorder {
    RecordingLoop loop;  // made first, so it outlives the windows
    BorderFixture f;
    GiaBorder() {
        f.program.forms.setEventLoop(loop);
        loop.status = &f.main().statusLabel;
        f.limit("", "PAVILION", "0.1");
        f.limit("", "CROWN", "0.1");
        f.limit("", "STAR", "1");
        f.program.input.GiaRoundedParams.Diameter = 6.0;  // TABLE allowance 0.2
    }
    void run() { f.check(2); }
    auto& state() { return f.program.borderline; }
    std::vector<std::string> minusMarks(int scenario) { return marks(state().BorderMarksMinus, scenario); }
    std::vector<std::string> plusMarks(int scenario) { return marks(state().BorderMarksPlus, scenario); }
    static std::vector<std::string> marks(const std::array<std::string, 99>& all, int scenario) {
        return {all.begin() + 10 * scenario, all.begin() + 10 * scenario + 10};
    }
    // The values entry index took in the gradings, in order.
    std::vector<std::string> seen(int index) {
        std::vector<std::string> values;
        for (const auto& p : f.gia.graded) values.push_back(p.at(static_cast<std::size_t>(index)));
        return values;
    }
};

TEST(GiaBorderCheck, GradesAsOftenAsItsOptionsAsk) {
    struct Case {
        int16_t passes;
        const char* extensive;
        std::size_t gradings;
        int16_t passAfter;
    };
    const Case cases[] = {{1, "0", 22, 1}, {2, "0", 42, 2}, {1, "1", 130, 0}, {2, "1", 258, 0}, {0, "0", 22, 1}};
    for (const auto& c : cases) {
        GiaBorder g;
        g.f.program.app.OptDouble = c.passes;
        g.f.program.app.OptExtensiveBorderline = c.extensive;
        g.run();
        EXPECT_EQ(g.f.gia.graded.size(), c.gradings) << c.passes << c.extensive;
        EXPECT_EQ(g.state().BorderPass, c.passAfter) << c.passes << c.extensive;
        EXPECT_EQ(g.f.program.app.OptDouble, std::max<int16_t>(c.passes, 1));
        EXPECT_EQ(g.state().BorderChecked, 1);
        EXPECT_EQ(g.state().BorderScenario, 0);
        EXPECT_EQ(g.loop.statusAtYield,
                  (std::vector<std::string>{"Checking Double Border...0", "Checking Double Border...1",
                                            "Checking Double Border...2", "Checking Double Border...3",
                                            "Checking Double Border...4", "Checking Double Border...5",
                                            "Checking Double Border...6"}));
    }
}

TEST(GiaBorderCheck, WithoutTheExtensiveOptionOnlyTheUnshiftedScenarioMarks) {
    GiaBorder g;
    for (std::size_t i = 10; i < 70; ++i) g.state().BorderMarksMinus[i] = "old";
    g.f.gia.rule = [](const ParamArray& p) { return vb::Val(p[stone::Table]) >= 56.45 ? 1 : 0; };
    g.run();
    EXPECT_EQ(g.plusMarks(0), (std::vector<std::string>{"+d", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(g.minusMarks(0), std::vector<std::string>(10, ""));
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(g.minusMarks(s), std::vector<std::string>(10, "old")) << s;
    EXPECT_EQ(g.f.cutButton(), "CUT-Degrades Border-Line");
    EXPECT_EQ(g.f.main().statusLabel.Caption(), "Checking Double Border...6");
}

TEST(GiaBorderCheck, HalfTheAllowanceFirstWithDoubleOn) {
    GiaBorder g;
    g.f.program.app.OptDouble = 2;
    // The table changes class at half its allowance, the pavilion only at the full one.
    g.f.gia.rule = [](const ParamArray& p) {
        return vb::Val(p[stone::Table]) >= 56.35 || vb::Val(p[stone::PavilionAngle]) <= 40.71 ? 1 : 0;
    };
    g.run();
    EXPECT_EQ(g.plusMarks(0)[0], "+dd");
    EXPECT_EQ(g.minusMarks(0)[0], "");
    EXPECT_EQ(g.minusMarks(0)[1], "-d");
    // The table row (allowance 0.2) is not tried again at the full allowance.
    const auto tables = g.seen(2);
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "56.4000000014901"), 1);
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "56.5000000029802"), 0);
    // Safe values: away from the side that reached class 1.
    EXPECT_EQ(g.state().BorderSafeParams->at(2), "56.1999999985099");
    EXPECT_EQ(g.state().BorderSafeParams->at(4), "40.9000000014901");
    EXPECT_EQ(g.state().BorderSafeParams->at(7), "34.5");
}

TEST(GiaBorderCheck, TrialValuesDivideTheSingleAllowanceInSinglePrecision) {
    GiaBorder g;
    g.f.program.app.OptDouble = 2;
    g.f.param(stone::CrownAngle) = "34.5";
    g.f.param(stone::Table) = "-";
    g.run();
    const auto crowns = g.seen(7);
    for (const char* trial : {"34.4499999992549", "34.5500000007451", "34.3999999985099", "34.6000000014901"})
        EXPECT_EQ(std::count(crowns.begin(), crowns.end(), trial), 1) << trial;
    // A missing value is tried around 0 and gets its own text back.
    const auto tables = g.seen(2);
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "-0.200000002980232"), 1);
    EXPECT_EQ(g.f.param(stone::Table), "-");
}

TEST(GiaBorderCheck, ExtensiveScenariosShiftOneProportionFirst) {
    GiaBorder g;
    g.f.program.app.OptExtensiveBorderline = "1";
    // The crown changes class only while the table is lowered.
    g.f.gia.rule = [](const ParamArray& p) {
        return vb::Val(p[stone::Table]) < 56.2 && vb::Val(p[stone::CrownAngle]) > 34.55 ? 1 : 0;
    };
    for (std::size_t i = 0; i < 70; ++i) g.state().BorderMarksMinus[i] = "old";
    g.run();
    EXPECT_EQ(g.plusMarks(1)[2], "+d");
    EXPECT_EQ(g.plusMarks(0)[2], "");
    EXPECT_EQ(g.minusMarks(1)[0], "old");  // the shifted row itself is not tried
    EXPECT_EQ(g.minusMarks(2)[0], "old");
    EXPECT_EQ(g.minusMarks(2)[1], "");
    // Scenario 1's 18 trials all see the table lowered by its allowance, as do the
    // table row's own minus trials of the five scenarios that try it.
    const auto tables = g.seen(2);
    EXPECT_EQ(std::count(tables.begin(), tables.end(), "56.0999999970198"), 18 + 5);
    EXPECT_EQ(g.f.param(stone::Table), "56.3");
    // The report table keeps the tagged mark.
    db::Recordset rs;
    rs.open(g.f.program.common.ReportConnection, "BorderLine");
    EXPECT_EQ(rs.field("CROWN_PLUS").toText(), "+d[Tbl:-]");
}

TEST(GiaBorderCheck, SemiPolishedStonesRunTheExtensiveScenariosOnlyInTheShownViewer) {
    for (bool shown : {false, true}) {
        GiaBorder g;
        g.f.program.app.OptExtensiveBorderline = "1";
        g.f.program.input.SemiPolishedFlag = 1;
        g.f.program.app.OptFast = "1";
        if (shown) g.f.viewer().Show();
        g.run();
        EXPECT_EQ(g.f.gia.graded.size(), shown ? 130u : 22u);
    }
}

TEST(GiaBorderCheck, TheBaseIsTheUnmovedStonesOwnClass) {
    // The last grading was of another stone (class 1); this one grades 0 wherever its
    // values move: nothing is near a border.
    GiaBorder g;
    g.f.gia.lastClass = "1";
    g.run();
    EXPECT_EQ(g.f.gia.graded.front(), g.f.program.input.StoneParams) << "the unmoved stone is graded first";
    EXPECT_EQ(g.minusMarks(0), std::vector<std::string>(10, ""));
    EXPECT_EQ(g.plusMarks(0), std::vector<std::string>(10, ""));
}

TEST(GiaBorderCheck, SafeValueLiesAwayFromATrialThatChangesTheClass) {
    struct Case {
        const char* what;
        const char* base;
        std::function<int(const ParamArray&)> rule;
        const char* safe;
    };
    const Case cases[] = {
        {"minus side", "0", [](const ParamArray& p) { return vb::Val(p[stone::Table]) < 56.25 ? 1 : 0; },
         "56.5000000029802"},
        {"both sides", "0", [](const ParamArray& p) { return p[stone::Table] != "56.3" ? 1 : 0; }, "56.0999999970198"},
        {"down by two", "0", [](const ParamArray& p) { return vb::Val(p[stone::Table]) < 56.25 ? 2 : 0; },
         "56.5000000029802"},
        {"plus side", "0", [](const ParamArray& p) { return vb::Val(p[stone::Table]) > 56.35 ? 3 : 0; },
         "56.0999999970198"},
        {"base 1, minus side", "1", [](const ParamArray& p) { return vb::Val(p[stone::Table]) < 56.25 ? 2 : 1; },
         "56.5000000029802"},
        {"base 2, plus side", "2", [](const ParamArray& p) { return vb::Val(p[stone::Table]) > 56.35 ? 3 : 2; },
         "56.0999999970198"},
        {"base 1, no change", "1", [](const ParamArray&) { return 1; }, "56.3"},
    };
    for (const auto& c : cases) {
        GiaBorder g;
        g.f.gia.lastClass = c.base;
        g.f.gia.rule = c.rule;
        g.run();
        EXPECT_EQ(g.state().BorderSafeParams->at(2), c.safe) << c.what;
    }
}

TEST(GiaBorderCheck, ChecksTheGiaRoundedValuesAndGivesTheStoneBackAsFound) {
    GiaBorder g;
    auto& input = g.f.program.input;
    g.f.main().Manual_entry.setValue(0);
    input.ScanValuesMode = true;
    input.GiaRoundedParams.Table = 56.6;
    input.GiaRoundedParams.TotalDepth = 61.5;
    input.MeasuredParamSet.Table = 56.31;
    input.MeasuredParamSet.PavilionAngle = 40.77;
    input.StoneParams[stone::Table] = "56.310";  // as the export wrote it
    const ParamArray asFound = input.StoneParams;
    g.run();
    // The unmoved stone is graded on its GIA-rounded table, then the table row's trials
    // go around it.
    EXPECT_EQ(g.seen(2).at(0), "56.6");
    EXPECT_EQ(g.seen(2).at(1), "56.3999999970198");
    EXPECT_EQ(input.GradedParams[stone::Table], "56.6");
    EXPECT_EQ(input.GradedParams[stone::PavilionAngle], "0");  // the rounded set had none: the switched value stays
    EXPECT_EQ(input.GradedParams[stone::TotalDepth], "61.5");
    // The stone's values come back as they stood, texts and all.
    EXPECT_EQ(input.StoneParams, asFound);
    EXPECT_EQ(g.f.program.grading.GiaRoundedMode, 0);
}

TEST(GiaBorderCheck, ManualValuesComeBackAsTheyWere) {
    GiaBorder g;
    g.f.program.input.ScanValuesMode = true;
    g.f.program.input.GiaRoundedParams.Table = 56.6;
    const ParamArray before = g.f.program.input.StoneParams;
    g.f.gia.rule = [](const ParamArray& p) { return vb::Val(p[stone::Star]) > 50.5 ? 1 : 0; };
    g.run();
    EXPECT_EQ(g.f.program.input.StoneParams, before);
    EXPECT_EQ(g.f.gia.graded.back(), before);  // the last grading is of the unmoved stone
    EXPECT_EQ(g.f.program.input.GradedParams[stone::Table], "56.6");
    EXPECT_EQ(g.f.program.grading.GiaRoundedMode, 0);
}

TEST(GiaBorderCheck, EventsDuringTheCheckStartNoSecondOneAndMoveNoReference) {
    GiaBorder g;
    g.f.program.app.OptExtensiveBorderline = "1";
    int nested = 0;
    g.loop.atYield = [&] {
        const std::size_t before = g.f.gia.graded.size();
        LimitGridLayout::CheckCutBorder(g.f.program, -1);
        if (g.f.gia.graded.size() != before) ++nested;
        g.f.program.input.GradedParams[stone::Table] = "99";  // a handler's own regrade
    };
    g.run();
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(g.f.gia.graded.size(), 130u);
    for (const auto& table : g.seen(2)) EXPECT_EQ(table.substr(0, 2), "56") << table;
    // Once done, the check does not run again until it is asked for.
    g.run();
    EXPECT_EQ(g.f.gia.graded.size(), 130u);
}

}  // namespace
}  // namespace facetrix
