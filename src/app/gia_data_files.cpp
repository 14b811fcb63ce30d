// Joining the two stored parts of each GIA data file at the main window's load.

#include "app/gia_data_files.h"

#include "engines/gia/gia_data_files.h"
#include "engines/gia/gia_grid.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "program.h"

#include <string>
#include <string_view>

namespace facetrix {

namespace {

// Returns only if the file could be joined from its parts or is already in the folder; otherwise
// the program is ended.
void build(Program& program, const char* name) {
    // A failed join alone is not fatal, since a whole file already present is enough. The
    // string_view compares the name's text, not its address.
    if (!joinStoredParts(program.folder, name) && !program.folder.present(name))
        endWithoutGiaData(program, std::string_view(name) == kGiaGridFileName, program.folder.find(name), false);
}

}  // namespace

// grid selects which file the message names, found whether it is called empty or missing.
void endWithoutGiaData(Program& program, bool grid, const std::filesystem::path& file, bool found) {
    platform::MessageRequest message;
    message.prompt = std::string(grid ? "The GIA grade grid " : "The GIA grade database ") + file.string() +
                     (found ? " is empty" : " was not found") + ": the program ends without grading the stone.";
    message.title = "GIA FACETWARE Database not found";
    message.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(message);
    // Comes last, so that the user has seen the reason first.
    endProgram();
}

void BuildGiaGridFile(Program& program) { build(program, kGiaGridFileName); }

void BuildGiaGradeDatabase(Program& program) { build(program, kGiaGradeDatabaseName); }

}  // namespace facetrix
