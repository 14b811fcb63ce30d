// The report display: the pages are laid out and drawn into a picture off the window
// thread; a timer of the window's loop (and every IsBusy) takes the picture when ready.

#include "reports/report_viewer.h"

#include "forms/forms.h"
#include "platform/leftover_files.h"
#include "program.h"
#include "reports/report_engine_access.h"
#include "reports/show_report.h"
#include "vb/failure.h"
#include "vb/failure_trace.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace facetrix::reports {
namespace {

constexpr const char* kPicturePrefix = "facetrix-report-";
constexpr const char* kPictureSuffix = ".bmp";
constexpr int kPollMs = 10;

// The drawn pages as an uncompressed picture: it lives only until the next drawing, and
// compressing it took most of the drawing's time. The process number in its name lets a
// later start tell the pictures of a run that was cut short; each display has a number
// of its own, so that one display's removal of its pictures never takes another's.
int nextViewerNumber() {
    static std::atomic<int> viewers{0};
    return ++viewers;
}

std::filesystem::path pictureFile(int viewer, int drawing) {
    return std::filesystem::temp_directory_path() /
           (kPicturePrefix + std::to_string(::getpid()) + "-" + std::to_string(viewer) + "-" + std::to_string(drawing) +
            kPictureSuffix);
}

void removePicture(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!file.empty()) std::filesystem::remove(file, ignored);
}

}  // namespace

void removePicturesOfEndedRuns() {
    std::error_code ec;
    const auto folder = std::filesystem::temp_directory_path(ec);
    if (!ec) platform::removeFilesOfEndedProcesses(folder, kPicturePrefix, kPictureSuffix);
}

ReportViewer::ReportViewer(Program& program, forms::ReportView& control)
    : program_(program), control_(control), number_(nextViewerNumber()) {}

ReportViewer::~ReportViewer() {
    if (timerOn_) program_.forms.loop().stopTimer(timer_);
    discardPending();
    removePicture(shown_);
    showBusy(false);
}

void ReportViewer::showBusy(bool busy) {
    if (busy == busyShown_) return;
    busyShown_ = busy;
    if (busy)
        program_.forms.holdBusy();
    else
        program_.forms.releaseBusy();
}

void ReportViewer::discardPending() {
    if (!pending_.valid()) return;
    pending_.wait();
    pending_ = {};
    removePicture(drawing_);
    drawing_.clear();
}

void ReportViewer::removeShownPages() {
    if (shown_.empty()) return;
    control_.setPicture("");
    removePicture(shown_);
    shown_.clear();
}

void ReportViewer::clear() {
    discardPending();
    if (timerOn_) {
        program_.forms.loop().stopTimer(timer_);
        timerOn_ = false;
    }
    showBusy(false);
    removeShownPages();
    control_.setText("");
}

bool ReportViewer::saysNotStored() {
    const std::string reason = notStoredReason(program_);
    if (reason.empty()) {
        control_.setText("");
        return false;
    }
    clear();
    control_.setText("The report is not shown: " + reason + "\n" + storeAgainText(program_));
    return true;
}

void ReportViewer::followStoredState() {
    const bool said = !control_.Text().empty();
    if (saysNotStored() || !said || !source_) return;
    // The report may have been opened while the database held another stone: its data is
    // read again, as the database now stands.
    source_->AfterOpenWhenWanted();
    start();
}

void ReportViewer::setReportSource(std::shared_ptr<Report> report) {
    source_ = std::move(report);
    if (!source_ && !pending_.valid()) control_.setPicture("");
}

void ReportViewer::ViewReport() {
    if (!source_) {
        control_.setPicture("");
        return;
    }
    // The database holds another stone than the one the window shows: no pages of it.
    if (saysNotStored()) return;
    // The pages shown are of the report as it was: they go while the new ones are drawn,
    // so the display never shows another stone, or the stone before an edit, beside the
    // values the window shows.
    if (program_.forms.host().showsWindows()) removeShownPages();
    start();
}

void ReportViewer::setZoom(int percent) {
    zoom_ = percent == kPageWidth || percent == kWholePage ? percent : std::clamp(percent, 25, 400);
    if (source_ && (!shown_.empty() || pending_.valid())) start();
}

void ReportViewer::PrintReport() {
    if (!source_) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "There is no report to print");
    source_->PrintOut(true);
}

bool ReportViewer::IsBusy() {
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) finish();
    return pending_.valid();
}

void ReportViewer::start() {
    // Without windows nobody sees the pages: they are laid out and drawn only for a print.
    if (!program_.forms.host().showsWindows()) return;
    ReportRenderer& renderer = rendererOf(reportEngine(program_).context());
    // A drawing not yet shown is replaced by this one: its picture is never shown.
    discardPending();
    auto definition = source_->sharedDefinition();
    auto content = source_->sharedContent();
    const int zoom = drawnPercent(*definition);
    const std::filesystem::path file = pictureFile(number_, ++drawings_);
    drawing_ = file;
    pending_ = std::async(std::launch::async, [definition, content, zoom, file, &renderer] {
        renderer.writePagesImage(layOut(*definition, *content, renderer.measure()), zoom, file);
        return file;
    });
    if (!timerOn_) {
        // Looked at often while a drawing runs, so that its pages show soon after it ends.
        timer_ = program_.forms.loop().startTimer(kPollMs, [this] { IsBusy(); });
        timerOn_ = true;
    }
    showBusy(true);
}

int ReportViewer::drawnPercent(const ReportDefinition& definition) const {
    if (zoom_ != kPageWidth && zoom_ != kWholePage) return zoom_;
    // The display's room in pixels (15 twips each), less a scroll bar and the pages' margin,
    // against the page at 100 % (96 pixels an inch).
    constexpr double twipsPerPixel = 15, pixelsPerMm = 96 / 25.4, room = 40;
    const double width = (control_.Width() / twipsPerPixel - room) / (definition.pageWidth * pixelsPerMm);
    const double height = (control_.Height() / twipsPerPixel - room) / (definition.pageHeight * pixelsPerMm);
    const double fit = zoom_ == kPageWidth ? width : std::min(width, height);
    return std::clamp(static_cast<int>(fit * 100), 25, 400);
}

void ReportViewer::finish() {
    std::filesystem::path file;
    try {
        file = pending_.get();
    } catch (const std::exception& failure) {
        vb::noteCaught(failure);
        removePicture(drawing_);  // a drawing that failed leaves the display as it was
    }
    drawing_.clear();
    if (timerOn_) {
        program_.forms.loop().stopTimer(timer_);
        timerOn_ = false;
    }
    if (!file.empty()) {
        removePicture(shown_);
        shown_ = file;
        control_.setPicture(file.string());
    }
    showBusy(false);
}

}  // namespace facetrix::reports
