// The operator's message when the working export is missing.

#include "reportdb/polish_data_load.h"

#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"

namespace facetrix {

bool polishExportPresent(Program& program) {
    if (program.folder.present("TEST.txt")) return true;
    platform::MessageRequest message;
    message.prompt = " PolishDataExport file not present.\r\nLOAD Project/MEASURE diamond Properly.";
    message.buttons = platform::MsgBoxButtons::OKCancel;
    message.icon = platform::MsgBoxIcon::Critical;
    message.title = "Confirmation";
    program.dialogs().msgBox(message);
    return false;
}

}  // namespace facetrix
