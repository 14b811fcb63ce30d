// The "Border Line Viewer" window: its OK button and its close box hide it without
// unloading it. Entry point of the border-line analysis.
#pragma once

#include "forms/controls.h"

namespace facetrix {

class FrmLimit : public forms::Form {
public:
    FrmLimit();

    forms::Label Label2{*this, "Label2"};
    forms::CommandButton BtnOK{*this, "BtnOK"};

    void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace facetrix
