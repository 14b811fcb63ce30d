// The stone the laboratory pairs of the actual result table grade, on either window: the
// stone the actual record holds. While the main window shows a recut proposal beside it (the
// automatic recut, a recut command, a picked column, the border removal), that stone takes
// the proposal's place in the stone parameter array for the grading, as the proposal's
// values and grades stay out of the table the actual stone's rows fill; the proposal comes
// back when the object ends. An edit not yet recorded is the stone the record is about to
// take: it is graded as shown.
#pragma once

#include "input/stone_params.h"

#include <optional>

namespace facetrix {

struct Program;

class ActualStoneGraded {
public:
    explicit ActualStoneGraded(Program& program);
    ~ActualStoneGraded();
    ActualStoneGraded(const ActualStoneGraded&) = delete;
    ActualStoneGraded& operator=(const ActualStoneGraded&) = delete;
    // A proposal is shown beside the stone as recorded, which took its place meanwhile.
    bool proposalShown() const { return shown_.has_value(); }

private:
    Program& program_;
    std::optional<ParamArray> shown_;
    bool facetWareValuesSet_ = false;
    bool scanValuesMode_ = false;
    bool manualEntry_ = false;
};

}  // namespace facetrix
