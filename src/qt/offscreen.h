// Qt without a display: before the application object is made, choose the offscreen
// platform when neither DISPLAY nor WAYLAND_DISPLAY is set (and no platform was chosen).
#pragma once

namespace facetrix::qt {

// Returns whether the offscreen platform is in use.
bool useOffscreenWithoutDisplay();

}  // namespace facetrix::qt
