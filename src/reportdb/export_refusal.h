// The one check of a scan export, run by every road that reads one: the start-up road,
// the menu's open, and the window's commands that read the working export again (the
// imports of "Load Reports", the laboratory lists and "New Reports", the refresh of the
// reports, the recut to a symmetry grade, the stone-data export). An export that cannot be graded is refused with
// the same reason on each, before anything of it is read, graded or stored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

// The cutting types the program takes a road for: "Brilliant", the modes "Rough" and
// "SemiPolish", and every shape that "Shapes.txt" maps to a result table.
std::vector<std::string> knownCuttingTypes(const Program& program);

// Why the scan export at file cannot be graded: the export check's reason, or a key that
// the class database's rules grade a shape of another cutting type by, without a usable
// number. Nothing when it can be graded.
std::optional<std::string> scanExportRefusal(Program& program, const std::filesystem::path& file);

// A window's command about to read the working export ("Test.txt"): when the export no
// longer holds the stone shown (another export was written over it, or it is gone), or is
// there and refused, the change or the reason is shown in a message box with what the
// command left undone, and true is returned; the command then reads, grades and stores
// nothing.
bool workingExportRefused(Program& program, const std::string& command);
// Of those only the export no longer holding the stone shown, for a command that reads the
// export's measurements but imports nothing of it. consequence says what the command did and
// left undone, after its name.
bool exportChangeRefused(Program& program, const std::string& command,
                         const std::string& consequence =
                             " was not run. Nothing of it was read, graded or stored: "
                             "the stone shown stays as it was.");

}  // namespace facetrix
