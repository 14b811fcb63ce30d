// Qt without a display: before the application object is made, choose the offscreen
// platform when neither DISPLAY nor WAYLAND_DISPLAY is set (and no platform was chosen).
#pragma once

#include <string>

namespace facetrix::qt {

// Returns whether the offscreen platform is in use.
bool useOffscreenWithoutDisplay();

// Qt's runtime folder for a run where XDG_RUNTIME_DIR is not set: a private folder in the
// temporary folder for the run, removed with what it holds when the run ends, in place of
// the shared one Qt would make there and leave behind.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::string made_;  // "" when the environment names one
};

}  // namespace facetrix::qt
