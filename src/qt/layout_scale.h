// Twips to pixels at the platform's font: the windows are designed in twips for a font
// whose average character is 6 pixels wide and 13 pixels high at 8.25 points; a larger
// font scales every position and size alike, so that captions keep fitting their controls.
#pragma once

namespace facetrix::qt {

// The factor, 1 or more, taken once from the application's font.
double layoutScale();
int toPixels(double twips);
double toTwips(int pixels);

}  // namespace facetrix::qt
