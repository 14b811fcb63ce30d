// The main window's layout file "winpos.txt": the recut panel, the report display, the
// User Information frame and the two button rows, so one installation can fit the
// window to its screen.

#include <string>
#include <vector>

#include "app/frmgrading.h"
#include "app/main_window_shell.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"

namespace facetrix {

namespace {

// The numbers of the file in the free format of sequential input: separated by commas,
// blanks, tabs or line breaks.
class NumberInput {
public:
    explicit NumberInput(const std::string& text) {
        std::string item;
        for (char c : text + "\n") {
            if (c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                if (!item.empty()) items_.push_back(item);
                item.clear();
            } else {
                item += c;
            }
        }
    }
    // The next number as a single-precision value; a failure past the end or for a
    // value that is not a number.
    float next() {
        if (position_ >= items_.size()) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "Input past end of file");
        return vb::CSng(std::string_view(items_[position_++]));
    }

private:
    std::vector<std::string> items_;
    std::size_t position_ = 0;
};

}  // namespace

void setwindowsize(Program& program) {
    auto& w = program.forms.get<frmgrading>(program);
    double rowTop = 0;
    if (program.folder.present("winpos.txt")) {
        NumberInput in(platform::readBytes(program.folder.find("winpos.txt")));
        in.next();  // read and not used
        rowTop = in.next();
        w.Frame2.setLeft(in.next());
        w.Frame2.setTop(in.next());
        w.cViewer.setLeft(in.next());
        w.cViewer.setTop(in.next());
        w.cViewer.setWidth(in.next());
        w.cViewer.setHeight(in.next());
        w.frmUserData.setLeft(in.next());
        w.frmUserData.setTop(in.next());
        w.frmUserData.setWidth(in.next());
        w.frmUserData.setHeight(in.next());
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
