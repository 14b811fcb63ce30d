// A report line drawn from a kept layout lands on the same pixels as QPainter's own one-line
// drawing, at the PDF's resolution and the screen's, in each alignment, and again when kept.
#include "qt/report_text.h"

#include "qt/report_fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

// A page strip drawn with texts in boxes: by QPainter (kept = false) or from kept layouts.
QImage strip(double dpi, bool kept, int round) {
    QImage image(1400, 900, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QString texts[] = {QStringLiteral("Crown angle"),
                             QStringLiteral("34.50\u00b0 \u2013 GIA-E \u00d7 best first"),
                             QStringLiteral("trailing space "),
                             QStringLiteral("two\nlines\tand a tab"),
                             QStringLiteral("\u041a\u0430\u043c\u0435\u043d\u044c 7"),
                             QString()};
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    double y = 3.3 + round * 0.17;
    for (const double points : {6.5, 8.0, 9.0, 14.0}) {
        for (const bool bold : {false, true}) {
            QFont font(qt::reportFamily());
            font.setPointSizeF(points);
            font.setBold(bold);
            p.setFont(font);
            double x = 5.1;
            for (const QString& text : texts) {
                for (const Qt::Alignment align : aligns) {
                    const QRectF box(x, y, 90.7, 11.3 + points);
                    if (kept)
                        qt::drawReportLine(p, box, align, text);
                    else
                        p.drawText(box, align | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
                    x += 77.3;
                }
            }
            y += 13.9 + points * 2.1;
        }
    }
    return image;
}

TEST(ReportText, AKeptLineLandsWhereQPaintersOwnDrawingPutsIt) {
    for (const double dpi : {300.0, 96.0, 72.0}) {
        for (int round = 0; round < 2; ++round) {
            const QImage own = strip(dpi, false, round);
            EXPECT_TRUE(strip(dpi, true, round) == own) << dpi << " dpi, round " << round;
            // A second drawing takes the kept layouts, and lands the same.
            EXPECT_TRUE(strip(dpi, true, round) == own) << dpi << " dpi, round " << round << ", kept";
        }
    }
}

}  // namespace
}  // namespace facetrix
