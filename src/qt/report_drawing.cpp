// Painting laid-out report pages with QPainter on PDF writers, pictures and printers.

#include "qt/report_drawing.h"

#include "common/cut_geometry.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "qt/exposure.h"
#include "qt/offscreen.h"
#include "qt/report_fonts.h"
#include "qt/report_text.h"
#include "reports/report_writers.h"
#include "reports/reports_state.h"
#include "vb/failure.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace facetrix::qt {
namespace {

using namespace reports;

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QRectF rect(const Box& b, double k) { return QRectF(b.x * k, b.y * k, b.w * k, b.h * k); }

QFont reportFont(double points, bool bold) {
    QFont font(reportFamily());
    font.setPointSizeF(points);
    font.setBold(bold);
    // Laid out with the font's design metrics, as light hinting does too, and without FreeType's
    // auto-hinter, whose first use of a face walks the fonts' whole character map.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A small arrow head at tip, pointing along (dx, dy).
void arrowHead(QPainter& p, QPointF tip, double dx, double dy, double size) {
    const double length = std::hypot(dx, dy);
    if (length <= 0) return;
    const QPointF u(dx / length * size, dy / length * size), n(-u.y() * 0.45, u.x() * 0.45);
    p.drawPolygon(QPolygonF{tip, tip - u + n, tip - u - n});
}

// A dimension line between two points with arrow heads at both ends.
void dimension(QPainter& p, QPointF a, QPointF b, double k) {
    p.drawLine(a, b);
    const QPointF d = b - a;
    arrowHead(p, b, d.x(), d.y(), 1.2 * k);
    arrowHead(p, a, -d.x(), -d.y(), 1.2 * k);
}

// The stone's profile with each figure drawn where it belongs: the table above the table
// facet, the crown and pavilion angles at the girdle on the left, the crown height, girdle
// and pavilion depth along the right, the total depth beside them and the culet below.
void drawDiagram(QPainter& p, const DrawDiagram& d, double k) {
    const ProportionValues& v = d.values;
    const auto or_ = [](double x, double fallback) { return std::isnan(x) || x <= 0 ? fallback : x; };
    const double table = or_(v.tablePc, 57);
    const double crownAngle = or_(v.crownAngle, 34.5);
    const double pavAngle = or_(v.pavilionAngle, 40.8);
    const double crown = or_(v.crownHeightPc, geometry::crownHeight(table, crownAngle, geometry::tanDegProductFirst));
    const double girdle = or_(v.girdlePc, 3);
    const double pavilion = or_(v.pavilionDepthPc, geometry::pavilionDepth(pavAngle, geometry::tanDegProductFirst));
    const QRectF box = rect(d.box, k);
    const QFont font = reportFont(6.5, false);
    const QFontMetricsF fm(font, p.device());
    const double line = fm.height();
    // Room for the figures: a column left and two right, a line above and one below.
    const double side = box.width() * 0.2, right = box.width() * 0.3;
    const double unit =
        std::min((box.width() - side - right) / 100.0, (box.height() - 3.2 * line) / (crown + girdle + pavilion));
    const double cx = box.left() + side + 50 * unit;
    const double top = box.top() + 1.6 * line;
    const double r = 50 * unit, t = table / 2 * unit;
    const double yg = top + crown * unit, yp = yg + girdle * unit, yc = yp + pavilion * unit;
    const QPolygonF outline{QPointF(cx - t, top), QPointF(cx + t, top), QPointF(cx + r, yg), QPointF(cx + r, yp),
                            QPointF(cx, yc),      QPointF(cx - r, yp),  QPointF(cx - r, yg)};
    p.save();
    p.setPen(QPen(Qt::black, 0.25 * k));
    p.setBrush(QColor(235, 242, 250));
    p.drawPolygon(outline);
    p.setPen(QPen(Qt::gray, 0.15 * k, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(cx - t, top), QPointF(cx - r * 0.25, yg));
    p.drawLine(QPointF(cx + t, top), QPointF(cx + r * 0.25, yg));
    p.drawLine(QPointF(cx - r, yg), QPointF(cx + r, yg));
    p.drawLine(QPointF(cx - r, yp), QPointF(cx + r, yp));

    const QPen thin(QColor(60, 60, 60), 0.15 * k);
    p.setPen(thin);
    p.setBrush(QColor(60, 60, 60));
    p.setFont(font);
    const auto label = [&](const QRectF& at, Qt::Alignment align, const std::string& name, const std::string& value) {
        p.drawText(at, align | Qt::TextDontClip, q(name + " " + value));
    };
    // Table: a dimension line over the table facet, its figure above it.
    const double ty = top - 0.35 * line;
    dimension(p, QPointF(cx - t, ty), QPointF(cx + t, ty), k);
    label(QRectF(cx - r, box.top(), 2 * r, line), Qt::AlignHCenter | Qt::AlignVCenter, "Table",
          proportionText(v.tablePc, "%"));
    // Crown and pavilion angles: arcs at the girdle's left corners, figures at their left.
    p.setBrush(Qt::NoBrush);
    const double arc = r * 0.3;
    p.drawArc(QRectF(cx - r - arc, yg - arc, 2 * arc, 2 * arc), 0, static_cast<int>(crownAngle * 16));
    p.drawArc(QRectF(cx - r - arc, yp - arc, 2 * arc, 2 * arc), static_cast<int>(-pavAngle * 16),
              static_cast<int>(pavAngle * 16));
    p.setBrush(QColor(60, 60, 60));
    label(QRectF(box.left(), yg - 1.1 * line, side + r * 0.1, line), Qt::AlignLeft | Qt::AlignVCenter, "Crown",
          proportionText(v.crownAngle, "\u00b0"));
    label(QRectF(box.left(), yp + 0.15 * line, side + r * 0.1, line), Qt::AlignLeft | Qt::AlignVCenter, "Pavilion",
          proportionText(v.pavilionAngle, "\u00b0"));
    // Crown height, girdle and pavilion depth: a dimension line each along the right side.
    const double dx = cx + r + 1.5 * k;
    dimension(p, QPointF(dx, top), QPointF(dx, yg), k);
    dimension(p, QPointF(dx, yp), QPointF(dx, yc), k);
    const double lx = dx + 1.2 * k, lw = box.right() - lx - 5 * k;
    label(QRectF(lx, (top + yg) / 2 - line / 2, lw, line), Qt::AlignLeft | Qt::AlignVCenter, "Crown",
          proportionText(v.crownHeightPc, "%"));
    label(QRectF(lx, (yg + yp) / 2 - line / 2, lw, line), Qt::AlignLeft | Qt::AlignVCenter, "Girdle",
          proportionText(v.girdlePc, "%"));
    label(QRectF(lx, (yp + yc) / 2 - line / 2, lw, line), Qt::AlignLeft | Qt::AlignVCenter, "Pavilion",
          proportionText(v.pavilionDepthPc, "%"));
    // Total depth: from the table to the culet at the right edge, its figure turned along it.
    const double tx = box.right() - 1.5 * k;
    dimension(p, QPointF(tx, top), QPointF(tx, yc), k);
    p.save();
    p.translate(tx - 0.8 * k, (top + yc) / 2);
    p.rotate(-90);
    label(QRectF(-(yc - top) / 2, -line, yc - top, line), Qt::AlignHCenter | Qt::AlignVCenter, "Total depth",
          proportionText(v.totalDepthPc, "%"));
    p.restore();
    // Culet: below the point.
    label(QRectF(cx - r, yc + 0.15 * line, 2 * r, line), Qt::AlignHCenter | Qt::AlignVCenter, "Culet",
          proportionText(v.culetPc, "%"));
    p.restore();
}

struct PaintOp {
    QPainter& p;
    double k;
    void operator()(const DrawText& t) const {
        // The layout has fitted the line to its box; it is drawn whole.
        p.setFont(reportFont(t.style.size, t.style.bold));
        p.setPen(Qt::black);
        const Qt::Alignment h = t.style.align == Align::Centre  ? Qt::AlignHCenter
                                : t.style.align == Align::Right ? Qt::AlignRight
                                                                : Qt::AlignLeft;
        drawReportLine(p, rect(t.box, k), h, q(t.text));
    }
    void operator()(const DrawLine& l) const {
        p.setPen(QPen(Qt::black, 0.2 * k));
        p.drawLine(QPointF(l.x1 * k, l.y1 * k), QPointF(l.x2 * k, l.y2 * k));
    }
    void operator()(const DrawRect& r) const {
        p.setPen(QPen(Qt::black, 0.2 * k));
        p.setBrush(r.shaded ? QBrush(QColor(225, 225, 225)) : QBrush(Qt::NoBrush));
        p.drawRect(rect(r.box, k));
        p.setBrush(Qt::NoBrush);
    }
    void operator()(const DrawPicture& d) const {
        const QImage image =
            QImage::fromData(reinterpret_cast<const uchar*>(d.bytes.data()), static_cast<int>(d.bytes.size()));
        if (image.isNull()) return;
        const QRectF box = rect(d.box, k);
        QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(box.topLeft(), size), image);
    }
    void operator()(const DrawDiagram& d) const { drawDiagram(p, d, k); }
};

// The page: its size named upright, turned for a landscape report.
QPageLayout layoutOf(const LaidOutReport& report) {
    const QSizeF upright(std::min(report.pageWidth, report.pageHeight), std::max(report.pageWidth, report.pageHeight));
    const QPageSize size(upright, QPageSize::Millimeter, QString(), QPageSize::FuzzyOrientationMatch);
    return QPageLayout(size, report.pageWidth > report.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Paints every page on a paged device (PDF writer, printer).
template <typename Device>
void paintPages(Device& device, const LaidOutReport& report) {
    QPainter painter;
    if (!painter.begin(&device))
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "The report cannot be drawn on its target");
    const double k = device.resolution() / 25.4;
    for (size_t i = 0; i < report.pages.size(); ++i) {
        if (i > 0) device.newPage();
        paintReportPage(painter, report.pages[i], k);
    }
    painter.end();
}

}  // namespace

void paintReportPage(QPainter& painter, const LaidOutPage& page, double pxPerMm) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const DrawOp& op : page.ops) std::visit(PaintOp{painter, pxPerMm}, op);
}

