// A message box for the operator as the report windows show their failures and refusals.
#pragma once

#include "platform/dialogs.h"

#include <string>

namespace facetrix {

struct Program;

// OK button; without a title of its own unless programTitle (the program's title).
void tellOperator(Program& program, const std::string& text, platform::MsgBoxIcon icon = platform::MsgBoxIcon::None,
                  bool programTitle = false);

}  // namespace facetrix
