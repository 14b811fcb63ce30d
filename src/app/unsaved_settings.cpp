// The settings store notes the first write that failed; this says it to the operator.

#include "app/unsaved_settings.h"

#include "common/app_state.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

void sayUnsavedSettings(Program& program) {
    // What the road changed is written first, so that its failure is said too.
    program.settings.writeHeld();
    const std::string& problem = program.settings.writeProblem();
    auto& said = program.app.settingsProblemSaid;
    if (problem.empty() || said) return;
    said = true;
    platform::MessageRequest message;
    message.prompt = problem + "\r\nSettings changed in this run are not kept.";
    message.buttons = platform::MsgBoxButtons::OKOnly;
    message.icon = platform::MsgBoxIcon::Exclamation;
    vb::step([&] { program.dialogs().msgBox(message); });
}

}  // namespace facetrix
