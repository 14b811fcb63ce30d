// The choice of Qt's offscreen platform for runs without a display.
#include "qt/offscreen.h"

#include <cstdlib>
#include <string>

namespace facetrix::qt {

bool useOffscreenWithoutDisplay() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (set("QT_QPA_PLATFORM")) return std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen";
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return false;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}

}  // namespace facetrix::qt
