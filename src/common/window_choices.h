// The grader's choices on the main window as the program keeps them
// (GradingState::choices): manual entry, the GIA value switch and whether it is offered,
// the polish option pair and the semi-polish box, the lock of each parameter box, the
// symmetry laboratory and the laboratory pair of the report buttons. The window keeps
// each choice as its control changes, whether the grader or a step changed it (a value
// set or clicked, an entry chosen or typed, a list emptied, a lock box's tag written).
// The folders read the choices here, never from the window.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace facetrix {

// The lock boxes CheBx(0) to CheBx(46), each beside the parameter box of its index.
constexpr int kLockBoxCount = 47;

struct WindowChoices {
    // As a new window shows them: no box ticked, no polish option chosen, the GIA value
    // switch shown, every lock free, the laboratory boxes empty.

    // "MANUAL ENTRY": the shown values are the grader's own, not the scan's.
    bool manualEntry = false;
    // "GIA Values": the switch copies the GIA-rounded set (ticked) or the measured one.
    bool giaValues = false;
    // The switch and its caption "GIA Values" are both shown.
    bool giaValuesOffered = true;
    // The polish option pair chkpolish: 0 "Polish", 1 "Semi ", -1 neither chosen.
    int polishOption = -1;
    // "SEMI POLISH": the recut treats the stone as semi-polished.
    bool semiPolish = false;
    // Each lock box's state, the number its tag reads: 1 locked, 0 free; the total
    // depth's box holds 10 after a typed entry, neither locked nor free.
    std::array<double, kLockBoxCount> locks{};
    // The symmetry laboratory box AGSLabs.
    std::string symmetryLab;
    // The laboratory pair of the report buttons: cboCutLab and cboSymLab.
    std::string cutLab, symLab;

    bool locked(int box) const { return locks.at(static_cast<std::size_t>(box)) == 1; }
};

}  // namespace facetrix
