// The GIA symmetry details of the actual and the recut side, and the stone's GIA
// symmetry grade.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "vb/variant.h"

namespace facetrix {

using SymmetryTable = std::array<std::array<std::string, 12>, 28>;  // rows 0-27, columns 0-11

struct SymmetryState {
    SymmetryTable SymDetailTable{};
    SymmetryTable RecutSymDetailTable{};
    vb::Variant SymGrade;  // 0 (GIA-E) to 4 (GIA-P); empty until first computed
    // The database symmetry classifier's details, 28 rows by 12 columns stored column
    // by column: cell (row r, column c) is element r + 28 * c. Element 55 (row 27,
    // column 1) holds the LGM_DEV value.
    std::array<std::string, 28 * 12> SymmetryDetails{};

    // The recut-in-symmetry target: the target grade plus 1 (1 EX, 2 VG, 3 GD, 4 FR),
    // whether EX was asked for, the allowances on the findg1 and findg3 ladders, and
    // whether the recut command is loading the GIA symmetry window.
    int16_t SymRecutTarget = 1;
    bool SymRecutToEx = false;
    float SymRecutLimitG1 = 0.7f;
    vb::Variant SymRecutLimitG3 = 1.0;
    bool SymRecutRequested = false;
};

}  // namespace facetrix
