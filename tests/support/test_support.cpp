// Shared by every test program: keeps tests away from the user's own settings.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {
// Each test process gets its own settings folder in the temporary folder, taken away when
// the process ends. A child the test forks inherits it but leaves it to its parent.
struct IsolateSettings {
    pid_t owner = ::getpid();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("facetrix-test-" + std::to_string(owner));
    IsolateSettings() {
        std::filesystem::create_directories(dir);
        ::setenv("FACETRIX_SETTINGS", (dir / "settings.ini").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    ~IsolateSettings() {
        if (::getpid() != owner) return;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    IsolateSettings(const IsolateSettings&) = delete;
    IsolateSettings& operator=(const IsolateSettings&) = delete;
} isolateSettings;
}  // namespace