double QtReportRenderer::textWidth(const std::string& text, const TextStyle& style) {
    // Keyed by the style's size as its bytes (no number formatting at every look-up), its
    // weight and the text.
    std::string key(sizeof style.size + 1, '\0');
    std::memcpy(key.data(), &style.size, sizeof style.size);
    key[sizeof style.size] = style.bold ? 'b' : ':';
    key += text;
    {
        std::lock_guard lock(widthsMutex_);
        if (const auto known = widths_.find(key); known != widths_.end()) return known->second;
    }
    const double width = measuredWidth(text, style);
    std::lock_guard lock(widthsMutex_);
    ++fontMeasurements_;
    if (widths_.size() >= kKeptWidths) widths_.clear();
    widths_.emplace(std::move(key), width);
    return width;
}

double QtReportRenderer::measuredWidth(const std::string& text, const TextStyle& style) {
    ensureApplication();
    // Measured at the PDF's resolution.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(static_cast<int>(std::lround(300 / 0.0254)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(300 / 0.0254)));
        return image;
    }();
    const QFontMetricsF metrics(reportFont(style.size, style.bold), &device);
    return metrics.horizontalAdvance(q(text)) / 300.0 * 25.4;
}

void QtReportRenderer::writePdf(const LaidOutReport& report, const std::filesystem::path& file) {
    ensureApplication();
    // Under the file's name only once whole: a run killed meanwhile leaves no part of it there.
    platform::writeWhole(file, [&](const std::filesystem::path& copy) {
        {
            QPdfWriter writer(q(copy.string()));
            writer.setResolution(300);
            writer.setTitle(q(report.title));
            writer.setCreator("Facetrix");
            writer.setPageLayout(layoutOf(report));
            paintPages(writer, report);
        }
        std::error_code ec;
        if (std::filesystem::file_size(copy, ec) == 0 || ec)
            throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
    });
}

