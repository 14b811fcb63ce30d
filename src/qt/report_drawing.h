// Drawing reports with Qt: PDF files (QPdfWriter), page pictures (QImage) and printers
// (QPrinter, QPrintDialog). ReportDrawing puts a renderer in the Program for as long as
// it lives; at its first drawing the renderer makes a QGuiApplication (offscreen without
// a display) when none exists, so a run without windows can still write PDF files.
#pragma once

#include "reports/report_renderer.h"

#include <QPainter>
#include <QWidget>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class QGuiApplication;

namespace facetrix {
struct Program;
}

namespace facetrix::qt {

// Paints one laid-out page with pxPerMm device pixels per millimetre.
void paintReportPage(QPainter& painter, const reports::LaidOutPage& page, double pxPerMm);

class QtReportRenderer : public reports::ReportRenderer {
public:
    double textWidth(const std::string& text, const reports::TextStyle& style) override;
    void writePdf(const reports::LaidOutReport& report, const std::filesystem::path& file) override;
    void writePagesImage(const reports::LaidOutReport& report, int zoomPercent,
                         const std::filesystem::path& file) override;
    bool printerAvailable() override;
    reports::PrintResult print(const reports::LaidOutReport& report, bool withDialog) override;
    reports::PrintResult printWithDialog(const reports::LaidOutReport& report,
                                         const std::filesystem::path& pdfTarget) override;
    // A wait cursor and, at a screen, a notice "Preparing the print ..." until the print is
    // done or its dialog opens.
    void beginPrint() override;
    void endPrint() override;
    // How many texts were measured with the fonts (a width measured before is not again).
    std::size_t fontMeasurements() {
        std::lock_guard lock(widthsMutex_);
        return fontMeasurements_;
    }

private:
    static constexpr std::size_t kKeptWidths = 20000;
    double measuredWidth(const std::string& text, const reports::TextStyle& style);
    // Makes the application object at the first drawing when the run has none.
    void ensureApplication();
    // An application object made here lives until the process ends: the windowless run
    // exits right after its report, and Qt's teardown after the road's objects can crash.
    QGuiApplication* ownApplication_ = nullptr;
    // The widths measured so far, by style and text: a report measures the same captions
    // and values at every drawing. Drawings off the window thread measure too.
    std::mutex widthsMutex_;
    std::unordered_map<std::string, double> widths_;
    std::size_t fontMeasurements_ = 0;
    std::unique_ptr<QWidget> printNotice_;
    bool waitCursor_ = false;
};

class ReportDrawing {
public:
    explicit ReportDrawing(Program& program);
    ~ReportDrawing();
    ReportDrawing(const ReportDrawing&) = delete;
    ReportDrawing& operator=(const ReportDrawing&) = delete;

private:
    Program& program_;
    QtReportRenderer renderer_;
};

}  // namespace facetrix::qt
