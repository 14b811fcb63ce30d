/*
 * Converts between twips and pixels with one shared font factor; each direction rounds to a whole
 * number, so a round trip can shift a value slightly.
 */
#include "qt/layout_scale.h"

#include "forms/twips.h"

#include <QApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace facetrix::qt {

namespace {
constexpr double kDesignCharWidth = 6.0, kDesignLineHeight = 13.0, kDesignPointSize = 8.25;
}

// The first call fixes the factor, so the application object and its font must be ready by then.
double layoutScale() {
    static const double scale = [] {
        QFont font = QApplication::font();
        font.setPointSizeF(kDesignPointSize);
        const QFontMetricsF metrics(font);
        return std::max({1.0, metrics.averageCharWidth() / kDesignCharWidth, metrics.height() / kDesignLineHeight});
    }();
    return scale;
}

int toPixels(double twips) { return static_cast<int>(std::lround(twips * layoutScale() / forms::TwipsPerPixel)); }

double toTwips(int pixels) { return std::round(pixels * forms::TwipsPerPixel / layoutScale()); }

}  // namespace facetrix::qt
