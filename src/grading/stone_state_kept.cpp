/*
 * Copies a stone's state out of the program at construction and can later write it back in two
 * ways. Both ways go through one private method that assigns the kept members straight into the
 * program. One stops there, while the other sets window controls before and after that assignment,
 * grades the stone again and redraws the result rows.
 */
#include "grading/stone_state_kept.h"

#include "common/recut_state.h"
#include "common/result_panel.h"
#include "engines/gia/gia_state.h"
#include "grading/grading_dispatch.h"
#include "input/main_window_link.h"
#include "program.h"
#include "vb/step.h"

namespace facetrix {

// Everything but the program reference is copied by value, so the object must be built before the
// step changes anything.
StoneStateKept::StoneStateKept(Program& program)
    : program_(program),
      input_(program.input),
      shown_(program),
      changed_(program.grading.ChangedParamIndex),
      workTotalDepth_(program.grading.WorkTotalDepth),
      absorbed_(program.grading.absorbedGirdle),
      afterRules_(program.grading.stoneAfterRules),
      afterChange_(program.grading.stoneAfterChange),
      taken_(program.grading.valueTaken),
      choices_(program.grading.choices),
      panel_(program.grading.panel),
      recutPanel_(program.recut.panel),
      giaRoundedMode_(program.grading.GiaRoundedMode),
      facetWareGirdle_(program.gia.result.manualGirdleThickness),
      facetWareTotalHeight_(program.gia.FacetWareTotalHeight),
      estimateShown_(mainwin::boxVisible(program, stone::EstimatedWeight)) {}

// The choices come in as a parameter because putBack mixes kept and current ones. The kept members
// are only read, so the same object can give its state back more than once.
void StoneStateKept::giveBackBut(const WindowChoices& choices) const {
    auto& g = program_.grading;
    g.panel = panel_;
    g.choices = choices;
    g.WorkTotalDepth = workTotalDepth_;
    g.absorbedGirdle = absorbed_;
    g.stoneAfterRules = afterRules_;
    g.stoneAfterChange = afterChange_;
    g.valueTaken = taken_;
    g.ChangedParamIndex = changed_;
    g.GiaRoundedMode = giaRoundedMode_;
    program_.gia.result.manualGirdleThickness = facetWareGirdle_;
    program_.gia.FacetWareTotalHeight = facetWareTotalHeight_;
    program_.input = input_;
}

void StoneStateKept::giveBack() const { giveBackBut(choices_); }

void StoneStateKept::putBack() const {
    vb::step([&] { mainwin::setManualEntry(program_, choices_.manualEntry); });
    WindowChoices choices = choices_;
    // The current locks replace the kept ones here, since giveBackBut overwrites the choices
    // whole.
    choices.locks = program_.grading.choices.locks;
    giveBackBut(choices);
    vb::step([&] { mainwin::setBoxVisible(program_, stone::EstimatedWeight, estimateShown_); });
    vb::step([&] { mainwin::putBackRecutPanel(program_, recutPanel_); });
    shown_.putBackGraded([&] { vb::step([&] { FindClass(program_, -1); }); });
    // Assigned a second time: giveBackBut restored it with the input, but the grading above runs
    // after that.
    program_.input.GradedParams = input_.GradedParams;
    vb::step([&] { ShowLabCaptions(program_); });
    // The rows no grading writes (the FacetWare boxes) show what was kept, as the rest do.
    for (int row = 0; row < panelRow::kCount; ++row) {
        const auto r = static_cast<panelRow::Row>(row);
        vb::step([&] { mainwin::setPanelRow(program_, r, program_.grading.panel[r]); });
    }
}

}  // namespace facetrix
