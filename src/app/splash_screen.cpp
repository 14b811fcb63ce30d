// The splash window's design: shown by its own load, its timer switched on at every
// activation (its ticks do nothing).

#include "forms/windows/splash_screen.h"

namespace facetrix {

Splash_Screen::Splash_Screen() : Form("Splash_Screen") {
    setCaption("Facetrix");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setMinButton(false);
    setMaxButton(false);
    Move(0, 0, 6000, 2400);
    statusLabel.setCaption("Please wait............");
    statusLabel.Move(240, 240, 5400, 300);
    clockLabel.setCaption("Time");
    clockLabel.Move(240, 660, 5400, 300);
    progressBar.Move(240, 1140, 5400, 375);
}

void Splash_Screen::Form_Load() { Show(); }

void Splash_Screen::Form_Activate() {
    idleTimer.setInterval(1000);
    idleTimer.setEnabled(true);
    Show();
}

}  // namespace facetrix
