// The main window's views of the grading's results that lower folders keep: the grade
// panel, its colours and field sets, the border buttons and the GIA grading's notes. The
// program puts the main window's own in place (on the windowless road too, where the
// hidden window keeps them); this default shows nothing.
#pragma once

#include "common/border_buttons.h"
#include "common/gia_result.h"
#include "common/result_panel.h"

namespace facetrix {

struct Program;

class ResultViews {
public:
    virtual ~ResultViews() = default;

    // The cut and symmetry border buttons with the panel's captions and the marks'
    // colours, and the removal button as the marks have it.
    virtual void bordersShown(const ResultPanel& /*panel*/, const BorderMarks& /*marks*/) {}
    // A GIA grading wrote its notes: the overall and pattern grades' tool tips show the
    // gradeNote and patternNote the program keeps.
    virtual void giaNotesWritten(const GiaResult& /*gia*/) {}

    // The selected laboratory's grades as the panel holds them: the rows' captions, the
    // range icons and the automatic recut button by the laboratory's serials, the rows'
    // names, and the rows of the field set laid out that hold a class.
    virtual void gradesShown(Program& /*program*/) {}
    // The selected laboratory's class colours on its result labels and parameter boxes.
    virtual void coloursShown(Program& /*program*/) {}
    // Laboratory lab's field set (GradingState::ShownFieldSet) laid out: which result
    // labels, icons and sum boxes show, every grade row emptied, the tips and captions
    // the laboratory gives them.
    virtual void fieldsLaidOut(Program& /*program*/, int /*lab*/) {}
};

}  // namespace facetrix
