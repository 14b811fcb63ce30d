// The GIA symmetry details of the actual and the recut side, the stone's GIA
// symmetry grades, the details of a database-defined symmetry laboratory, and the
// recut-in-symmetry target that the recut commands set.
#pragma once

#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;
class MainSYM;

using SymmetryTable = std::array<std::array<std::string, 12>, 28>;  // rows 0-27, columns 0-11

// The rows of a SymmetryTable: the graded rows 0 to 16, the rows 17 to 21 that are
// shown but not graded, and the overall symmetry grade.
namespace symRow {
constexpr int Diameter = 0;
constexpr int Table = 1;
constexpr int CrownAngle = 2;
constexpr int PavilionAngle = 3;
constexpr int StarAngle = 4;
constexpr int UpperAngle = 5;
constexpr int LowerAngle = 6;
constexpr int StarLength = 7;
constexpr int LowerHalfLength = 8;
constexpr int Girdle = 9;
constexpr int CrownHeight = 10;
constexpr int PavilionDepth = 11;
constexpr int TableOffset = 12;       // "TOC"
constexpr int CuletOffset = 13;       // "COC"
constexpr int TableCuletOffset = 14;  // "TCA"
constexpr int Twist = 15;             // "ALN"
constexpr int TableEdge = 16;         // "TEV"
constexpr int Culet = 17;
constexpr int TotalDepth = 18;
constexpr int CrownPainting = 19;
constexpr int PavilionPainting = 20;
constexpr int PaintingSum = 21;
constexpr int Overall = 22;  // the symmetry grade
}  // namespace symRow

// The database symmetry classifier's details, 28 rows by 12 columns stored column by
// column: cell (row r, column c) is element r + 28 * c.
using SymmetryDetailArray = std::array<std::string, 28 * 12>;
inline std::size_t symmetryDetailIndex(int row, int column) { return static_cast<std::size_t>(row + 28 * column); }
// The row of SymmetryDetails that holds LGM_DEV, after the shape's own parameters: its
// name in column 0, the stone's value in column 1 (element 55), taken when the stone loads.
constexpr int kLgmDevRow = 27;

// The recut-in-symmetry target: the target grade plus 1 (1 EX, 2 VG, 3 GD, 4 FR), whether EX
// was asked for, the allowances on the findg1 and findg3 ladders. A stone loaded has the
// first; a recut in symmetry sets its own.
struct SymmetryRecutAim {
    int16_t target = 1;
    bool toEx = false;
    float limitG1 = 0.7f;
    vb::Variant limitG3 = 1.0;
};

struct SymmetryState {
    SymmetryState();
    ~SymmetryState();
    SymmetryState(const SymmetryState&) = delete;
    SymmetryState& operator=(const SymmetryState&) = delete;

    SymmetryTable SymDetailTable{};
    SymmetryTable RecutSymDetailTable{};
    SymmetryRecutAim recutAim() const { return {SymRecutTarget, SymRecutToEx, SymRecutLimitG1, SymRecutLimitG3}; }
    void setRecutAim(const SymmetryRecutAim& aim);
    // The proposal the "Actual" view put aside, with what it keeps of its own: the recut side
    // of its symmetry, its symmetry target and its weight factor. The "Recut" view that brings
    // exactly it back brings them back too. None for a new stone.
    struct RecutSideAside {
        std::vector<std::string> proposal;
        SymmetryTable table;
        SymmetryRecutAim aim;
        double weightFactor = 1;
    };
    std::optional<RecutSideAside> RecutSideKept;
    vb::Variant SymGrade;  // 0 (GIA-E) to 4 (GIA-P); empty until first computed
    // The worst grades at the deviations minus and plus their border allowances.
    int16_t SymGradeMinus = 0, SymGradePlus = 0;
    // The colour number of SymGrade's class as text; written while "GIA" is the
    // chosen symmetry laboratory.
    std::string SymGradeColor;

    // The database symmetry classifier's details; element 55 (row 27, column 1) holds
    // the stone's LGM_DEV value.
    SymmetryDetailArray SymmetryDetails{};

    // The recut-in-symmetry target (SymmetryRecutAim's fields), and whether the recut command is
    // loading the GIA symmetry window.
    int16_t SymRecutTarget = SymmetryRecutAim{}.target;
    bool SymRecutToEx = SymmetryRecutAim{}.toEx;
    float SymRecutLimitG1 = SymmetryRecutAim{}.limitG1;
    vb::Variant SymRecutLimitG3 = SymmetryRecutAim{}.limitG3;
    bool SymRecutRequested = false;

    // The single symmetry classifier, created on first use.
    MainSYM& SymEngine(Program& program);

private:
    std::unique_ptr<MainSYM> engine_;
};

}  // namespace facetrix
