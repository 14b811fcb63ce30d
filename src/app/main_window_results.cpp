// The main window's border buttons, as the lower folders write them through ResultViews.

#include "app/main_window_results.h"

#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "program.h"

namespace facetrix {

namespace {

class MainWindowResults final : public ResultViews {
public:
    explicit MainWindowResults(Program& program) : program_(program) {}

    void bordersShown(const ResultPanel& panel, const BorderMarks& marks) override {
        auto& w = program_.forms.made<MainWindowControls>();
        w.Border_line.setCaption(panel[panelRow::CutBorder]);
        w.Border_line.setBackColor(marks.cutColour);
        w.Border_line_sym.setCaption(panel[panelRow::SymmetryBorder]);
        w.Border_line_sym.setBackColor(marks.symmetryColour);
        w.Remove_border.setVisible(marks.removalShown);
        w.Remove_border.setBackColor(marks.removalColour);
    }

private:
    Program& program_;
};

}  // namespace

std::unique_ptr<ResultViews> mainWindowResults(Program& program) {
    return std::make_unique<MainWindowResults>(program);
}

}  // namespace facetrix
