// Who has a workbook open in an office suite, from the lock file the suite keeps beside it
// while it is open: LibreOffice's ".~lock.NAME#" (the user's name, login, machine and the
// time it was opened) or Excel's "~$NAME" (the user's name). Saving over a workbook open
// there would lose what the suite saves next, or what it holds unsaved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace facetrix::platform {

struct WorkbookHolder {
    std::filesystem::path lockFile;
    std::string name;   // as the suite's user set it; may be empty
    std::string login;  // the system's user name, "" when the lock file does not give it
    std::string host;
    std::string since;  // as the lock file writes it ("15.12.2026 21:50"), "" when not given
};

// The holder of the workbook, nullopt when no lock file stands beside it.
std::optional<WorkbookHolder> workbookHolder(const std::filesystem::path& workbook);

// "The workbook … is open in an office suite: Jane Doe (jdoe on desk-3) has had it open since
// 15.12.2026 21:50." with the lock file named for the case that nobody has it open any more.
std::string workbookHeldText(const std::filesystem::path& workbook, const WorkbookHolder& holder);

}  // namespace facetrix::platform
