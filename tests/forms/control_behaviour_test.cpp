// Behaviour of the control kinds that code relies on: Click from value changes, the
// option group, list choices, the progress bar's range, the grid's cells and formats.
#include "forms/controls.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace facetrix::forms;
using facetrix::vb::Failure;

namespace {

// Drives check boxes, option buttons, a combo box, a progress bar and a grid through their
// code-facing setters and compares what they report back. One form carries the controls, and its
// handlers append a line to `clicks`, so a test can check both which Clicks ran and in what order.
// Tests build their own `Forms` and fetch the form from it, so neither values nor recorded clicks
// carry over from one test to the next. The later tests cover lookup of controls by name while
// they are made and destroyed, and the numbers behind colours.
class PanelForm : public Form {
public:
    CheckBox chkLock{*this, "chkLock"};
    Frame fraLab{*this, "fraLab"};
    OptionButton optAGS{*this, "optAGS"}, optGIA{*this, "optGIA"};
    OptionButton optOther{*this, "optOther"};  // on the form, a group of its own
    ComboBox cboLab{*this, "cboLab"};
    ProgressBar bar{*this, "bar"};
    Grid MSF{*this, "MSF"};
    std::vector<std::string> clicks;

    PanelForm() : Form("frmPanel") {
        optAGS.setContainer(fraLab);
        optGIA.setContainer(fraLab);
        // The value is read inside the handler, so the recorded text also shows that the new value
        // is in place before Click runs.
        chkLock.Click = [this] { clicks.push_back("chkLock " + std::to_string(chkLock.Value())); };
        optAGS.Click = [this] { clicks.push_back("optAGS"); };
        optGIA.Click = [this] { clicks.push_back("optGIA"); };
        optOther.Click = [this] { clicks.push_back("optOther"); };
        cboLab.Click = [this] { clicks.push_back("cboLab " + cboLab.Text()); };
    }
};

using Clicks = std::vector<std::string>;

TEST(ControlBehaviour, CheckBoxClickFiresOnlyWhenCodeChangesTheValue) {
    Forms forms;
    auto& f = forms.get<PanelForm>();
    // The repeated 1 and the repeated 2 change nothing and stay silent, so these five calls record
    // three entries: 1, 0, 2. The two user clicks below then step 2 to 1 and 1 to 0.
    for (int v : {1, 1, 0, 2, 2}) f.chkLock.setValue(v);
    f.chkLock.click();  // the user: greyed becomes ticked
    f.chkLock.click();
    EXPECT_EQ(f.clicks, (Clicks{"chkLock 1", "chkLock 0", "chkLock 2", "chkLock 1", "chkLock 0"}));
    EXPECT_THROW(f.chkLock.setValue(3), Failure);
}

TEST(ControlBehaviour, OptionButtonsChooseOnePerContainer) {
    Forms forms;
    auto& f = forms.get<PanelForm>();
    f.optAGS.setValue(true);
    f.optOther.setValue(true);
    f.optGIA.setValue(true);
    f.optGIA.setValue(true);   // already chosen: no Click
    f.optGIA.setValue(false);  // clearing fires nothing
    // AGS appears once: losing its choice to GIA runs no Click of its own.
    EXPECT_EQ(f.clicks, (Clicks{"optAGS", "optOther", "optGIA"}));
    EXPECT_FALSE(f.optAGS.Value()) << "choosing GIA cleared AGS in the same frame";
    EXPECT_TRUE(f.optOther.Value()) << "a button of another container keeps its value";
}

TEST(ControlBehaviour, ComboTextChoosesAMatchingEntry) {
    Forms forms;
    auto& f = forms.get<PanelForm>();
    for (const char* lab : {"AGS", "GIA", "HRD"}) f.cboLab.AddItem(lab);
    // Matching ignores case, and the box then shows the entry's own spelling. Choosing by text
    // runs Click just as setting the index does.
    f.cboLab.setText("gia");
    EXPECT_EQ(f.cboLab.ListIndex(), 1);
    EXPECT_EQ(f.cboLab.Text(), "GIA");
    f.cboLab.setText("Other");  // an editable box keeps a text of its own, with no choice
    EXPECT_EQ(f.cboLab.ListIndex(), -1);
    f.cboLab.setListIndex(2);
    // The free text "Other" left no record, because Click follows a choice and not a change of
    // text.
    EXPECT_EQ(f.clicks, (Clicks{"cboLab GIA", "cboLab HRD"}));

    f.cboLab.setStyle(ComboStyle::DropdownList);
    EXPECT_THROW(f.cboLab.setText("IGI"), Failure) << "a drop-down list takes only its entries";
    // The refused text leaves the earlier choice standing.
    EXPECT_EQ(f.cboLab.Text(), "HRD");
    EXPECT_THROW(f.cboLab.setListIndex(3), Failure);
}

TEST(ControlBehaviour, ProgressBarIgnoresValuesOutsideItsRange) {
    Forms forms;
    auto& f = forms.get<PanelForm>();
    struct Step {
        double set, shown;
    };
    // Steps build on each other, as a refused value leaves the last accepted one showing. The
    // final 100.5 comes after 0 on purpose: a bar that clamped would show 100, one that ignores
    // stays at 0.
    const Step steps[] = {{7, 7}, {100, 100}, {150, 100}, {-3580, 100}, {0, 0}, {100.5, 0}};
    for (const Step& s : steps) {
        f.bar.setValue(s.set);
        EXPECT_EQ(f.bar.Value(), s.shown) << "after " << s.set;
    }
}

TEST(ControlBehaviour, GridCellsFormatsAndBounds) {
    Forms forms;
    auto& g = forms.get<PanelForm>().MSF;
    // Bars separate the columns, and a leading ^ centres its column without becoming part of the
    // header text.
    g.setFormatString("PARAMETERS|^VALUE|^GRADE");
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), "VALUE");
    EXPECT_EQ(g.ColAlignment(1), GridAlign::CenterCenter);
    EXPECT_EQ(g.ColAlignment(0), GridAlign::General);

    g.setRows(4);
    g.setTextMatrix(3, 2, "EX");
    // Row and Col choose the current cell, which the Cell setters below work on; `cell(r, c)`
    // reads any cell without moving it.
    g.setRow(3);
    g.setCol(2);
    g.setCellFontBold(true);
    g.setCellBackColor(rgb(192, 192, 192));
    EXPECT_TRUE(g.cell(3, 2).bold.value_or(false));
    // Red sits in the lowest byte: 192 + 192 * 256 + 192 * 65536 = 12632256.
    EXPECT_EQ(g.CellBackColor(), 12632256);
    EXPECT_FALSE(g.cell(3, 1).bold.has_value()) << "only the current cell";

    g.setRows(1);  // cut back to the header row
    EXPECT_EQ(g.TextMatrix(0, 2), "GRADE");
    // The current row was 3, which no longer exists, so it falls back to the header row.
    EXPECT_EQ(g.Row(), 0);
    g.setRows(4);
    EXPECT_EQ(g.TextMatrix(3, 2), "") << "rows that come back are empty";

    // With 4 rows and 3 columns, each pair is one step outside on a single side.
    const std::vector<std::pair<int, int>> outside = {{4, 0}, {-1, 0}, {0, 3}, {0, -1}};
    for (auto [r, c] : outside) EXPECT_THROW(g.setTextMatrix(r, c, "x"), Failure) << r << "," << c;
    EXPECT_THROW(g.setRows(0), Failure) << "fewer rows than the fixed row";
}

