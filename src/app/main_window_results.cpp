// The GIA grading's notes on the main window's overall and pattern grades, as tool tips
// that hovering puts into the help line.

#include "app/main_window_results.h"

#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "program.h"

namespace facetrix {

namespace {

class MainWindowResults final : public ResultViews {
public:
    void giaNotesWritten(Program& program) override {
        auto& w = program.forms.made<MainWindowControls>();
        const GiaResult& notes = program.gia.result;
        w.FinalGrade.setToolTipText(notes.gradeNote);
        w.pat_grade.setToolTipText(notes.patternNote);
    }
};

}  // namespace

std::unique_ptr<ResultViews> mainWindowResults() { return std::make_unique<MainWindowResults>(); }

}  // namespace facetrix
