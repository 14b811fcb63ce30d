// The program's access to its registry values, kept in the settings store: string
// values under "SOFTWARE\Brillora\..." of the current user.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

namespace platform {
class SettingsStore;
}

// The registry root of the current user, as callers name it.
constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);

class MainAPI {
public:
    explicit MainAPI(platform::SettingsStore& store) : store_(store) {}

    // The string value eName under key eSubTree; "" when missing or on any failure.
    std::string RegKeyValues(int32_t eTree, const std::string& eSubTree, const std::string& eName) const;
    // Sets eName under eSubTree to eValue, creating the key; failures leave the store unchanged.
    void RegMakeKey(const std::string& eName, const std::string& eValue, int32_t eTree, const std::string& eSubTree);
    // "AGSPath" and "GIAPath" under "SOFTWARE\Brillora\Settings" := ePath.
    void SetAppPath(const std::string& ePath);
    // "Version: " and the program's major, minor and revision numbers.
    std::string DLLVersion() const;

private:
    platform::SettingsStore& store_;
};

}  // namespace facetrix
