/*
 * Drives the colour dialog and the laboratory combination dialog through their controls and checks
 * what they show and store. Every test starts from a fresh AppHome. Settings and database tables
 * are put in place before Load, because the dialog's first state comes from them, and answers to
 * the colour picker are queued before the click that asks for one. Results are then read back from
 * the controls, the settings and the recorded prompts.
 */
#include "app/colour_dialog.h"
#include "app_home.h"
#include "common/common_state.h"
#include "forms/forms.h"
#include "forms/windows/lab_combination_dialog.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {
constexpr const char* kTools = "SOFTWARE\\Brillora\\Tools";
constexpr const char* kSettings = "SOFTWARE\\Brillora\\Settings";
}  // namespace

TEST(ColourDialog, AnEmptyRegistryGivesWhiteLabelsWithBlackText) {
    AppHome t(false);
    auto& dialog = t.program.forms.get<FrmColor>(t.program);
    dialog.Load();
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(dialog.ShC[i].BackColor(), forms::rgb(255, 255, 255)) << i;
        EXPECT_EQ(dialog.ShC[i].ForeColor(), 0) << i;
    }
    EXPECT_TRUE(dialog.OpnForeColor[0].Value());
    EXPECT_EQ(dialog.ForeColorOption, 0);
}

TEST(ColourDialog, ReadsTheStoredColoursAndChoice) {
    AppHome t(false);
    // Colours are stored as decimal text with red in the lowest byte: 255 is 0x0000FF, pure red,
    // and 65280 is 0x00FF00, pure green.
    t.setSetting(kTools, "BColor2", "255");
    t.setSetting(kTools, "FColor2", "65280");
    // The choice 5 selects the separate default button, not an element of OpnForeColor.
    t.setSetting(kTools, "ForeColor", "5");
    auto& dialog = t.program.forms.get<FrmColor>(t.program);
    dialog.Load();
    EXPECT_EQ(dialog.ShC[2].BackColor(), forms::rgb(255, 0, 0));
    EXPECT_EQ(dialog.ShC[2].ForeColor(), forms::rgb(0, 255, 0));
    EXPECT_TRUE(dialog.OpnForeColorDefault.Value());
    EXPECT_EQ(dialog.ForeColorOption, 5);
}

TEST(ColourDialog, BlackOrACancelChoosesNothing) {
    AppHome t(false);
    auto& dialog = t.program.forms.get<FrmColor>(t.program);
    // The answers are used up in the order queued, one for each click: red, then black, then a
    // cancel.
    t.dialogs.answerColor(0x0000FF);
    t.dialogs.answerColor(0);
    t.dialogs.answerColor(std::nullopt);
    dialog.BtnBColor[1].click();
    EXPECT_EQ(dialog.ShC[1].BackColor(), forms::rgb(255, 0, 0));
    dialog.BtnBColor[1].click();
    dialog.BtnBColor[1].click();
    // Still red after both clicks: a picked 0 counts the same as a cancel, so black cannot be set
    // this way.
    EXPECT_EQ(dialog.ShC[1].BackColor(), forms::rgb(255, 0, 0));
    t.dialogs.answerColor(0x00FF00);
    dialog.BtnFColor[3].click();
    EXPECT_EQ(dialog.ShC[3].ForeColor(), forms::rgb(0, 255, 0));
}

TEST(ColourDialog, OkStoresAllNineValuesAndCloses) {
    AppHome t(false);
    auto& dialog = t.program.forms.get<FrmColor>(t.program);
    dialog.Show();
    dialog.OpnForeColor[3].click();
    dialog.okButton.click();
    EXPECT_FALSE(dialog.isLoaded());
    // Four label pairs and the choice make nine names; comparing vectors checks their order too.
    EXPECT_EQ(t.program.settings.valueNames(kTools),
              (std::vector<std::string>{"BColor0", "FColor0", "BColor1", "FColor1", "BColor2", "FColor2", "BColor3",
                                        "FColor3", "ForeColor"}));
    // An untouched label is stored with its default: white is 255 + 255 * 256 + 255 * 65536 =
    // 16777215.
    EXPECT_EQ(t.setting(kTools, "BColor0"), "16777215");
    EXPECT_EQ(t.setting(kTools, "FColor0"), "0");
    EXPECT_EQ(t.setting(kTools, "ForeColor"), "3");
}

TEST(LabCombinationDialog, OffersTheBrilliantLabsAndTarvoByDefault) {
    AppHome t(false);
    t.database("Class.mdb",
               {"CREATE TABLE Cutlab (Lab TEXT, shape TEXT COLLATE NOCASE)",
                "INSERT INTO Cutlab VALUES ('Tarvo', 'Brilliant'), ('Oval lab', 'Oval'), ('Ideal', 'Brilliant')"});
    auto& dialog = t.program.forms.get<FrmLabCombi>(t.program);
    dialog.Load();
    // Three rows go in, but the Oval one is filtered out by its shape, leaving two.
    ASSERT_EQ(dialog.CmbLab.ListCount(), 2);
    EXPECT_EQ(dialog.CmbLab.List(1), "Ideal");
    EXPECT_EQ(dialog.CmbLab.Text(), "Tarvo");
    EXPECT_EQ(dialog.CmbCombi.ListIndex(), -1);
    EXPECT_TRUE(t.program.common.ClassConnection.isOpen());

    AppHome stored(false);
    stored.setSetting(kSettings, "LastCnvLab", "Ideal");
    stored.database("Class.mdb", {"CREATE TABLE Cutlab (Lab TEXT, shape TEXT)",
                                  "INSERT INTO Cutlab VALUES ('Tarvo', 'Brilliant'), ('Ideal', 'Brilliant')"});
    auto& again = stored.program.forms.get<FrmLabCombi>(stored.program);
    again.Load();
    EXPECT_EQ(again.CmbLab.Text(), "Ideal");

    // With no Class.mdb in the home, Load must still finish and leave the laboratory empty.
    AppHome noDatabase(false);
    auto& empty = noDatabase.program.forms.get<FrmLabCombi>(noDatabase.program);
    empty.Load();
    EXPECT_EQ(empty.CmbLab.Text(), "");
}

TEST(LabCombinationDialog, SaveStoresTheChoiceAndAsksForARestart) {
    AppHome t(false);
    auto& dialog = t.program.forms.get<FrmLabCombi>(t.program);
    dialog.Load();
    dialog.CmbLab.setText("Tarvo");
    dialog.BtnSave.click();
    // No combination has been picked yet, so the list index -1 is what gets stored.
    EXPECT_EQ(t.setting(kSettings, "Combi"), "-1");
    EXPECT_EQ(t.setting(kSettings, "LastCnvLab"), "Tarvo");
    dialog.CmbCombi.setListIndex(2);
    dialog.BtnSave.click();
    EXPECT_EQ(t.setting(kSettings, "Combi"), "2");
    const std::string restart = "Please restart the Brillora... The effect of this change will be done next time ";
    // Each save prompts once, so two saves give two equal texts; the trailing space is part of the
    // match.
    EXPECT_EQ(t.dialogs.prompts(), (std::vector<std::string>{restart, restart}));
    EXPECT_EQ(t.dialogs.messages()[0].icon, platform::MsgBoxIcon::Information);
    // Saving leaves this dialog open, unlike OK in the colour dialog.
    EXPECT_TRUE(dialog.isLoaded());
}
