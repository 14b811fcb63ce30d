// The grader's choices the program keeps and the main window's: after every road that
// sets or changes one (the start-up road, the grader's clicks on the mode boxes, the
// polish options and a lock box, the laboratory lists chosen and typed, a typed entry,
// the Data views, RECUT, another stone opened, a semi-polished one among them), each
// choice kept is the one the window shows.

#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/window_choices.h"
#include "graded_home.h"
#include "input/stone_params.h"
#include "support/main_window_load.h"
#include "vb/number.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;
using facetrix::testing::kSamples;

namespace {

bool ticked(const forms::CheckBox& box) {
    EXPECT_NE(box.Value(), 2) << box.Name() << " is never greyed";
    return box.Value() == 1;
}

// The choices as the window shows them. Read before the kept ones: a first read loads
// the window, and its load sets some of them.
WindowChoices shownOnWindow(frmgrading& w) {
    WindowChoices shown;
    shown.manualEntry = ticked(w.Manual_entry);
    shown.giaValues = ticked(w.Gia_valu);
    shown.giaValuesOffered = w.giaValuesCaption.Visible() && w.Gia_valu.Visible();
    for (int i = 0; i <= 1; ++i)
        if (w.chkpolish[i].Value()) shown.polishOption = i;
    shown.semiPolish = ticked(w.Semi_Polish);
    for (int i = 0; i < kLockBoxCount; ++i) shown.locks.at(static_cast<std::size_t>(i)) = vb::Val(w.CheBx[i].Tag());
    shown.symmetryLab = w.AGSLabs.Text();
    shown.cutLab = w.cboCutLab.Text();
    shown.symLab = w.cboSymLab.Text();
    return shown;
}

void expectKeptAsShown(GradedHome& t, const std::string& after) {
    const WindowChoices shown = shownOnWindow(t.window());
    const WindowChoices& kept = t.program.grading.choices;
    EXPECT_EQ(kept.manualEntry, shown.manualEntry) << after << ": Manual_entry";
    EXPECT_EQ(kept.giaValues, shown.giaValues) << after << ": Gia_valu";
    EXPECT_EQ(kept.giaValuesOffered, shown.giaValuesOffered) << after << ": the GIA value switch shown";
    EXPECT_EQ(kept.polishOption, shown.polishOption) << after << ": chkpolish";
    EXPECT_EQ(kept.semiPolish, shown.semiPolish) << after << ": Semi_Polish";
    for (int i = 0; i < kLockBoxCount; ++i)
        EXPECT_EQ(kept.locks.at(static_cast<std::size_t>(i)), shown.locks.at(static_cast<std::size_t>(i)))
            << after << ": CheBx(" << i << ")";
    EXPECT_EQ(kept.symmetryLab, shown.symmetryLab) << after << ": AGSLabs";
    EXPECT_EQ(kept.cutLab, shown.cutLab) << after << ": cboCutLab";
    EXPECT_EQ(kept.symLab, shown.symLab) << after << ": cboSymLab";
}

int entryOf(const forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return i;
    ADD_FAILURE() << box.Name() << " has no entry " << text;
    return -1;
}

// The file dialog answered with a stone, as "Open" in the File menu asks for it.
void openStone(GradedHome& t, const std::string& path) {
    t.dialogs.answerOpenFile(path);
    t.window().MnuLoadHPData.click();
}

struct Step {
    const char* name;
    std::function<void(GradedHome&)> run;
    // What the step left, as the program keeps it: the road did reach the choice.
    std::function<bool(const WindowChoices&)> left;
};

}  // namespace