TEST(ControlBehaviour, ControlsAreFoundByNameAndIndexAsTheyComeAndGo) {
    Forms forms;
    auto& f = forms.get<PanelForm>();
    EXPECT_EQ(f.findControl("chkLock"), &f.chkLock);
    EXPECT_EQ(f.findControl("optGIA"), &f.optGIA);
    EXPECT_EQ(f.findControl("chklock"), nullptr) << "names compare exactly";
    EXPECT_EQ(f.findControl("chkLock", 0), nullptr) << "a plain control has no index";
    {
        CheckBox later{f, "chkLate"};
        EXPECT_EQ(f.findControl("chkLate"), &later) << "a control made after a lookup";
    }
    EXPECT_EQ(f.findControl("chkLate"), nullptr) << "a control gone is not found";
    {
        // Gone in the order they came, not the reverse.
        auto first = std::make_unique<CheckBox>(f, "chkFirst");
        CheckBox second{f, "chkSecond"};
        // Taking out the older control must remove its own entry and not the newest one, so the
        // checks below look for both.
        first.reset();
        EXPECT_EQ(f.findControl("chkFirst"), nullptr);
        EXPECT_EQ(f.findControl("chkSecond"), &second);
        EXPECT_EQ(f.findControl("chkLock"), &f.chkLock);
    }
    EXPECT_EQ(f.findControl("chkSecond"), nullptr);
    EXPECT_EQ(f.findControl("MSF"), &f.MSF);
}

TEST(ControlBehaviour, ColoursArePlatformNumbers) {
    EXPECT_EQ(rgb(255, 0, 0), 255);
    EXPECT_EQ(rgb(255, 255, 0), 65535);
    // 255 + 255 * 256 + 200 * 65536 = 13172735.
    EXPECT_EQ(rgb(255, 255, 200), 13172735);
    EXPECT_TRUE(isSystemColor(SystemColors::ButtonFace));
    EXPECT_FALSE(isSystemColor(rgb(255, 255, 255)));
}

}  // namespace
