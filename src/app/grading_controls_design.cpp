// The main window's controls of the interactive grading: the laboratory tab captions'
// events, the two tab looks, the two looks of the lock boxes and the range icons' picture.

#include "app/field_layout_view.h"
#include "app/frmgrading.h"
#include "grading/grading_dispatch.h"
#include "platform/fs.h"
#include "program.h"

namespace facetrix {

void frmgrading::designGradingControls() {
    Program& program = this->program();
    // The tab looks, the lock boxes' free and held looks and the range icons' picture are
    // pictures of the installation's folder "icons".
    const auto icons = program.folder.find("icons");
    const auto icon = [&](const char* name) {
        iconFiles.push_back(platform::findIgnoringCase(icons, name));
        return iconFiles.back().string();
    };
    TbPicture.Add(icon("tab_normal.xpm"));
    TbPicture.Add(icon("tab_selected.xpm"));
    TbPicture.setVisible(false);
    CheBxPics.Add(icon("lock_free.xpm"));
    CheBxPics.Add(icon("lock_held.xpm"));
    const std::string rangePicture = icon("range.xpm");
    for (forms::Image* range : rangeIcons(*this)) range->setPicture(rangePicture);
    // A tab's caption lies on its tile: a click on it is the tile's.
    ScLabo.on(&forms::Label::Click, [this](int index) { TbPic[index].Click(); });
    ScLabo.on(&forms::Label::DblClick,
              [&program](int index) { ScLabo_DblClick(program, static_cast<int16_t>(index)); });
}

}  // namespace facetrix
