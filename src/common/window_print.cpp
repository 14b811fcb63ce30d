/*
 * Runs a form's print as one guarded step and shows a failure's text through the program's
 * dialogs.
 */
#include "common/window_print.h"

#include "forms/form.h"
#include "platform/dialogs.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

void printWindow(Program& program, forms::Form& window) {
    const auto failure = vb::firstFailureEnds([&] { window.PrintForm(); });
    // No value means PrintForm ended without a failure, so success stays silent.
    if (!failure) return;
    platform::MessageRequest message;
    message.prompt = *failure;
    message.icon = platform::MsgBoxIcon::Exclamation;
    program.dialogs().msgBox(message);
}

}  // namespace facetrix
