// The main window's design: caption, size and the place of its first controls.
#include "app/frmgrading.h"

#include "program.h"

namespace facetrix {

frmgrading::frmgrading(Program& program) : Form("frmgrading"), program_(program) {
    setCaption("Tarvo Facetrix");
    Move(0, 0, 15360, 11010);
    setKeyPreview(true);
    // The parameter boxes in six columns of nine.
    for (auto& box : TeBox) {
        const int column = box.Index() / 9, row = box.Index() % 9;
        box.Move(240 + column * 1500, 1200 + row * 420, 1350, 315);
    }
    Label14.Move(240, 5400, 6000, 300);
    Label14.setCaption("Loading..................");
    Label_Time.Move(6480, 5400, 5000, 300);
}

}  // namespace facetrix
