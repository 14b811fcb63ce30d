// The main window's controls of the interactive grading: the laboratory tab captions'
// events, the two tab looks and the digging and painting labels.

#include "forms/windows/frmgrading.h"
#include "grading/grading_dispatch.h"
#include "program.h"

namespace facetrix {

void frmgrading::designGradingControls() {
    Program& program = program_;
    TbPicture.Add("tab_normal.bmp");
    TbPicture.Add("tab_selected.bmp");
    TbPicture.setVisible(false);
    ScLabo.on(&forms::Label::Click, [&program](int index) { ScLabo_Click(program, static_cast<int16_t>(index)); });
    ScLabo.on(&forms::Label::DblClick,
              [&program](int index) { ScLabo_DblClick(program, static_cast<int16_t>(index)); });
    int slot = 0;
    for (forms::Label* label : {&DIG_PAINT_CRN, &DIG_PAINT_PAV, &DIG_PAINT_SUM}) {
        label->setCaption("-");
        label->Move(9480 + slot * 1920, 2400, 1620, 240);
        ++slot;
    }
}

}  // namespace facetrix
