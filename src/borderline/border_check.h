// The cut border check as the open roads call it. Entry point of the border-line
// analysis.
#pragma once

#include <cstdint>

namespace facetrix {

struct Program;

struct BorderlineState {
    int16_t BorderChecked = 0;  // 1 once the check has run
};

namespace LimitGridLayout {
// Returns at once when the check has run or the option "Borderline Checking" is
// not "1"; otherwise runs the check of the current cut laboratory.
void CheckCutBorder(Program& program, int16_t show);
}  // namespace LimitGridLayout

}  // namespace facetrix
