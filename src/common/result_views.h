// The main window's views of the laboratories' results that the engines bring up to date
// while they grade. The program puts the main window's own in place (on the windowless
// road too, where the hidden window keeps them); this default shows nothing.
#pragma once

namespace facetrix {

struct Program;

class ResultViews {
public:
    virtual ~ResultViews() = default;

    // A GIA grading wrote its notes (GiaState::result's gradeNote and patternNote): the
    // overall and pattern grades' tool tips show them.
    virtual void giaNotesWritten(Program& /*program*/) {}
};

}  // namespace facetrix
