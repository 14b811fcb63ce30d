// What the recut search keeps for the whole run: the candidate parameter sets behind
// the recut panel's columns, the recut panel as the main window shows it, the grade
// column the search aims at, the GIA class at the start of a symmetry recut, and the
// grading the search regrades through.
#pragma once

#include "common/recut_panel.h"
#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace facetrix {

struct Program;
class RecutGrading;

struct RecutState {
    explicit RecutState(Program& program);
    ~RecutState();
    RecutState(const RecutState&) = delete;
    RecutState& operator=(const RecutState&) = delete;

    // Parameter vector of each recut column: index 0 to 100, column 0 to 5.
    std::array<std::array<std::string, 6>, 101> RecutCandidates{};
    // The recut panel's texts as the main window shows them.
    RecutPanel panel;
    // The grade column the search aims at: 0 EX, 1 VG, 2 GD, 3 FR, higher for worse
    // classes. Only the column loop of the symmetry-recut command writes it.
    int16_t RecutTarget = 0;
    // The GIA class when the symmetry-recut command started.
    int16_t RecutStartClass = 0;

    // The regrades, engine fields and suggestions the search relies on: the program's
    // own unless another is put in place (tests).
    RecutGrading& grading(Program& program);
    void useGrading(RecutGrading& grading) { grading_ = &grading; }

private:
    std::unique_ptr<RecutGrading> own_;
    RecutGrading* grading_ = nullptr;
};

}  // namespace facetrix
