// The report display of a window (`cViewer`): shows its report source's pages at a zoom
// percent in a picture box (or why it shows none), prints with the printer dialog and
// says whether it is busy.
// Laying out and drawing run off the window thread; the window keeps handling events,
// shows the busy sign, and IsBusy() is true until the pages are shown.
#pragma once

#include "forms/event_loop.h"
#include "forms/picture.h"
#include "reports/report_engine.h"

#include <filesystem>
#include <future>
#include <memory>

namespace facetrix {
struct Program;
}

namespace facetrix::reports {

// Removes the report pictures that runs cut short left in the temporary folder (those of
// processes that no longer run).
void removePicturesOfEndedRuns();

class ReportViewer {
public:
    ReportViewer(Program& program, forms::ReportView& control);
    ~ReportViewer();
    ReportViewer(const ReportViewer&) = delete;
    ReportViewer& operator=(const ReportViewer&) = delete;

    // Report source: the report shown by the next ViewReport; nullptr shows nothing.
    void setReportSource(std::shared_ptr<Report> report);
    const std::shared_ptr<Report>& ReportSource() const { return source_; }
    // Shows the report source (its data as read by its after-open call); in a run whose
    // windows nobody sees, nothing is drawn.
    void ViewReport();
    // The zoom percent, 25 to 400 (others are brought into that range), or as the report
    // display control has always read them: 1 the page's width fills the display, 2 the
    // whole page fits it. Shows again.
    static constexpr int kPageWidth = 1, kWholePage = 2;
    void setZoom(int percent);
    int Zoom() const { return zoom_; }
    // Prints the report source with the printer dialog (Report::PrintOut(true)); fails
    // (vb::Failure) without a report source.
    void PrintReport();
    // True while the report source is still being laid out and drawn.
    bool IsBusy();
    // The display goes empty: the pages shown and any drawing not yet shown are dropped.
    void clear();
    // Follows whether the stone shown is the one the reports database holds
    // (notStoredReason in reports/show_report.h): while it is not, the display shows no
    // pages, whose data would be another stone's, but says why in their place; once it
    // is, the report source's data is read again and its pages are drawn.
    void followStoredState();

private:
    void start();
    // Says in the place of the pages why they are not shown, while the stone shown is not
    // stored; returns whether it does.
    bool saysNotStored();
    // The percent the pages are drawn at: the zoom, or the one that fits the display.
    int drawnPercent(const ReportDefinition& definition) const;
    void finish();
    // Waits for a drawing not yet taken and removes its picture.
    void discardPending();
    // The windows' busy sign, held while pages are drawn.
    void showBusy(bool busy);
    void removeShownPages();

    Program& program_;
    forms::ReportView& control_;
    std::shared_ptr<Report> source_;
    int zoom_ = 100;
    std::future<std::filesystem::path> pending_;
    forms::TimerId timer_ = 0;
    bool timerOn_ = false;
    std::filesystem::path shown_;
    std::filesystem::path drawing_;  // the picture of the pending drawing
    int number_;                     // the display's own number in its pictures' names
    int drawings_ = 0;
    bool busyShown_ = false;
};

}  // namespace facetrix::reports
