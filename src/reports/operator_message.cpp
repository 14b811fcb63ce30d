/*
 * Shows the operator's messages and the end-of-program question through the program's dialogs, and
 * diverts a print's message to the status line and standard error when printUnattended holds.
 */
#include "reports/operator_message.h"

#include "common/app_state.h"
#include "common/status_views.h"
#include "platform/dialogs.h"
#include "program.h"
#include "reports/reports_state.h"

#include <iostream>

namespace facetrix {

void tellOperator(Program& program, const std::string& text, platform::MsgBoxIcon icon, bool programTitle) {
    platform::MessageRequest message;
    message.prompt = text;
    message.icon = icon;
    // With programTitle the request keeps the title it was constructed with.
    if (!programTitle) message.title = "";
    program.dialogs().msgBox(message);
}

bool programEndConfirmed(Program& program) {
    platform::MessageRequest question;
    question.prompt = "The stone on the screen is not saved.\r\nEnd the program and delete Test.txt?";
    question.buttons = platform::MsgBoxButtons::YesNo;
    question.icon = platform::MsgBoxIcon::Question;
    // Buttons count from 1, so 2 is No: a stray Enter does not agree to the deletion.
    question.defaultButton = 2;
    // Any result other than Yes counts as a refusal.
    return program.dialogs().msgBox(question) == platform::MsgBoxResult::Yes;
}

bool printUnattended(const Program& program) { return program.reports.UnloadAfterPrint || program.app.HiddenRun == 1; }

void tellAboutPrint(Program& program, const std::string& text) {
    if (!printUnattended(program)) return tellOperator(program, text, platform::MsgBoxIcon::Information, true);
    // Reached only by unattended prints, which need statusViews to be set by now.
    program.app.statusViews->showStatus(text);
    std::cerr << text << std::endl;
}

}  // namespace facetrix
