// Joining the two stored parts of each GIA data file at the main window's load.

#include "app/gia_data_files.h"

#include "engines/gia/gia_data_files.h"
#include "engines/gia/gia_grid.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "program.h"

namespace facetrix {

namespace {

void build(Program& program, const char* name) {
    if (!joinStoredParts(program.folder, name) && !program.folder.present(name)) endProgram();
}

}  // namespace

void BuildGiaGridFile(Program& program) { build(program, kGiaGridFileName); }

void BuildGiaGradeDatabase(Program& program) { build(program, kGiaGradeDatabaseName); }

}  // namespace facetrix
