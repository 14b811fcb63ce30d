// The cut border check as the open roads call it. Entry point of the border-line
// analysis.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

struct BorderlineState {
    int16_t BorderChecked = 0;  // 1 once the check has run
    // The border allowances of the cut or symmetry rows, whichever were loaded last.
    std::array<float, 51> BorderLimits{};
    // The symmetry border marks by symmetry table row: "-d", "-u", "+d", "+u" or "".
    std::array<std::string, 31> SymBorderMarksMinus{}, SymBorderMarksPlus{};
    // The registry sub-key of the current laboratory's limits; "" for GIA.
    std::string LabRegKey;
};

namespace LimitGridLayout {
// Returns at once when the check has run or the option "Borderline Checking" is
// not "1"; otherwise runs the check of the current cut laboratory.
void CheckCutBorder(Program& program, int16_t show);
}  // namespace LimitGridLayout

// The GIA symmetry border check; show -1 also shows the symmetry border viewer.
void CheckSymBorder(Program& program, int16_t show);
// "Remove BorderLine Case": moves the stone off the cut border line where it can.
void Remove_border_Click(Program& program);

}  // namespace facetrix
