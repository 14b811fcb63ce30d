// The start-up progress window shown during unattended runs and long imports. This is
// the start-up shell's window; the import only shows it. Its status and clock texts
// and its progress bar are added by the start-up shell.
#pragma once

#include "forms/controls.h"

namespace facetrix {

class Splash_Screen : public forms::Form {
public:
    Splash_Screen();
};

}  // namespace facetrix
