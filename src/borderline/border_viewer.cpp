// The border-line viewer's design and its hide-instead-of-close.

#include "borderline/border_viewer.h"

namespace facetrix {

FrmLimit::FrmLimit() : Form("FrmLimit") {
    setCaption("Border Line Viewer");
    Move(0, 0, 9000, 6000);
    Label2.setCaption("Refreshing Data ..Please wait");
    Label2.Move(240, 240, 4000, 300);
    Label2.setVisible(false);
    BtnOK.setCaption("&OK");
    BtnOK.Move(7500, 5000, 1200, 375);
    BtnOK.Click = [this] { Hide(); };
}

void FrmLimit::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode == forms::UnloadMode::FormControlMenu) {
        cancel = 1;
        Hide();
    }
}

}  // namespace facetrix