void QtReportRenderer::writePagesImage(const LaidOutReport& report, int zoomPercent,
                                       const std::filesystem::path& file) {
    ensureApplication();
    const double k = 96.0 / 25.4 * zoomPercent / 100.0;  // screen pixels per mm at that zoom
    const int gap = 8;
    const int w = static_cast<int>(std::ceil(report.pageWidth * k));
    const int h = static_cast<int>(std::ceil(report.pageHeight * k));
    const int pages = static_cast<int>(std::max<size_t>(report.pages.size(), 1));
    QImage image(w + 2 * gap, pages * (h + gap) + gap, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(k * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(k * 1000)));
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    for (int i = 0; i < static_cast<int>(report.pages.size()); ++i) {
        const QRect pageRect(gap, gap + i * (h + gap), w, h);
        painter.fillRect(pageRect, Qt::white);
        painter.save();
        painter.translate(pageRect.topLeft());
        painter.setClipRect(QRect(0, 0, w, h));
        paintReportPage(painter, report.pages[i], k);
        painter.restore();
    }
    painter.end();
    if (!image.save(q(file.string())))  // in the format the file's extension names
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
}

bool QtReportRenderer::printerAvailable() {
    ensureApplication();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

PrintResult QtReportRenderer::print(const LaidOutReport& report, bool withDialog) {
    if (withDialog) return printWithDialog(report, {});
    ensureApplication();
    if (!printerAvailable()) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "No printer is installed");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layoutOf(report));
    printer.setDocName(q(report.title));
    paintPages(printer, report);
    return PrintResult::Printed;
}

