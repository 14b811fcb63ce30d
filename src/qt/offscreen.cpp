// The choice of Qt's offscreen platform for runs without a display.
#include "qt/offscreen.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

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

RuntimeFolder::RuntimeFolder() {
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return;
    std::error_code ec;
    std::string name = (std::filesystem::temp_directory_path(ec) / "facetrix-runtime-XXXXXX").string();
    if (ec || !::mkdtemp(name.data())) return;  // made with the owner's rights only, as Qt wants it
    made_ = name;
    ::setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder() {
    if (made_.empty()) return;
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    std::filesystem::remove_all(made_, ec);
}

}  // namespace facetrix::qt
