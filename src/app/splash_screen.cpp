// The design of the start-up progress window.

#include "app/splash_screen.h"

namespace facetrix {

Splash_Screen::Splash_Screen() : Form("Splash_Screen") {
    setBorderStyle(forms::FormBorder::None);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setShowInTaskbar(false);
}

}  // namespace facetrix
