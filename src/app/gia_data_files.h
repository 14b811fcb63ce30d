// The GIA grade grid and the GIA grade database are delivered beside the program as
// two stored parts each (their names in engines/gia/gia_grid.h); the main window's load
// joins a pair byte for byte (first part, then second) when the joined file is missing.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix {

struct Program;

// Writes target with the bytes of first, then of second after them. A part that
// cannot be read stops it (vb::Failure) and leaves no target.
void joinGiaParts(const std::filesystem::path& first, const std::filesystem::path& second,
                     const std::filesystem::path& target);

// The joins of the main window's load; each ends the program, without a message, when
// its file still does not exist afterwards (a stored part could not be read).
void BuildGiaGridFile(Program& program);
void BuildGiaGradeDatabase(Program& program);

}  // namespace facetrix
