// The GIA grade grid and the GIA grade database may lie beside the program as two stored
// parts each (engines/gia/gia_data_files.h); the main window's load makes them whole.
#pragma once

namespace facetrix {

struct Program;

// The joins of the main window's load: a missing file, or one whose length is not that
// of its two stored parts together, is joined anew from them. Each ends the program,
// without a message, when its file still does not exist afterwards (a stored part could
// not be read).
void BuildGiaGridFile(Program& program);
void BuildGiaGradeDatabase(Program& program);

}  // namespace facetrix
