// Twips, the unit of every position and size of windows and controls: 1/1440 inch,
// 15 twips to a pixel on a 96-dpi screen.
#pragma once

#include <cmath>

namespace facetrix::forms {

inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline double pixelsToTwips(int pixels) { return static_cast<double>(pixels) * TwipsPerPixel; }

}  // namespace facetrix::forms
