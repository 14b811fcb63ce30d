// Registry values through the settings store.
#include "common/main_api.h"

#include "platform/settings.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Writes registry-style values through a settings store backed by a file and reads them back, then
// repeats it with a store that cannot be written. A missing value reads as an empty text, and a
// failed write is dropped silently.
TEST(MainAPI, WritesAndReadsStringValues) {
    const auto file =
        std::filesystem::temp_directory_path() / ("facetrix-mainapi-" + std::to_string(::getpid()) + ".ini");
    platform::SettingsStore store(file);
    MainAPI api(store);
    const std::string key = "SOFTWARE\\Brillora\\Settings";
    EXPECT_EQ(api.RegKeyValues(HKEY_CURRENT_USER, key, "Nothing"), "");
    api.RegMakeKey("LastCnvLab", "igi", HKEY_CURRENT_USER, key);
    EXPECT_EQ(api.RegKeyValues(HKEY_CURRENT_USER, key, "LastCnvLab"), "igi");
    api.SetAppPath("/opt/facetrix");
    EXPECT_EQ(api.RegKeyValues(HKEY_CURRENT_USER, key, "AGSPath"), "/opt/facetrix");
    // SetAppPath sets both AGSPath and GIAPath; a second store opened on the same file proves the
    // value reached the disk.
    EXPECT_EQ(platform::SettingsStore(file).get(key, "GIAPath"), "/opt/facetrix");
    EXPECT_EQ(api.DLLVersion().rfind("Version: ", 0), 0u);
    std::filesystem::remove(file);
}

TEST(MainAPI, AnUnwritableStoreIsIgnored) {
    platform::SettingsStore store("/proc/facetrix-no-such-folder/settings.ini");
    MainAPI api(store);
    EXPECT_NO_THROW(api.SetAppPath("/x"));
    // The dropped write must not linger in memory either.
    EXPECT_EQ(api.RegKeyValues(HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Settings", "AGSPath"), "");
}

}  // namespace
}  // namespace facetrix
