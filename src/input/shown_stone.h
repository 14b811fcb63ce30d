// The stone as the main window shows it: the parameter array and the texts of the
// parameter boxes, with their units. The FacetWare entry that "Load Reports" and "New
// Reports" run for their own records puts the GIA-rounded values into the array and the
// boxes, and a border removal that would lower the grade has put the safe values there;
// these commands give the window its stone back when they are done, so the boxes keep
// the values the laboratories grade and the next regrade starts from them.
#pragma once

#include "input/stone_params.h"

#include <array>
#include <functional>
#include <string>

namespace facetrix {

struct Program;

class ShownStone {
public:
    explicit ShownStone(Program& program);
    // The array and the box texts as they stood when this was made.
    void putBack() const;
    // putBack, then grade (a regrade of the stone put back): a grading that read the values
    // in another spelling ("6.45" for "6.450", as measured) leaves them as they were shown.
    void putBackGraded(const std::function<void()>& grade) const;
    // The array as it stood when this was made.
    const ParamArray& values() const { return values_; }

private:
    Program& program_;
    ParamArray values_;
    std::array<std::string, kStoneParamCount> boxes_;
};

}  // namespace facetrix
