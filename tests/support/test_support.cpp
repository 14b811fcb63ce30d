// Shared by every test program: keeps tests away from the user's own settings.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
struct IsolateSettings {
    IsolateSettings() {
        const auto dir = std::filesystem::temp_directory_path() / ("facetrix-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        ::setenv("FACETRIX_SETTINGS", (dir / "settings.ini").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
} isolateSettings;
}  // namespace
