// The operator's message when the working export is missing, and the end hook.

#include "reportdb/polish_data_load.h"

#include "common/app_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "platform/program_end.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

bool polishExportPresent(Program& program) {
    if (program.folder.present("TEST.txt")) return true;
    // OK and Cancel both lead to false, so whether the import goes on is up to the caller.
    platform::MessageRequest message;
    message.prompt = " PolishDataExport file not present.\r\nLOAD Project/MEASURE diamond Properly.";
    message.buttons = platform::MsgBoxButtons::OKCancel;
    message.icon = platform::MsgBoxIcon::Critical;
    message.title = "Confirmation";
    program.dialogs().msgBox(message);
    return false;
}

void endAtDataEndHook(Program& program) {
    if (!platform::hookPresent(program.folder, "Data_End.bat")) return;
    // Noted before the hook starts and the program ends, so the mark is already set while the
    // ending runs.
    program.app.endedAtDataEnd = true;
    // A hook that fails to start is ignored; the program ends all the same.
    vb::step([&] { platform::runHook(program.folder, "Data_End.bat"); });
    endProgram();
}

}  // namespace facetrix
