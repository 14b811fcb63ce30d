// What a step that tries values of its own on the stone shown may change of it, kept to be
// given back: the stone's input whole (its values and their copies, whether they are those
// loaded, a recut's or a proposal, the boxes' texts, the weight factor), the value named last
// and what the change procedures remember of it, the total depth they work with, the FacetWare
// girdle and total height the manual entry left (the GIA grading reads the girdle), the
// grader's choices and the result panel. A typed value's trial gives everything back; a command that
// ends with no stone to show (a recut search that found nothing better, "G +" or a border
// removal not kept) puts the stone back on the window, so that the next road grades, stores
// and prints what it would have on a fresh start of the same stone.
#pragma once

#include "common/grading_state.h"
#include "common/recut_panel.h"
#include "input/input_state.h"
#include "input/shown_stone.h"

#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

class StoneStateKept {
public:
    explicit StoneStateKept(Program& program);

    // Everything given back as it was kept, the window not told (a trial's window is a
    // silent one).
    void giveBack() const;
    // A command's end: the manual-entry box first (its click derives values from the stone it
    // finds), then the rest but the lock boxes (the recut commands give the grader's back
    // themselves), the boxes showing their texts with their units, the estimate box and the
    // recut panel as they were; the stone graded again, every row of the result panel shown as
    // it stands then, the state last graded as it was kept,
    // and the tabs written.
    void putBack() const;
    // The values and the boxes as they were kept.
    const ParamArray& values() const { return shown_.values(); }

private:
    void giveBackBut(const WindowChoices& choices) const;

    Program& program_;
    const InputState input_;
    const ShownStone shown_;
    const vb::Variant changed_;
    const double workTotalDepth_;
    const std::optional<GradingState::AbsorbedGirdle> absorbed_;
    const std::optional<std::vector<std::string>> afterRules_, afterChange_;
    const std::optional<GradingState::TakenValue> taken_;
    const WindowChoices choices_;
    const ResultPanel panel_;
    const RecutPanel recutPanel_;
    const int16_t giaRoundedMode_;
    const std::string facetWareGirdle_;
    const vb::Variant facetWareTotalHeight_;
    const bool estimateShown_;
};

}  // namespace facetrix
