// The main window's layout file "winpos.txt": the recut panel, the report display, the
// User Information frame and the two button rows, so one installation can fit the
// window to its screen. The first row stands on two lines (the window is narrower than
// one line of its controls at the platform's font), the second row below them.

#include "app/frmgrading.h"
#include "app/main_window_shell.h"
#include "forms/forms.h"
#include "platform/fs.h"
#include "platform/text_input.h"
#include "program.h"
#include "vb/number.h"

#include <string>

namespace facetrix {

void setwindowsize(Program& program) {
    auto& w = program.forms.get<frmgrading>(program);
    double rowTop = 0;
    if (program.folder.present("winpos.txt")) {
        // Twelve single-precision numbers; a missing or bad one fails.
        platform::ListInput numbers(program.folder.find("winpos.txt"));
        const auto next = [&] { return vb::CSng(std::string_view(numbers.nextNumber())); };
        next();  // read and not used
        rowTop = next();
        w.autoRecutFrame.setLeft(next());
        w.autoRecutFrame.setTop(next());
        w.cViewer.setLeft(next());
        w.cViewer.setTop(next());
        w.cViewer.setWidth(next());
        w.cViewer.setHeight(next());
        w.frmUserData.setLeft(next());
        w.frmUserData.setTop(next());
        w.frmUserData.setWidth(next());
        w.frmUserData.setHeight(next());
    }
    for (forms::Control* control : w.firstRowFirstLine()) control->setTop(rowTop);
    for (forms::Control* control : w.firstRowSecondLine()) control->setTop(rowTop + frmgrading::kFirstRowSecondLine);
    for (forms::Control* control : w.secondRow()) control->setTop(rowTop + frmgrading::kSecondRowOffset);
}

}  // namespace facetrix
