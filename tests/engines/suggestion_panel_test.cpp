// The proposal panel of the main window: its entries, the list, the table-range
// fallback and picking a value.
#include "engines/suggestion_panel.h"

#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "input/input_state.h"
#include "support/temp_program.h"
#include "vb/number.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace facetrix {
namespace {

class CountingWindow : public SuggestionWindow {
public:
    int updates = 0;
    std::vector<std::pair<double, double>> picks;
    void setFBox(int16_t) override {}
    void setEsPav(double) override {}
    void setEsCrn(double) override {}
    void setBoxText(int, const std::string&) override {}
    void setChangedParamIndex(int16_t) override {}
    void UpdateData(bool full) override { updates += full ? 100 : 1; }
    void SetAutoData(int16_t, double) override {}
    void UpdateFieldData(float index, double value) override { picks.emplace_back(index, value); }
    void SetData(int16_t, double) override {}
};

struct PanelFixture : TempProgram {
    CountingWindow window;
    SuggestionPanel* panel = nullptr;
    PanelFixture() {
        for (const char* name : {"AGS2006.mdb", "AGSGOLD.mdb", "HA2008.mdb", "hrd_2020.enc", "Class_name.mdb"})
            install(name);
        panel = loadedWindow().suggestions;
        program.engines.host().window = &window;
    }
    // Grades the stone with the four engines as the main window does.
    void stone(const char* table, const char* pavilion, const char* crown) {
        auto& P = program.input.StoneParams;
        P[stone::Table] = table, P[stone::PavilionAngle] = pavilion, P[stone::CrownAngle] = crown,
        P[stone::Star] = "50", P[stone::Weight] = "1";
        program.engines.AGSEngine().FindGrade("6.45", table, pavilion, crown, "3.3", "3.5", "1.2", "1.7", "3.2", "3.5",
                                              "0.01", "0", "77.6", "50");
        program.engines.AGSGoldEngine().FindGrade("6.45", table, pavilion, crown, "3.3", "3.5", "1.2", "1.7", "3.2",
                                                  "3.5", "0.01", "0", "77.6", "50");
        program.engines.HAEngine().FindGrade(table, pavilion, crown, "3.4", "1.2", "0.2", "78", "50");
    }
};

TEST(SuggestionPanel, BestClassOnlySaysSo) {
    PanelFixture f;
    f.stone("56", "40.8", "34.5");
    f.program.grading.CutLabIndex = lab::AGS;
    f.panel->MnuTBC1_Click();
    EXPECT_EQ(f.dialogs.prompts(), std::vector<std::string>{"CLASS IS BEST"});
    EXPECT_EQ(f.panel->MSug.Tag(), "");
    EXPECT_FALSE(f.panel->SuggestionList.has_value());
}

TEST(SuggestionPanel, ListsBetterCrownsWithTwoDecimalsInTheirClassColours) {
    PanelFixture f;
    f.stone("56", "40.8", "36.0");
    f.program.input.StoneParams[stone::CrownHeight] = "15.9";
    f.program.grading.CutLabIndex = lab::AGS;
    ASSERT_EQ(f.program.engines.AGSEngine().result[gradeItem::Proportions].serial, "1");
    f.panel->MnuTBC1_Click();
    EXPECT_EQ(f.panel->MSug.Tag(), "1");
    EXPECT_EQ(f.panel->SugCap.Caption(), " Crown Angle\u00b0 Range(s)");
    const SuggestionArray& list = *f.panel->SuggestionList;
    ASSERT_GT(list.lastRow(), 0);
    EXPECT_EQ(f.panel->MSug.Rows(), list.lastRow() + 1);
    EXPECT_EQ(f.panel->MSug.TextMatrix(1, 0), vb::Format(list.rows[0][0], "0.00"));
    EXPECT_EQ(f.panel->MSug.TextMatrix(1, 1), "0 Ideal");
    EXPECT_EQ(f.panel->MSug.cell(1, 1).backColor, forms::Color(160 * 256));
    EXPECT_TRUE(f.program.engines.databases().SuggestionsFound);
    EXPECT_FALSE(f.panel->ScrTable.Visible());

    // A pick hands the value the grid shows to the main window as a value picked for the
    // crown angle, and closes the panel.
    f.panel->SugPics.setVisible(true);
    f.panel->MSug.userClickCell(1, 1);
    EXPECT_EQ(f.window.picks,
              (std::vector<std::pair<double, double>>{{stone::CrownAngle, vb::Val(f.panel->MSug.TextMatrix(1, 0))}}));
    EXPECT_EQ(f.program.input.PrevCrownHeight, vb::Variant("15.9"));
    EXPECT_FALSE(f.panel->SugPics.Visible());
}

TEST(SuggestionPanel, NothingFoundFallsBackToTableRangesAndBlinks) {
    PanelFixture f;
    f.stone("68", "42.8", "26");  // a table and crown outside the H&A and AGS Gold tables
    f.program.grading.CutLabIndex = lab::HRDHeartsArrows;
    f.panel->MnuTBC1_Click();
    EXPECT_EQ(f.panel->SugCap.Caption(), " TABLE Range(s)");
    EXPECT_TRUE(f.panel->ScrTable.Visible());
    EXPECT_TRUE(f.panel->TmTableAlert.Enabled());
    EXPECT_EQ(f.panel->MSug.Rows(), 1) << "no fallback for HRD Hearts & Arrows";
    EXPECT_FALSE(f.program.engines.databases().SuggestionsFound);

    f.panel->TmTableAlert_Timer();
    const forms::Color first = f.panel->ScrTable.BackColor();
    f.panel->TmTableAlert_Timer();
    EXPECT_NE(f.panel->ScrTable.BackColor(), first);
    EXPECT_EQ(f.panel->ScrTable.ForeColor(), first);

    f.program.grading.CutLabIndex = lab::AGSGold;
    f.panel->MnuTBC2_Click();
    EXPECT_EQ(f.panel->SugCap.Caption(), " TABLE Range(s)");
    EXPECT_EQ(f.panel->MSug.Tag(), "1") << "the fallback lists crowns, so a pick sets the crown";
    EXPECT_GT(f.panel->MSug.Rows(), 1) << "better crowns from the AGS tables under the AGS class";
    EXPECT_TRUE(f.program.engines.databases().SuggestionsFound);

    f.panel->BtnHideSug_Click();
    EXPECT_FALSE(f.panel->TmTableAlert.Enabled());
    EXPECT_TRUE(f.panel->ScrTable.Visible()) << "the label stays while the window lives";
}

// A list belongs to the stone and the laboratory its search started from. The pavilion icon
// shows the panel again (its pop-up cancelled) while the latest search found values for the
// stone shown under the laboratory chosen, not under another laboratory or for the stone
// changed since; HRD 2009, which has no search, lists none of another laboratory's; and a
// list left open over another stone applies nothing and says so (the panel showed the
// proposals of the stone before, and a pick applied them).
TEST(SuggestionPanel, AListIsTheStoneShownsUnderItsLaboratoryAlone) {
    PanelFixture f;
    f.stone("56", "40.8", "36.0");
    auto& lab = f.program.grading.CutLabIndex;
    lab = lab::AGS;
    f.panel->MnuTBC1_Click();
    ASSERT_TRUE(f.program.engines.databases().SuggestionsFound);
    const auto iconShows = [&] {
        f.panel->SugPics.setVisible(false);
        f.panel->SsPavilion_Click();  // the pop-up is cancelled without a windowing side
        return f.panel->SugPics.Visible();
    };
    EXPECT_TRUE(iconShows());
    lab = lab::HRD2009;
    EXPECT_FALSE(iconShows());
    lab = lab::AGS;
    EXPECT_TRUE(iconShows());

    f.program.engines.HRD2009Engine().result.serial = "2";
    lab = lab::HRD2009;
    f.panel->MnuTBC1_Click();
    EXPECT_EQ(f.panel->MSug.Rows(), 1) << "HRD 2009 lists no proposals";
    EXPECT_FALSE(iconShows());

    lab = lab::AGS;
    f.panel->MnuTBC1_Click();
    ASSERT_TRUE(iconShows());
    f.program.input.StoneParams[stone::Table] = "57";
    EXPECT_FALSE(iconShows());
    f.panel->SugPics.setVisible(true);
    f.panel->MSug.userClickCell(1, 1);
    EXPECT_TRUE(f.window.picks.empty());
    EXPECT_FALSE(f.panel->SugPics.Visible());
    ASSERT_EQ(f.dialogs.prompts().size(), 1u);
    EXPECT_NE(f.dialogs.prompts().front().find("nothing was changed"), std::string::npos);
}

}  // namespace
}  // namespace facetrix
