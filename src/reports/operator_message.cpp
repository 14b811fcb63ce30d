#include "reports/operator_message.h"

#include "platform/dialogs.h"
#include "program.h"

namespace facetrix {

void tellOperator(Program& program, const std::string& text, platform::MsgBoxIcon icon, bool programTitle) {
    platform::MessageRequest message;
    message.prompt = text;
    message.icon = icon;
    if (!programTitle) message.title = "";
    program.dialogs().msgBox(message);
}

}  // namespace facetrix
