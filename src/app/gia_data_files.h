// The GIA grade grid and the GIA grade database may lie beside the program as two stored
// parts each (engines/gia/gia_data_files.h); the main window's load makes them whole.
#pragma once

#include <filesystem>

namespace facetrix {

struct Program;

// The joins of the main window's load: a missing file, or one whose length is not that
// of its two stored parts together, is joined anew from them. Each ends the program,
// naming the file, when it still does not exist afterwards (no stored parts, or one that
// could not be read).
void BuildGiaGridFile(Program& program);
void BuildGiaGradeDatabase(Program& program);

// Names the GIA grade grid (grid) or grade database that is missing (found false) or
// empty, and ends the program.
[[noreturn]] void endWithoutGiaData(Program& program, bool grid, const std::filesystem::path& file, bool found);

}  // namespace facetrix
