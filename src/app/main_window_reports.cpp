// The main window's report list, laboratory lists, User Information frame, report display
// and print timer, as the lower folders drive them through ReportPresentation.

#include "app/main_window_reports.h"

#include "app/records_from_backup.h"
#include "app/report_commands.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "program.h"
#include "reports/report_files.h"
#include "reports/report_viewer.h"

namespace facetrix {

namespace {

// Clearing first makes each call replace the list instead of adding to it, so filling twice leaves
// no doubled entries, and an empty vector leaves an empty list. The order of the vector is the
// order of the AddItem calls.
void fill(forms::ComboBox& list, const std::vector<std::string>& entries) {
    list.Clear();
    for (const auto& entry : entries) list.AddItem(entry);
}

// Keeps no window state of its own: every call reaches the controls through window(), and the
// viewer pointer lives in the window, so separate instances on one program work on the same
// display.
class MainWindowReports final : public ReportPresentation {
public:
    explicit MainWindowReports(Program& program) : program_(program) {}

    void loadWindow() override { window().Load(); }
    void showWindow() override { window().Show(); }
    void refresh() override { window().refreshReports(); }

    // Makes the viewer on the first call and stores it in the window; later calls return that one
    // while the window still holds it. The caller gets a plain pointer and must not delete it.
    reports::ReportViewer* display() override {
        auto& w = window();
        if (!w.reportViewer) w.reportViewer = std::make_shared<reports::ReportViewer>(program_, w.cViewer);
        return w.reportViewer.get();
    }
    // Unlike display(), this creates no viewer: the result is null while the window is not loaded,
    // and also when it is loaded but display() has not yet made one. Callers must check for null.
    reports::ReportViewer* loadedDisplay() override {
        auto& w = window();
        return w.isLoaded() ? w.reportViewer.get() : nullptr;
    }
    void showDisplay() override { window().cViewer.setVisible(true); }
    void showCaption(const std::string& caption) override { window().setCaption(caption); }
    void focusWhenShown() override { window().focusWhenShown(); }
    // The timer is stopped before any unloading, so printPending() is already false when Unload()
    // runs. With unload false the window stays loaded.
    void endPrint(bool unload) override {
        auto& w = window();
        w.printTimer.setEnabled(false);
        if (unload) w.Unload();
    }

    // All three conditions must hold. An enabled timer with an interval of 0 does not count as
    // pending, since such a timer never fires.
    bool printPending() const override {
        const auto& w = window();
        return w.isLoaded() && w.printTimer.Enabled() && w.printTimer.Interval() > 0;
    }

    std::string currentReportName() const override { return window().cboReportName.Text(); }
    void setCurrentReportName(const std::string& name) override { setTextQuietly(window().cboReportName, name); }
    void listCutLaboratories(const std::vector<std::string>& labs) override { fill(window().cboCutLab, labs); }
    void listSymmetryLaboratories(const std::vector<std::string>& labs) override { fill(window().cboSymLab, labs); }
    void setLaboratoryPair(const std::string& cut, const std::string& sym) override {
        setTextQuietly(window().cboCutLab, cut);
        setTextQuietly(window().cboSymLab, sym);
    }

    bool userInformationShown() const override { return window().frmUserData.Visible(); }
    // Hiding goes through leaveUserInformation() if either the frame is visible or UserDataOpen is
    // set; with both false, a call with false does nothing.
    void showUserInformation(bool shown) override {
        auto& w = window();
        // Closed from another window, it is left as by its own button: stored, and the main
        // window's report shown again with it.
        if (shown)
            w.frmUserData.setVisible(true);
        else if (w.frmUserData.Visible() || w.UserDataOpen)
            leaveUserInformation(program_);
    }
    // The data is loaded before the frame is made visible, so the frame does not appear ahead of
    // its values.
    void openUserInformation() override {
        LoadUserData(program_);
        showUserInformation(true);
    }

    void showReportsButtonCaption(const std::string& caption) override {
        window().showReportAgainButton.setCaption(caption);
    }
    void showMultiGradeCaption(const std::string& caption) override { window().multiGradeButton.setCaption(caption); }

    void recordsCopiedFromBackup() override { followBackupCopy(program_); }

private:
    MainWindowControls& window() const { return program_.forms.made<MainWindowControls>(); }

    // Held by reference and not owned, so the program must outlive this object.
    Program& program_;
};

}  // namespace

std::unique_ptr<ReportPresentation> mainWindowReports(Program& program) {
    return std::make_unique<MainWindowReports>(program);
}

}  // namespace facetrix
