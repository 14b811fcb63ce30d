// The main window's grade panel, its colours and field sets, the border buttons and the
// GIA grading's notes (as the overall and pattern grades' tool tips, which hovering puts
// into the help line), as the lower folders write them through ResultViews.

#include "app/main_window_results.h"

#include "app/field_layout_view.h"
#include "app/grade_panel_view.h"
#include "app/result_colour_view.h"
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

    void giaNotesWritten(const GiaResult& gia) override {
        auto& w = program_.forms.made<MainWindowControls>();
        w.FinalGrade.setToolTipText(gia.gradeNote);
        w.pat_grade.setToolTipText(gia.patternNote);
    }

    void gradesShown(Program& program) override { showGrades(program); }
    void coloursShown(Program& program) override { showResultColours(program); }
    void fieldsLaidOut(Program& program, int lab) override { layOutFields(program, lab); }

private:
    Program& program_;
};

}  // namespace

std::unique_ptr<ResultViews> mainWindowResults(Program& program) {
    return std::make_unique<MainWindowResults>(program);
}

}  // namespace facetrix
