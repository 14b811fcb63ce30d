// The message for a missing working copy and the closing hook of the import; the
// line-by-line import into the shape's tables is filled in by the import itself.

#include "reportdb/scan_import.h"

#include "app/program_end.h"
#include "platform/hooks.h"
#include "program.h"

namespace facetrix {

void LoadPolishData(Program& program) {
    if (!program.folder.present("TEST.txt")) {
        platform::MessageRequest message;
        message.prompt = " PolishDataExport file not present.\r\nLOAD Project/MEASURE diamond Properly.";
        message.buttons = platform::MsgBoxButtons::OKCancel;
        message.icon = platform::MsgBoxIcon::Critical;
        message.title = "Confirmation";
        program.dialogs().msgBox(message);
        return;
    }
    if (platform::hookPresent(program.folder, "Data_End.bat")) {
        platform::runHook(program.folder, "Data_End.bat");
        endProgram();
    }
}

}  // namespace facetrix
