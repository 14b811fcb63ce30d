// The main window's parameter boxes, option and tick boxes, caption, laboratory tabs, panel
// rows, symmetry box, recut panel and recut-in-symmetry buttons, as the lower folders show
// them through WindowViews.

#include "app/main_window_views.h"

#include "common/grading_state.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

namespace {

using vb::step;

// Carries what the lower folders ask to be shown onto the main window's controls, so they work
// through WindowViews without knowing the forms. Each call fetches the controls again through
// window() and reads or sets them directly; the class keeps no state but the reference to Program.
// Showing a laboratory is the one longer path: it redraws the tabs, then sets the pictures, a
// suggestions entry and a toolbar button from the same index.
class MainWindowViews final : public WindowViews {
public:
    explicit MainWindowViews(Program& program) : program_(program) {}

    void showBoxText(int index, const std::string& text) override { window().TeBox[index].setText(text); }
    void showBoxToolTip(int index, const std::string& text) override { window().TeBox[index].setToolTipText(text); }
    std::string boxToolTip(int index) const override { return window().TeBox[index].ToolTipText(); }
    void showBox(int index, bool shown) override { window().TeBox[index].setVisible(shown); }
    bool boxShown(int index) const override { return window().TeBox[index].Visible(); }
    void showDiameterSpread(const std::string& text) override { window().diameterSpreadLabel.setCaption(text); }

    void choosePolishOption(int index) override { window().chkpolish[index].setValue(true); }
    // The caption is a control of its own, so it is shown and hidden together with the tick box.
    void showGiaValuesSwitch(bool shown) override {
        window().giaValuesCaption.setVisible(shown);
        window().Gia_valu.setVisible(shown);
    }
    void tickGiaValues(bool ticked) override { window().Gia_valu.setValue(ticked ? 1 : 0); }
    void tickManualEntry(bool ticked) override { window().Manual_entry.setValue(ticked ? 1 : 0); }
    void showHelpLine(const std::string& text) override { window().CapInfo.setCaption(text); }
    void showCaption(const std::string& caption) override { window().setCaption(caption); }
    std::string caption() const override { return window().Caption(); }

    void showPanelRow(const ResultPanel& panel, panelRow::Row row) override {
        // The row's text is read from the panel passed in, while showRow is handed the program's
        // own grading panel.
        const std::string text = panel[row];
        showRow(program_.grading.panel, window(), row, text);
    }
    void hidePanelRow(panelRow::Row row) override { panelLabel(window(), row).setVisible(false); }
    void colourSymmetryBox(const vb::Variant& colour) override {
        auto& w = window();
        // With MnuEnableColor checked the box turns white and the colour given is not even
        // converted to a number.
        w.aSYM.setBackColor(w.MnuEnableColor.Checked() ? forms::rgb(255, 255, 255)
                                                       : static_cast<forms::Color>(colour.toNumber()));
    }
    void showLabTabs(const std::array<std::string, kLabCount>& texts) override {
        auto& w = window();
        // Each caption is a step of its own, so one tab that fails does not keep the rest from
        // their names.
        for (int i = 0; i < kLabCount; ++i) step([&] { w.ScLabo[i].setCaption(texts[static_cast<std::size_t>(i)]); });
    }
    void showChosenLab(int index) override;
    void startSafeCutTimer() override { window().safeCutBorderTimer.setEnabled(true); }

    // The qualifier is needed: inside the class the plain name finds this one-argument member, not
    // the free function.
    void showRecutPanel(const RecutPanel& panel) override { facetrix::showRecutPanel(panel, window()); }
    void enableSymmetryRecuts(const std::array<bool, 5>& enabled) override {
        auto& w = window();
        // Flags 0 to 3 belong to the button array; the fifth, enabled[4], belongs to the separate
        // original-symmetry button.
        for (int i = 0; i <= 3; ++i) w.recutGradeSymButtons[i].setEnabled(enabled[static_cast<std::size_t>(i)]);
        w.recutOriginalSymButton.setEnabled(enabled[4]);
    }

private:
    MainWindowControls& window() const { return program_.forms.made<MainWindowControls>(); }

    Program& program_;
};

// The chosen tab drawn raised and its name blue, the others white; GIA and IIDGR show their
// picture, IIDGR the simple report's; the suggestions' Hearts & Arrows entry and the limits
// button as the laboratory offers them.
void MainWindowViews::showChosenLab(int index) {
    auto& w = window();
    // Every tab is redrawn, not just the chosen one, so the tab chosen before loses its mark: with
    // index 2, tab 2 gets picture 2 and the others picture 1.
    for (int i = 0; i < kLabCount; ++i) {
        step([&] { w.TbPic[i].setPicture(w.TbPicture.Picture(i == index ? 2 : 1)); });
        step([&] { w.ScLabo[i].setForeColor(i == index ? forms::rgb(50, 50, 255) : forms::rgb(255, 255, 255)); });
    }
    // Hidden first for every laboratory; only the IIDGR branch below shows it again.
    w.simpleReportPicture.setVisible(false);
    if (index == lab::GIA) {
        // GIA and IIDGR share this one picture control; any other laboratory leaves its picture
        // and tip as they were. An image that fails to load still lets the tip be set.
        step([&] { w.facetWarePicture.setPicture(program_.folder.find("gia_Recut.jpg").string()); });
        w.facetWarePicture.setToolTipText(" Double Click to Open - GIA FACETWARE ");
        w.simpleReportPicture.setVisible(false);
    }
    if (index == lab::IIDGR) {
        step([&] { w.facetWarePicture.setPicture(program_.folder.find("iidgr1.jpg").string()); });
        w.facetWarePicture.setToolTipText(" Double Click to Open - IIDGR GRADING ");
        w.simpleReportPicture.setVisible(true);
    }
    w.suggestions->MnuTBC3.setEnabled(index == lab::HRDHeartsArrows);
    // This compares positions, so it relies on the order of the laboratory numbers: GIA and those
    // numbered below it enable the button, and renumbering them would change which do.
    step([&] { w.ToolBar.Buttons("ChLmt").setEnabled(index <= lab::GIA); });
}

}  // namespace

// The caller owns the views, but they refer to program, which must outlive them.
std::unique_ptr<WindowViews> mainWindowViews(Program& program) { return std::make_unique<MainWindowViews>(program); }

}  // namespace facetrix