void QtReportRenderer::beginPrint() {
    if (waitCursor_) return;  // already preparing
    ensureApplication();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || QGuiApplication::platformName() == "offscreen")
        return;
    auto* notice = new QLabel("Preparing the print ...");
    notice->setWindowFlags(Qt::ToolTip);
    notice->setMargin(12);
    notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    notice->adjustSize();
    if (QWidget* over = QApplication::activeWindow()) notice->move(over->geometry().center() - notice->rect().center());
    printNotice_.reset(notice);
    notice->show();
    // Painted now: finding the printers and opening the dialog can take seconds.
    paintWhenExposed(*notice, 300);
}

void QtReportRenderer::endPrint() {
    printNotice_.reset();
    if (waitCursor_) QGuiApplication::restoreOverrideCursor();
    waitCursor_ = false;
}

PrintResult QtReportRenderer::printWithDialog(const LaidOutReport& report, const std::filesystem::path& pdfTarget) {
    ensureApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layoutOf(report));
    printer.setDocName(q(report.title));
    if (!pdfTarget.empty() && !printerAvailable()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(q(pdfTarget.string()));
    }
    QPrintDialog dialog(&printer);
    endPrint();  // the dialog is the operator's answer from here
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
    const std::string chosen =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : "";
    if (chosen.empty()) {
        paintPages(printer, report);
        return PrintResult::Printed;
    }
    // A file chosen in the dialog is written whole or not at all, as every PDF is.
    platform::writeWhole(chosen, [&](const std::filesystem::path& copy) {
        printer.setOutputFileName(q(copy.string()));
        paintPages(printer, report);
    });
    return PrintResult::Printed;
}

void QtReportRenderer::ensureApplication() {
    if (!QGuiApplication::instance()) {
        useOffscreenWithoutDisplay();
        static int argc = 1;
        static char name[] = "facetrix";
        static char* argv[] = {name, nullptr};
        ownApplication_ = new QGuiApplication(argc, argv);
        QGuiApplication::setApplicationName(platform::kProgramTitle);
    }
    // The fonts are registered before the first text is measured or drawn.
    reportFamily();
}

ReportDrawing::ReportDrawing(Program& program) : program_(program) { program_.reports.renderer = &renderer_; }

ReportDrawing::~ReportDrawing() {
    if (program_.reports.renderer == &renderer_) program_.reports.renderer = nullptr;
}

}  // namespace facetrix::qt
