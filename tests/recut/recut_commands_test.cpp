// The recut commands: the symmetry recut's passes per grade column, its weight factor
// and symmetry stage, and the recut with the stone's own symmetry.
#include "app/recut_commands.h"

#include "app/scan_export_open.h"
#include "common/recut_state.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "recut_test_program.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace facetrix {
namespace {

using testing::RecutProgram;

// What the search said: the refresh after a search that shows a proposal shows the report
// again and checks GIA's symmetry border, and this folder lacks the report and GIA's
// database, which they name; those messages are theirs, not the search's.
std::vector<std::string> searchSaid(const platform::ScriptedDialogs& dialogs) {
    std::vector<std::string> said;
    for (const auto& prompt : dialogs.prompts()) {
        const bool reportMissing = prompt.rfind("The report of the stone was not shown:", 0) == 0;
        const bool giaMissing = prompt.find("GIA2006.mdb was not found: GIA is not graded.") != std::string::npos;
        if (!reportMissing && !giaMissing) said.push_back(prompt);
    }
    return said;
}

// The recut program's stone is the window's, as a load leaves it: a window without a stone
// recuts nothing.
struct LoadedRecutProgram : RecutProgram {
    LoadedRecutProgram() { program.input.StoneLoaded = true; }
};

// A recut program whose working copy is the older-generation sample export.
struct SampleProgram : LoadedRecutProgram {
    SampleProgram() {
        std::filesystem::copy_file(std::filesystem::path(FACETRIX_SOURCE_DIR) / "data/samples/older_generation.txt",
                                   t.home.path() / "Test.txt", std::filesystem::copy_options::overwrite_existing);
    }
    void recut(int16_t index) { Command11_Click(program, index); }
    int progressMax() { return static_cast<int>(window().ProgressBar_sol.Max()); }
};

TEST(SymmetryRecut, RunsOnePassPerColumnFromThePresentClassDownToExcellent) {
    struct Case {
        const char* cls;
        int maximum;
        int roundTens;
    };
    const Case cases[] = {{"3", 4, 3}, {"1", 2, 1}, {"0", 1, 0}};
    for (const auto& c : cases) {
        SampleProgram r;
        r.grading.cls = c.cls;
        r.recut(0);
        EXPECT_EQ(r.progressMax(), c.maximum) << c.cls;
        EXPECT_EQ(r.window().ProgressBar_sol.Value(), 0) << c.cls;
        // The pass whose target is the class ends at once; the others run their rounds.
        EXPECT_EQ(r.grading.lastSteps, c.roundTens) << c.cls;
        EXPECT_EQ(r.program.recut.RecutTarget, 0) << c.cls;
        // Once for the stone as reloaded, once for the proposal.
        EXPECT_EQ(r.grading.findClasses, 2) << c.cls;
        EXPECT_EQ(r.program.input.RecutParams, r.P) << c.cls;
    }
}

TEST(SymmetryRecut, MultipliesTheReloadedWeightFactorOncePerCommand) {
    SampleProgram r;
    r.grading.cls = "0";
    // The FacetWare data entry has run, so the FacetWare record at the command's end keeps
    // the recut values and the manual entry the command ticked.
    r.program.gia.FacetWareFormShown = true;
    MnuLoadHPData_ClickK(r.program);
    const double reloaded = r.program.input.WeightFactor;
    ASSERT_NE(reloaded, 1);
    const double factors[] = {1, 1.00075, 1.0015, 1.002};
    for (int16_t index = 0; index <= 3; ++index) {
        r.recut(index);
        r.recut(index);  // not compounded over presses
        EXPECT_DOUBLE_EQ(r.program.input.WeightFactor, reloaded * factors[index]) << index;
        EXPECT_EQ(r.program.symmetry.SymRecutTarget, index + 1);
        EXPECT_EQ(r.program.symmetry.SymRecutToEx, index == 0);
    }
    EXPECT_EQ(r.program.symmetry.SymRecutLimitG1, 5.6f);
    EXPECT_EQ(r.program.symmetry.SymRecutLimitG3.toNumber(), 7.9);
    EXPECT_EQ(r.window().Manual_entry.Value(), 1);
}

TEST(SymmetryRecut, RecordsTheSymmetryStageWhenTheClassDidNotGetWorse) {
    struct Case {
        double symGrade;
        int classAfterStage;
        bool recorded;
    };
    const Case cases[] = {{0, 1, false}, {2, 1, true}, {2, 2, false}};
    for (const auto& c : cases) {
        SampleProgram r;
        r.grading.cls = "1";
        r.program.symmetry.SymGrade = c.symGrade;
        r.grading.classOf = [&](const ParamArray&) { return c.classAfterStage; };
        r.recut(1);
        EXPECT_EQ(r.cell(1) != "-", c.recorded) << c.symGrade << " " << c.classAfterStage;
        EXPECT_EQ(r.cell(2), "-");
        EXPECT_FALSE(r.program.symmetry.SymRecutRequested);
    }
}

// One search from the stone's values: a better stone (the star reset by the first round lifts
// the class to EX) is recorded and shown with its estimate, nothing said; a stone already in
// the best class is no better stone of its own, and is left as it was, estimate box and
// recut panel too; a failure is shown.
TEST(OwnSymmetryRecut, RunsOneSearchAndShowsAFailure) {
    LoadedRecutProgram r;
    r.clearPanel();
    r.P[stone::Star] = "46";
    r.grading.classOf = [](const ParamArray& P) { return P[stone::Star] == "50" ? 0 : 3; };
    Command1_Click(r.program);
    EXPECT_NE(r.cell(0), "-");
    EXPECT_TRUE(r.window().TeBox[40].Visible());
    EXPECT_TRUE(searchSaid(r.t.dialogs).empty());

    LoadedRecutProgram best;
    best.grading.cls = "0";
    best.clearPanel();
    best.window().TeBox[40].setVisible(false);
    const ParamArray before = best.P;
    Command1_Click(best.program);
    EXPECT_EQ(best.cell(0), "-");
    EXPECT_FALSE(best.window().TeBox[40].Visible());
    EXPECT_EQ(best.P, before);
    const auto said = searchSaid(best.t.dialogs);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("The recut search found no stone that grades better", 0), 0u) << said[0];

