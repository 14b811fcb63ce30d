// The main window's views of the grading's results that lower folders keep: the border
// buttons. The program puts the main window's own in place (on the windowless road too,
// where the hidden window keeps them); this default shows nothing.
#pragma once

#include "common/border_buttons.h"
#include "common/result_panel.h"

namespace facetrix {

class ResultViews {
public:
    virtual ~ResultViews() = default;

    // The cut and symmetry border buttons with the panel's captions and the marks'
    // colours, and the removal button as the marks have it.
    virtual void bordersShown(const ResultPanel& /*panel*/, const BorderMarks& /*marks*/) {}
};

}  // namespace facetrix
