// The drawing side of the report engine: PDF files, page pictures and printers. The Qt
// side implements it (QPainter, QPdfWriter, QPrinter) and puts it in
// ReportsState::renderer; without one, drawing fails with a message.
#pragma once

#include "reports/report_content.h"

#include <filesystem>

namespace facetrix::reports {

enum class PrintResult { Printed, Cancelled };

class ReportRenderer {
public:
    virtual ~ReportRenderer() = default;
    // The width in millimetres of a line of text as the drawing sets it.
    virtual double textWidth(const std::string& text, const TextStyle& style) {
        return estimatedTextWidth(text, style);
    }
    // The layout's measure of texts: this renderer's.
    TextMeasure measure() {
        return [this](const std::string& text, const TextStyle& style) { return textWidth(text, style); };
    }
    // Writes every page to a PDF file; fails (vb::Failure) when the file cannot be written.
    virtual void writePdf(const LaidOutReport& report, const std::filesystem::path& file) = 0;
    // Paints the pages one below the other at a zoom percent into a picture file, in the
    // format its extension names (".png", ".bmp").
    virtual void writePagesImage(const LaidOutReport& report, int zoomPercent, const std::filesystem::path& file) = 0;
    // Whether any printer is installed.
    virtual bool printerAvailable() = 0;
    // Prints on the default printer, or after the printer dialog when withDialog is set
    // (Cancelled when the operator cancels it; the dialog also offers a PDF file).
    virtual PrintResult print(const LaidOutReport& report, bool withDialog) = 0;
    // A print is being prepared (finding the printers, laying out, opening the dialog):
    // the operator sees so at once, until endPrint or the printer dialog.
    virtual void beginPrint() {}
    virtual void endPrint() {}
    // Prints after the printer dialog, which offers pdfTarget as its PDF file when no
    // printer is installed.
    virtual PrintResult printWithDialog(const LaidOutReport& report, const std::filesystem::path& pdfTarget) {
        (void)pdfTarget;
        return print(report, true);
    }
};

}  // namespace facetrix::reports
