// Kept text layouts for the report drawing. The placement follows QPainter's own one-line
// drawing (a test draws both ways and compares the pixels).

#include "qt/report_text.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QTextLayout>
#include <QThread>

#include <cstring>
#include <iterator>
#include <memory>
#include <unordered_map>

namespace facetrix::qt {
namespace {

struct KeptLine {
    std::unique_ptr<QTextLayout> layout;
    qreal height = 0;  // the line's ascent and descent
};

using KeptLines = std::unordered_map<QString, KeptLine>;

constexpr std::size_t kKeptLines = 4000;

// The calling thread's kept lines. A drawing thread's are dropped when it ends; the
// application thread's stay to the process's end, as Qt's font objects are gone before
// a thread's last objects would be destroyed there.
KeptLines& keptLines() {
    if (QCoreApplication* app = QCoreApplication::instance(); app && app->thread() == QThread::currentThread()) {
        static KeptLines* applicationThread = new KeptLines;
        return *applicationThread;
    }
    thread_local KeptLines others;
    return others;
}

// The text as a one-line drawing shows it: line breaks and tabs are spaces.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    return text;
}

// The key of a text's layout: what of the font and the device sets its glyphs and their places,
// as raw bytes, then the family and the text (formatting the font's description at every
// drawing cost more than the drawing saved).
QString keyOf(const QFont& font, const QPaintDevice& device, const QString& text) {
    const double points = font.pointSizeF();
    const int setting[] = {font.pixelSize(),        font.weight(),        font.style(),
                           font.stretch(),          device.logicalDpiX(), device.logicalDpiY(),
                           font.hintingPreference()};
    const QString family = font.family();
    char16_t raw[(sizeof points + sizeof setting) / sizeof(char16_t)];
    std::memcpy(raw, &points, sizeof points);
    std::memcpy(reinterpret_cast<char*>(raw) + sizeof points, setting, sizeof setting);
    QString key;
    key.reserve(static_cast<qsizetype>(std::size(raw)) + family.size() + 1 + text.size());
    key.append(reinterpret_cast<const QChar*>(raw), static_cast<qsizetype>(std::size(raw)));
    key += family;
    key += u'|';
    key += text;
    return key;
}

const KeptLine& lineOf(const QFont& font, const QPaintDevice& device, const QString& text) {
    KeptLines& kept = keptLines();
    QString key = keyOf(font, device, text);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= kKeptLines) kept.clear();

    KeptLine line;
    line.layout = std::make_unique<QTextLayout>(oneLine(text), font);
    line.layout->setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    line.layout->setTextOption(option);
    line.layout->beginLayout();
    QTextLine l = line.layout->createLine();
    if (l.isValid()) {
        l.setLineWidth(0x01000000);
        l.setPosition(QPointF(0, 0));
        line.height = l.ascent() + l.descent();
    }
    line.layout->endLayout();
    return kept.emplace(std::move(key), std::move(line)).first->second;
}

}  // namespace

void drawReportLine(QPainter& painter, const QRectF& box, Qt::Alignment horizontal, const QString& text) {
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen) return;
    const KeptLine& kept = lineOf(painter.font(), *painter.device(), text);
    if (kept.layout->lineCount() == 0) return;
    const QTextLine line = kept.layout->lineAt(0);
    const qreal yoff = (box.height() - kept.height) / 2;
    qreal xoff = 0;
    if (horizontal & Qt::AlignRight)
        xoff = box.width() - line.horizontalAdvance();
    else if (horizontal & Qt::AlignHCenter)
        xoff = (box.width() - line.horizontalAdvance()) / 2;
    line.draw(&painter, QPointF(box.x() + xoff, box.y() + yoff));
}

}  // namespace facetrix::qt
