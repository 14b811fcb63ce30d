// The main window's report presentation as the record writers, the recut, the multi-grading
// and the report windows drive it: the window loaded or shown, "&Refresh Reports", the
// report display and its print timer, the report list's text, the laboratory lists and
// pair, the User Information frame and the buttons' captions while a grading runs. The
// program puts the main window's own in place (on the windowless road too, where the
// hidden window keeps the texts); this default shows nothing and has no display.
#pragma once

#include <string>
#include <vector>

namespace facetrix {

namespace reports {
class ReportViewer;
}

class ReportPresentation {
public:
    virtual ~ReportPresentation() = default;

    // The main window loaded (its boxes read by a record writer), or shown.
    virtual void loadWindow() {}
    virtual void showWindow() {}
    // "&Refresh Reports": the records refreshed and the current report shown again.
    virtual void refresh() {}

    // The report display: made on first use (null without one); the one made, while the
    // window is loaded (null otherwise); shown; the window's caption while it shows a
    // report and the focus once the window is shown.
    virtual reports::ReportViewer* display() { return nullptr; }
    virtual reports::ReportViewer* loadedDisplay() { return nullptr; }
    virtual void showDisplay() {}
    virtual void showCaption(const std::string& /*caption*/) {}
    virtual void focusWhenShown() {}
    // After the print step: the print timer stopped, the window unloaded when asked.
    virtual void endPrint(bool /*unload*/) {}
    // The print timer waits to print, on a loaded window.
    virtual bool printPending() const { return false; }

    // The report list's text, the name of the report shown.
    virtual std::string currentReportName() const { return {}; }
    virtual void setCurrentReportName(const std::string& /*name*/) {}
    // The laboratory lists' entries (cut, symmetry), and the pair chosen in them.
    virtual void listCutLaboratories(const std::vector<std::string>& /*labs*/) {}
    virtual void listSymmetryLaboratories(const std::vector<std::string>& /*labs*/) {}
    virtual void setLaboratoryPair(const std::string& /*cut*/, const std::string& /*sym*/) {}

    // The User Information frame: shown or not (hidden, it stores what was typed in it);
    // opened filled from "UserData".
    virtual bool userInformationShown() const { return false; }
    virtual void showUserInformation(bool /*shown*/) {}
    virtual void openUserInformation() {}

    // "1.bak" was copied over the missing reports database: it holds the records of an
    // earlier run, not those of the stone the window shows.
    virtual void recordsCopiedFromBackup() {}

    // The captions of the button that shows the reports again and of "MULTIGRADE".
    virtual void showReportsButtonCaption(const std::string& /*caption*/) {}
    virtual void showMultiGradeCaption(const std::string& /*caption*/) {}
};

}  // namespace facetrix
