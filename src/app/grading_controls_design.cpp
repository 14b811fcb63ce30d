// The main window's controls of the interactive grading: the laboratory tab captions'
// events and the two tab looks.

#include "app/frmgrading.h"
#include "grading/grading_dispatch.h"
#include "platform/fs.h"
#include "program.h"

namespace facetrix {

void frmgrading::designGradingControls() {
    Program& program = this->program();
    // The tab looks are pictures of the installation's folder "icons".
    TbPicture.Add((program.folder.path() / "icons" / "tab_normal.xpm").string());
    TbPicture.Add((program.folder.path() / "icons" / "tab_selected.xpm").string());
    TbPicture.setVisible(false);
    ScLabo.on(&forms::Label::Click, [&program](int index) { ScLabo_Click(program, static_cast<int16_t>(index)); });
    ScLabo.on(&forms::Label::DblClick,
              [&program](int index) { ScLabo_DblClick(program, static_cast<int16_t>(index)); });
}

}  // namespace facetrix
