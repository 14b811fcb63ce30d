// Painting laid-out report pages with QPainter on PDF writers, pictures and printers.

#include "qt/report_drawing.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

#include "program.h"
#include "qt/offscreen.h"
#include "reports/report_writers.h"
#include "vb/failure.h"

namespace facetrix::qt {
namespace {

using namespace reports;

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QRectF rect(const Box& b, double k) { return QRectF(b.x * k, b.y * k, b.w * k, b.h * k); }

void drawDiagram(QPainter& p, const DrawDiagram& d, double k) {
    const ProportionValues& v = d.values;
    const auto or_ = [](double x, double fallback) { return std::isnan(x) || x <= 0 ? fallback : x; };
    const double pi = 3.14159265358979;
    const double table = or_(v.tablePc, 57);
    const double crownAngle = or_(v.crownAngle, 34.5);
    const double pavAngle = or_(v.pavilionAngle, 40.8);
    const double crown = or_(v.crownHeightPc, (100 - table) / 2 * std::tan(crownAngle * pi / 180));
    const double girdle = or_(v.girdlePc, 3);
    const double pavilion = or_(v.pavilionDepthPc, 50 * std::tan(pavAngle * pi / 180));
    // The profile, 100 % of the diameter wide, fitted into the left two thirds of the box.
    const QRectF box = rect(d.box, k);
    const double labelRoom = box.width() * 0.36;
    const double unit = std::min((box.width() - labelRoom) * 0.92 / 100.0, box.height() * 0.8 / (crown + girdle + pavilion));
    const double cx = box.left() + (box.width() - labelRoom) / 2;
    const double top = box.top() + box.height() * 0.1;
    const double r = 50 * unit, t = table / 2 * unit;
    const double yg = top + crown * unit, yp = yg + girdle * unit, yc = yp + pavilion * unit;
    QPolygonF outline{QPointF(cx - t, top), QPointF(cx + t, top), QPointF(cx + r, yg), QPointF(cx + r, yp),
                      QPointF(cx, yc),      QPointF(cx - r, yp),  QPointF(cx - r, yg)};
    p.save();
    p.setPen(QPen(Qt::black, 0.25 * k));
    p.setBrush(QColor(235, 242, 250));
    p.drawPolygon(outline);
    p.setPen(QPen(Qt::gray, 0.15 * k, Qt::DashLine));
    p.drawLine(QPointF(cx - t, top), QPointF(cx - r * 0.25, yg));
    p.drawLine(QPointF(cx + t, top), QPointF(cx + r * 0.25, yg));
    p.drawLine(QPointF(cx - r, yg), QPointF(cx + r, yg));
    p.drawLine(QPointF(cx - r, yp), QPointF(cx + r, yp));
    p.setPen(Qt::black);
    QFont font("DejaVu Sans");
    font.setPointSizeF(7);
    p.setFont(font);
    double y = box.top();
    const double lh = 4.2 * k;
    for (const auto& [label, value] : proportionLines(v)) {
        p.drawText(QRectF(box.right() - labelRoom, y, labelRoom, lh), Qt::AlignLeft | Qt::AlignVCenter, q(label + ": " + value));
        y += lh;
    }
    p.restore();
}

struct PaintOp {
    QPainter& p;
    double k;
    void operator()(const DrawText& t) const {
        QFont font("DejaVu Sans");
        font.setPointSizeF(t.style.size);
        font.setBold(t.style.bold);
        p.setFont(font);
        p.setPen(Qt::black);
        const Qt::Alignment h = t.style.align == Align::Centre ? Qt::AlignHCenter
                                : t.style.align == Align::Right ? Qt::AlignRight
                                                                : Qt::AlignLeft;
        const QRectF r = rect(t.box, k);
        const QString text = QFontMetricsF(font, p.device()).elidedText(q(t.text), Qt::ElideRight, r.width());
        p.drawText(r, h | Qt::AlignVCenter | Qt::TextSingleLine, text);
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
        const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(d.bytes.data()), static_cast<int>(d.bytes.size()));
        if (image.isNull()) return;
        const QRectF box = rect(d.box, k);
        QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(box.topLeft(), size), image);
    }
    void operator()(const DrawDiagram& d) const { drawDiagram(p, d, k); }
};

QPageLayout layoutOf(const LaidOutReport& report) {
    const QPageSize size(QSizeF(report.pageWidth, report.pageHeight), QPageSize::Millimeter);
    return QPageLayout(size, report.pageWidth > report.pageHeight ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Paints every page on a paged device (PDF writer, printer).
template <typename Device>
void paintPages(Device& device, const LaidOutReport& report) {
    QPainter painter;
    if (!painter.begin(&device)) throw vb::Failure(vb::ErrorNumber::FileNotFound, "The report cannot be drawn on its target");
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

void QtReportRenderer::writePdf(const LaidOutReport& report, const std::filesystem::path& file) {
    ensureApplication();
    QPdfWriter writer(q(file.string()));
    writer.setResolution(300);
    writer.setTitle(q(report.title));
    writer.setCreator("Facetrix");
    writer.setPageLayout(layoutOf(report));
    paintPages(writer, report);
    if (!std::filesystem::exists(file) || std::filesystem::file_size(file) == 0)
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
}

void QtReportRenderer::writePagesImage(const LaidOutReport& report, int zoomPercent, const std::filesystem::path& file) {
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
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
    paintPages(printer, report);
    return PrintResult::Printed;
}

void QtReportRenderer::ensureApplication() {
    if (QGuiApplication::instance()) return;
    useOffscreenWithoutDisplay();
    static int argc = 1;
    static char name[] = "facetrix";
    static char* argv[] = {name, nullptr};
    ownApplication_ = new QGuiApplication(argc, argv);
}

ReportDrawing::ReportDrawing(Program& program) : program_(program) { program_.reports.renderer = &renderer_; }

ReportDrawing::~ReportDrawing() {
    if (program_.reports.renderer == &renderer_) program_.reports.renderer = nullptr;
}

}  // namespace facetrix::qt
