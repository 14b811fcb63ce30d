// A message box for the operator as the report windows show their failures and refusals,
// and what a print says where nobody waits for it.
#pragma once

#include "platform/dialogs.h"

#include <string>

namespace facetrix {

struct Program;

// OK button; without a title of its own unless programTitle (the program's title).
void tellOperator(Program& program, const std::string& text, platform::MsgBoxIcon icon = platform::MsgBoxIcon::None,
                  bool programTitle = false);

// Before a way out that ends the program deletes the working export "Test.txt" of the stone
// shown, kept in no file of the program's own: the grader's Yes, No by default.
bool programEndConfirmed(Program& program);

// Nobody waits at the print: it ends the program once done (the option AutoID) or the run
// is unattended. A message box would hold the program until someone answered it.
bool printUnattended(const Program& program);
// What a print has to say (where its PDF went): in the status line and on standard error
// for a print nobody waits at, else in a message box.
void tellAboutPrint(Program& program, const std::string& text);

}  // namespace facetrix
