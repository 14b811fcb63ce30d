// Twips, the unit of every position and size of windows and controls: 1/1440 inch,
// 15 twips to a pixel on a 96-dpi screen.
#pragma once

namespace facetrix::forms {

inline constexpr int TwipsPerPixel = 15;

}  // namespace facetrix::forms