    LoadedRecutProgram s;
    s.grading.cls = "x";
    Command1_Click(s.program);
    ASSERT_EQ(s.t.dialogs.messages().size(), 1u);
    EXPECT_EQ(s.t.dialogs.messages()[0].icon, platform::MsgBoxIcon::Information);
}

// The tool bar's automatic recut from a stone of class 3 towards EX: a search that ends
// short of its target says so and keeps the better stone; one that finds nothing better,
// or whose proposal is no stone (here the largest diameter below the mean), puts the
// stone back and says so, recording no column.
TEST(ToolBarRecut, SaysWhenItCannotReachItsTargetAndProposesOnlyStones) {
    struct Case {
        const char* name;
        std::function<int(const ParamArray&)> classOf;
        std::function<void(ParamArray&)> derive;
        const char* said;  // the start of the message, "" for none
        bool kept;         // the search's stone stays shown
    };
    const auto better = [](int moved) {
        return [moved](const ParamArray& P) { return P[stone::Star] == "50" ? moved : 3; };
    };
    const Case cases[] = {
        {"reaches EX", better(0), nullptr, "", true},
        {"short of EX", better(2), nullptr, "The recut search did not reach EX", true},
        {"nothing better", better(3), nullptr, "The recut search found no stone that grades better", false},
        {"no stone", better(0), [](ParamArray& P) { P[stone::DiameterMax] = "5.0"; },
         "The recut search found no stone that grades better", false},
    };
    for (const Case& c : cases) {
        LoadedRecutProgram r;
        r.clearPanel();
        r.P[stone::Star] = "46";  // reset to 50 by the first round
        r.grading.classOf = c.classOf;
        r.grading.derive = c.derive;
        const ParamArray before = r.P;
        auto& bar = r.window().ToolBar;
        bar.userClick(bar.Buttons("AutoGRD").Index());
        const auto prompts = searchSaid(r.t.dialogs);
        if (*c.said == 0) {
            EXPECT_TRUE(prompts.empty()) << c.name << ": " << prompts.front();
        } else {
            ASSERT_EQ(prompts.size(), 1u) << c.name;
            EXPECT_EQ(prompts[0].rfind(c.said, 0), 0u) << c.name << ": " << prompts[0];
        }
        EXPECT_EQ(r.P != before, c.kept) << c.name;
        EXPECT_EQ(r.cell(0) != "-", c.kept && *c.said == 0) << c.name;
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(r.cell(column), "-") << c.name;
    }
}

}  // namespace
}  // namespace facetrix
