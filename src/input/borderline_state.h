// What the border-line analysis keeps for the whole run: the allowances of the rows
// loaded last, the cut and symmetry marks with the counters around them, the
// border-safe parameter set and the laboratory whose allowances the viewers show.
#pragma once

#include "common/border_buttons.h"
#include "input/input_state.h"
#include "input/stone_params.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

// The stone a safe parameter set was made for: its values as measured at load and
// its weight as scanned, which neither the checks nor a regrade move.
struct SafeSetStone {
    MeasuredParams measured;
    double weight = 0;
    bool extensive = false;  // the check swept the shifted scenarios too
};

struct BorderlineState {
    // Lends the cut border check to the interactive grading (GradingState::CheckCutBorder).
    explicit BorderlineState(Program& program);

    // 1 once the cut border analysis of the current stone is done (the GIA check or
    // the BorderLine table write); cleared by "&Extensive Border Check", when a new stone
    // loads and when the stone shown is no longer the one checked (checkedStone).
    int16_t BorderChecked = 0;
    // The cut border allowances of the laboratory checked last: the viewer's row r keeps
    // its allowance at r - 2.
    std::array<float, 51> BorderLimits{};
    // The symmetry border allowances, apart from the cut ones: symmetry row r's at r, as
    // the symmetry viewer loaded them last (none before its first load).
    std::array<float, 17> SymBorderLimits{};
    // The cut marks: row r (2 to 11) of scenario s (0 to 6) at r - 2 + 10 s; "" while
    // a side keeps the class, "-d"/"-dd"/"-u"/"-uu" and "+d"/"+dd"/"+u"/"+uu" otherwise.
    std::array<std::string, 99> BorderMarksMinus{}, BorderMarksPlus{};
    // The pass of the GIA check: the allowance divided by it; 1 gives single marks.
    int16_t BorderPass = 0;
    // The GIA check's scenario: 0 none, then table, pavilion and crown shifted down
    // and up (1 to 6). It picks the viewer's column group and the block of marks.
    int16_t BorderScenario = 0;
    // Rows 2 to 11 of the GIA check that changed class in an earlier pass of the
    // current scenario (entry row - 2).
    std::array<int16_t, 12> BorderRowFlags{};
    // The stone's values with border-line entries moved away from the GIA class
    // border, and the stone it was made for; none before the first GIA check of the run.
    std::optional<ParamArray> BorderSafeParams;
    SafeSetStone safeSetStone;
    // The symmetry marking's own safe set: the stone's values as it marked them.
    std::optional<ParamArray> SymBorderSafeParams;
    // The values the GIA check puts back when it ends.
    ParamArray BorderWorkParams;
    // The symmetry marks by symmetry table row (index = viewer row - 2): "-d", "-u",
    // "+d", "+u" or "".
    std::array<std::string, 31> SymBorderMarksMinus{}, SymBorderMarksPlus{};
    // The registry sub-key of the current laboratory's limits ("" for AGS and GIA) and
    // the laboratory's name in the viewers.
    std::string LabRegKey;
    std::string LabDisplayName;
    // The cut border button as the current stone's last check left it; a laboratory's
    // fields laid out again show it while that check holds. None before a check.
    std::optional<CutBorderShown> checkedCutBorder;
    // The values the last GIA check looked at, as GIA grades them: its verdict (the marks,
    // the button, BorderLine) stands for that stone alone.
    std::optional<ParamArray> checkedStone;
    // The last GIA check looked at a recut proposal shown, not at the stone as loaded: its
    // marks in "BorderLine" and its verdict are the proposal's.
    bool checkedProposal = false;
    // True while a GIA check runs: the events it lets through start no second check.
    bool giaCheckRunning = false;

    // A new stone: its cut border lines are not checked yet and no mark of the stone
    // before it stays.
    void newStone() {
        BorderChecked = 0;
        BorderMarksMinus.fill({});
        BorderMarksPlus.fill({});
        BorderRowFlags.fill(0);
        checkedCutBorder.reset();
        checkedStone.reset();
        checkedProposal = false;
    }
};

}  // namespace facetrix
