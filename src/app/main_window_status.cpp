// The status line, clock, indicators, DNA verdict, master stone button and recut controls
// of the main window, as the lower folders write them through StatusViews.

#include "app/main_window_status.h"

#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "program.h"

namespace facetrix {

namespace {

constexpr forms::Color kYellow = forms::rgb(255, 255, 0);
constexpr forms::Color kRed = forms::rgb(255, 0, 0);

// Writes straight to the window's controls and keeps no copies: statusText() reads back the
// label's caption, so it also returns text that other code has put there.
class MainWindowStatus final : public StatusViews {
public:
    explicit MainWindowStatus(Program& program) : program_(program) {}

    void showStatus(const std::string& text) override { window().statusLabel.setCaption(text); }
    std::string statusText() const override { return window().statusLabel.Caption(); }
    void showClock(const std::string& text) override { window().Label_Time.setCaption(text); }
    void refresh() override { window().Refresh(); }

    void blinkDust(forms::Color colour) override { window().DUST.setBackColor(colour); }

    // Changes only the marker's colour; the PASS or FAIL wording stays as it was. showDnaVerdict()
    // sets both together.
    void markDna(bool failed) override { window().dnaVerdictMarker.setFillColor(failed ? kRed : kYellow); }
    void showDnaVerdict(bool failed) override {
        window().dna_label.setCaption(failed ? "TEST FAIL" : "TEST PASS");
        markDna(failed);
    }
    void showMasterCaption(const std::string& text) override { window().cmdMaster.setCaption(text); }

    // Sets the tag alone and leaves the picture, whereas setLock() updates both.
    void setLockTag(int index, const std::string& tag) override { window().CheBx[index].setTag(tag); }
    void setLock(int index, bool held) override {
        auto& w = window();
        // Pictures are numbered from 1: released takes 1, held takes 2. With only one picture in
        // the list, setLock(i, true) skips the picture because 1 >= 2 is false, yet still sets the
        // tag to "1".
        const int image = held ? 2 : 1;
        if (w.CheBxPics.Count() >= image) w.CheBx[index].setPicture(w.CheBxPics.Picture(image));
        w.CheBx[index].setTag(held ? "1" : "0");
    }
    void setRecutProgress(int value) override { window().ProgressBar_sol.setValue(value); }
    // Sets the limits only, minimum first; the bar's position is left to setRecutProgress().
    void setRecutProgressRange(int minimum, int maximum) override {
        auto& bar = window().ProgressBar_sol;
        bar.setMin(minimum);
        bar.setMax(maximum);
    }
    // Switches the two tool buttons as a pair, 12 on and 13 off, and touches nothing else in the
    // window.
    void showRecutView() override {
        auto& bar = window().ToolBar;
        bar.Buttons(12).setEnabled(true);
        bar.Buttons(13).setEnabled(false);
    }

private:
    MainWindowControls& window() const { return program_.forms.made<MainWindowControls>(); }

    Program& program_;
};

}  // namespace

// The caller owns the returned object, which refers to program and must not be used after it is
// gone.
std::unique_ptr<StatusViews> mainWindowStatus(Program& program) { return std::make_unique<MainWindowStatus>(program); }

}  // namespace facetrix
