// Temporary files that a run cut short (killed, crashed, out of power) leaves behind,
// found by the names the program gives them and removed at a later start.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::platform {

// A copy is written beside its target under the target's name, this text and six letters
// or digits ("1.bak.copy-Ab12Cd"), then renamed over the target (copyFile).
inline constexpr std::string_view kCopyInProgress = ".copy-";

// The name template (for mkstemp) of a copy under way beside target: its name, kCopyInProgress, "XXXXXX".
std::string copyInProgressTemplate(const std::filesystem::path& target);

// Removes the copies in folder that a copy cut short left beside their targets and that no
// other process has open (another run may be writing one now). Returns what it removed.
std::vector<std::filesystem::path> removeLeftoverCopies(const std::filesystem::path& folder);
// The same for the copies of one target only ("settings.ini.copy-Ab12Cd" beside
// "settings.ini"), for a folder that holds other programs' files too.
std::vector<std::filesystem::path> removeLeftoverCopiesOf(const std::filesystem::path& target);

// The same for the copies in folder whose target's name (the copy's name without
// kCopyInProgress and its six letters) passes ofTarget, for a folder that holds other
// programs' files too.
std::vector<std::filesystem::path> removeLeftoverCopiesIf(const std::filesystem::path& folder,
                                                          const std::function<bool(std::string_view target)>& ofTarget);

// Removes the PDF files in folder ("*.pdf" in any case) that hold no whole PDF, empty or cut
// short before their end mark, and that no other process has open: what a run killed while a
// print's file was being made leaves under the file's own name (the print dialog makes the
// file it is given, empty, to see that it can be written). Returns what it removed.
std::vector<std::filesystem::path> removeUnfinishedPdfs(const std::filesystem::path& folder);

// Removes the plain files in folder named prefix, a process number, "-", anything, suffix
// ("facetrix-report-4711-1-2.bmp") whose process no longer runs; those of this process and
// of any running process stay. Returns what it removed.
std::vector<std::filesystem::path> removeFilesOfEndedProcesses(const std::filesystem::path& folder,
                                                               std::string_view prefix, std::string_view suffix);

}  // namespace facetrix::platform
