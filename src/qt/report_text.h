// One line of a report's text drawn in its box, from a layout kept by the drawing thread.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace facetrix::qt {

// Draws text on one line in box with the painter's font, placed as
// QPainter::drawText(box, horizontal | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip)
// places it. A report draws the same captions and values at every page, picture and PDF, and
// shaping a text is most of its drawing: each thread keeps the texts it has shaped, by font,
// resolution and text, and draws them again without shaping.
void drawReportLine(QPainter& painter, const QRectF& box, Qt::Alignment horizontal, const QString& text);

}  // namespace facetrix::qt
