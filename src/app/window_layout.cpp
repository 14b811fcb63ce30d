// The main window's layout file "winpos.txt": the recut panel, the report display, the
// User Information frame and the two button rows, so one installation can fit the
// window to its screen.

#include <string>
#include <vector>

#include "forms/windows/frmgrading.h"
#include "app/main_window_shell.h"
#include "platform/text_input.h"
#include "program.h"
#include "vb/number.h"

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
        w.Frame2.setLeft(next());
        w.Frame2.setTop(next());
        w.cViewer.setLeft(next());
        w.cViewer.setTop(next());
        w.cViewer.setWidth(next());
        w.cViewer.setHeight(next());
        w.frmUserData.setLeft(next());
        w.frmUserData.setTop(next());
        w.frmUserData.setWidth(next());
        w.frmUserData.setHeight(next());
    }
    std::vector<forms::Control*> firstRow = {&w.cmd_DNA,   &w.dna_label, &w.Shape1,    &w.Label7,      &w.Label8,
                                             &w.cboCutLab, &w.cboSymLab, &w.Command4,  &w.Command6,    &w.Command16,
                                             &w.Command15, &w.Command9,  &w.btnRecut,  &w.Command2,    &w.Command3,
                                             &w.Command_exp, &w.cmdMaster};
    for (auto& button : w.cmdsd) firstRow.push_back(&button);
    for (auto* control : firstRow) control->setTop(rowTop);
    for (auto& button : w.cmdF) button.setTop(rowTop + 650);
    w.txtToolTip.setTop(rowTop + 650);
    w.Ref_Rep.setTop(rowTop + 650);
}

}  // namespace facetrix