TEST(WindowChoicesMirror, KeptChoicesAreTheWindowsAfterEveryRoad) {
    GradedHome t("older_generation.txt");
    std::string semi = t.read("Test.txt");
    const std::string polished = "\nMODEL_IS_SEMI_POLISHED=0";
    ASSERT_NE(semi.find(polished), std::string::npos);
    semi.replace(semi.find(polished), polished.size(), "\nMODEL_IS_SEMI_POLISHED=1");
    t.write("Semi.txt", semi);

    expectKeptAsShown(t, "a new window");
    const Step steps[] = {
        {"the start-up road", [](GradedHome& h) { h.road(); },
         [](const WindowChoices& c) {
             return c.polishOption == 0 && c.giaValuesOffered && c.locked(stone::TotalDepth);
         }},
        {"MANUAL ENTRY ticked", [](GradedHome& h) { h.window().Manual_entry.click(); },
         [](const WindowChoices& c) { return c.manualEntry; }},
        {"GIA Values ticked", [](GradedHome& h) { h.window().Gia_valu.click(); },
         [](const WindowChoices& c) { return c.giaValues; }},
        {"SEMI POLISH ticked", [](GradedHome& h) { h.window().Semi_Polish.click(); },
         [](const WindowChoices& c) { return c.semiPolish; }},
        {"the crown angle's lock box", [](GradedHome& h) { h.window().CheBx[stone::CrownAngle].Click(); },
         [](const WindowChoices& c) { return c.locked(stone::CrownAngle) && !c.locked(stone::Table); }},
        {"the same lock box again", [](GradedHome& h) { h.window().CheBx[stone::CrownAngle].Click(); },
         [](const WindowChoices& c) { return !c.locked(stone::CrownAngle) && c.locked(stone::Table); }},
        {"the \"Semi \" option", [](GradedHome& h) { h.window().chkpolish[1].click(); },
         [](const WindowChoices& c) { return c.polishOption == 1; }},
        {"the \"Polish\" option", [](GradedHome& h) { h.window().chkpolish[0].click(); },
         [](const WindowChoices& c) { return c.polishOption == 0; }},
        {"a symmetry laboratory typed", [](GradedHome& h) { h.window().AGSLabs.userEdit("Own lab"); },
         [](const WindowChoices& c) { return c.symmetryLab == "Own lab"; }},
        {"a symmetry laboratory chosen",
         [](GradedHome& h) {
             auto& labs = h.window().AGSLabs;
             ASSERT_GT(labs.ListCount(), 0);
             labs.userChoose(labs.ListCount() - 1);
         },
         [](const WindowChoices& c) { return !c.symmetryLab.empty() && c.symmetryLab != "Own lab"; }},
        {"the symmetry laboratory of the pair",
         [](GradedHome& h) { h.window().cboSymLab.userChoose(entryOf(h.window().cboSymLab, "IGI")); },
         [](const WindowChoices& c) { return c.symLab == "IGI"; }},
        {"the cut laboratory of the pair",
         [](GradedHome& h) { h.window().cboCutLab.userChoose(entryOf(h.window().cboCutLab, "AGS")); },
         [](const WindowChoices& c) { return c.cutLab == "AGS"; }},
        {"Data > Actual", [](GradedHome& h) { h.window().MnuActual.click(); },
         [](const WindowChoices& c) { return !c.manualEntry && !c.giaValues; }},
        // The typed value goes past the total-depth lock; after it the lock holds again.
        {"a table typed with Enter", [](GradedHome& h) { typeIntoBox(h.window(), stone::Table, "57.5"); },
         [](const WindowChoices& c) { return c.manualEntry && c.locked(stone::TotalDepth); }},
        {"Data > Recut", [](GradedHome& h) { h.window().MnuRecut.click(); },
         [](const WindowChoices& c) { return c.manualEntry; }},
        {"RECUT", [](GradedHome& h) { h.window().btnRecut.click(); },
         [](const WindowChoices& c) { return c.manualEntry; }},
        {"a semi-polished stone opened", [](GradedHome& h) { openStone(h, (h.home() / "Semi.txt").string()); },
         [](const WindowChoices& c) { return c.polishOption == 1 && !c.giaValuesOffered && !c.manualEntry; }},
        {"a polished stone opened", [](GradedHome& h) { openStone(h, (kSamples / "poor_stone.txt").string()); },
         [](const WindowChoices& c) { return c.polishOption == 0; }},
    };
    for (const Step& s : steps) {
        s.run(t);
        const std::string after = std::string("after ") + s.name;
        expectKeptAsShown(t, after);
        EXPECT_TRUE(s.left(t.program.grading.choices)) << after;
    }
}
