// Registry values over the settings store.

#include "common/main_api.h"

#include "platform/settings.h"
#include "vb/step.h"

namespace facetrix {

// Passes string values to and from the settings store for the current user's root alone: with
// another root a read gives "" and a write does nothing. Store calls run inside vb::step, so a
// failed read leaves value as the empty text it began with.
std::string MainAPI::RegKeyValues(int32_t eTree, const std::string& eSubTree, const std::string& eName) const {
    if (eTree != HKEY_CURRENT_USER) return std::string();
    std::string value;
    vb::step([&] { value = store_.get(eSubTree, eName); });
    return value;
}

void MainAPI::RegMakeKey(const std::string& eName, const std::string& eValue, int32_t eTree,
                         const std::string& eSubTree) {
    if (eTree != HKEY_CURRENT_USER) return;
    vb::step([&] { store_.set(eSubTree, eName, eValue); });
}

void MainAPI::SetAppPath(const std::string& ePath) {
    // The two writes are guarded separately: if the first fails, the second is still tried.
    RegMakeKey("AGSPath", ePath, HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Settings");
    RegMakeKey("GIAPath", ePath, HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Settings");
}

std::string MainAPI::DLLVersion() const {
    return "Version: " + std::to_string(FACETRIX_VERSION_MAJOR) + "." + std::to_string(FACETRIX_VERSION_MINOR) + "." +
           std::to_string(FACETRIX_VERSION_PATCH);
}

}  // namespace facetrix
