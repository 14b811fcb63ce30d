// The splash window of unattended runs: the status text, the clock text and the
// seconds since start on a progress bar. It has no work of its own: its load shows it.
#pragma once

#include "forms/controls.h"

namespace facetrix {

class Splash_Screen : public forms::Form {
public:
    Splash_Screen();

    forms::Label statusLabel{*this, "Label1"};
    forms::Label clockLabel{*this, "Label2"};
    forms::ProgressBar progressBar{*this, "ProgressBar1"};
    forms::Timer idleTimer{*this, "Timer1"};

    void Form_Load() override;
    void Form_Activate() override;
};

}  // namespace facetrix
